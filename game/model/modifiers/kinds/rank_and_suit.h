// The two modifiers of every ordinary card.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"

namespace Orvane::Solitaire {

// Holds the rank and the suit of a card in two separate modifiers. Each takes its value from the
// placement record and draws it in OnApply(). Both setters change the model alone, so the picture
// has to be brought up to date separately.
class RankCardModifier final : public BaseCardModifier {
 public:
  static constexpr std::string_view kKey = "Rank";
  static void Describe(Type<RankCardModifier>& type);

  CardRank Rank() const { return rank; }
  // The view goes on showing the old rank until SetRankGraphic().
  void SetRank(CardRank newRank) { rank = newRank; }
  void SetRankGraphic();

  int Compare(const RankCardModifier& other) const { return RankDistance(rank, other.rank); }

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override { rank = placement.rank; }
  void OnApply() override { SetRankGraphic(); }
  int SortingOrderOffset() const override { return 2; }

  // Still None after a placement that names no rank.
  CardRank rank = CardRank::None;
};

class SuitCardModifier final : public BaseCardModifier {
 public:
  static constexpr std::string_view kKey = "Suit";
  static void Describe(Type<SuitCardModifier>& type);

  CardSuit Suit() const { return suit; }
  // The picture was given a copy of the old suit, which it keeps until OnApply() runs again.
  void SetSuit(CardSuit newSuit) { suit = newSuit; }

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override { suit = placement.suit; }
  void OnApply() override { ShowPicture(SuitPicture{suit}); }

  CardSuit suit = CardSuit::None;
};

}  // namespace Orvane::Solitaire
