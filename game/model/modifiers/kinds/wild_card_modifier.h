// A wild card can be played on anything. On the discard pile it accepts any card, or any card of its colour.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane::Solitaire {

class WildCardModifier final : public BaseCardModifier, public ICanMatch, public INonfreezable {
 public:
  static constexpr std::string_view kKey = "Wild";
  static void Describe(Type<WildCardModifier>& type);

  CardColor Color() const { return color; }

  bool BlocksRankAndSuit() const override { return true; }
  bool CanMatch(const CardModel& tableCard, const CardModel& discardTop) const override;

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override { color = placement.color; }
  void OnApply() override { ShowPicture(WildPicture{color}); }

  CardColor color = CardColor::None;
};

}  // namespace Orvane::Solitaire
