// A bomb that reaches zero loses the level. A cluster bomb scatters new bombs over the uncovered plain cards instead,
// and explodes only when there is none.
#pragma once

#include "game/model/modifiers/counters/turn_based_card_modifier.h"

namespace Orvane::Solitaire {

class CardModifierFactory;

class ExplosiveCardModifier : public TurnBasedCardModifier {
 protected:
  void ShowBomb(BombLook look);
  // A step that sets off one of the overlay's effects and shakes the table.
  Callback<> Blast(void (IBombOverlay::*effect)());

 private:
  void ShowCounter() override { bombView->SetProgress(playsToClear, initialPlaysToClear); }

  Handle<IBombOverlay> bombView;
};

class BombCardModifier final : public ExplosiveCardModifier {
 public:
  static constexpr std::string_view kKey = "Bomb";
  static void Describe(Type<BombCardModifier>& type);

  TurnOrder Priority() const override { return TurnOrder::Bomb; }

 private:
  Steps OnZeroCounter(MatchModel& match) override;
  void OnApply() override { ShowBomb(BombLook::Bomb); }
  std::string_view OverlayName() const override { return "BombCardModifier.bombView"; }
};

class ClusterBombCardModifier final : public ExplosiveCardModifier {
 public:
  static constexpr std::string_view kKey = "Cluster Bomb";
  static void Describe(Type<ClusterBombCardModifier>& type);

  // What it scatters; the bounds are inclusive.
  struct Children {
    // Throws DataError unless the placement holds two sound ranges.
    static Children Of(const PlacementModifier& placement);

    int minChildCount = 1;
    int maxChildCount = 1;
    int minChildPlaysToClear = 1;
    int maxChildPlaysToClear = 1;
  };

  TurnOrder Priority() const override { return TurnOrder::ClusterBomb; }

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override;
  Steps OnZeroCounter(MatchModel& match) override;
  void OnApply() override { ShowBomb(BombLook::ClusterBomb); }
  std::string_view OverlayName() const override { return "ClusterBombView"; }

  // Puts the bombs on, and gives the step that shows them.
  Callback<> Scatter(CardList candidates);

  Handle<CardModifierFactory> modFactory;
  Children children;
};

}  // namespace Orvane::Solitaire
