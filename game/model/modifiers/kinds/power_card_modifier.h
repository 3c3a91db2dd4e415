// A power card destroys a number of random uncovered cards: when it is played from the table, or, from the top of the
// discard pile, in place of the next play. It and the destroyed cards go to no pile.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class PowerCardModifier final : public BaseCardModifier,
                                public ICanMatch,
                                public IModelPlayCard,
                                public IModelActivateCard,
                                public INonfreezable {
 public:
  static constexpr std::string_view kKey = "Power";
  static void Describe(Type<PowerCardModifier>& type);

  int Count() const { return count; }

  bool PlayableFromDiscard() const override { return true; }
  bool BlocksRankAndSuit() const override { return true; }
  bool CanMatch(const CardModel&, const CardModel&) const override { return true; }
  ModelActionResult PlayCard(MatchModel& match) override { return ActivateCard(match); }
  ModelActionResult ActivateCard(MatchModel& match) override;

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override { count = placement.count; }
  void OnApply() override { ShowPicture(PowerPicture{}); }

  CardList PickTargets(const MatchModel& match) const;

  Handle<Random> random;
  int count = 0;
};

}  // namespace Orvane::Solitaire
