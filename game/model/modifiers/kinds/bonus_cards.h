// Bonus cards cannot be played. At the end of the first play after which one is face up, on the table or the discard
// pile, it gives its bonus and leaves.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane::Solitaire {

class BaseMatchSetupData;
struct ModelEndOfPlayEvent;

class BonusCardModifier : public BaseCardModifier {
 public:
  static void Describe(Type<BonusCardModifier>& type);

  bool BlocksRankAndSuit() const override { return true; }

 private:
  virtual void GiveBonus(MatchModel& match) = 0;

  void OnAttached() override;
  int SortingOrderOffset() const override { return 5; }
  void CheckShown(const ModelEndOfPlayEvent& event);
};

class ExtraCardsCardModifier final : public BonusCardModifier, public INonfreezable {
 public:
  static constexpr std::string_view kKey = "Extra Cards";
  static void Describe(Type<ExtraCardsCardModifier>& type);

 private:
  void GiveBonus(MatchModel& match) override;
  void OnApply() override { ShowPicture(ExtraCardsPicture{}); }

  Handle<BaseMatchSetupData> globalMatchData;
};

class ExtraTimeCardModifier final : public BonusCardModifier {
 public:
  static constexpr std::string_view kKey = "Extra Time";
  static void Describe(Type<ExtraTimeCardModifier>& type);

 private:
  void GiveBonus(MatchModel& match) override;
  void ReadPlacementModifier(const PlacementModifier& placement) override { increment = placement.extraTime; }
  void OnApply() override { ShowPicture(ExtraTimePicture{increment}); }

  ExtraTimeIncrements increment{};
};

}  // namespace Orvane::Solitaire
