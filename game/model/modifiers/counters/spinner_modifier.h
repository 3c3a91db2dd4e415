// At zero a wheel spins and shifts the card's rank, and the counter starts over. A spin can be undone; the side comes
// from a hash rather than from chance, so that paying for an undo does not buy another spin.
#pragma once

#include <array>

#include "game/model/modifiers/counters/turn_based_card_modifier.h"

namespace Orvane::Solitaire {

class SpinnerModifier final : public TurnBasedCardModifier {
 public:
  static constexpr std::string_view kKey = "Spinner";
  // How far each side of the wheel shifts the rank.
  static constexpr std::array kSides = {1, -2, 3, -3, 2, -1};
  static void Describe(Type<SpinnerModifier>& type);

  TurnOrder Priority() const override { return TurnOrder::Spinner; }

  void Freeze() override;
  void IncrementModel() override;
  void IncrementView() override;

 private:
  Steps OnZeroCounter(MatchModel& match) override;
  void OnApply() override;
  void ShowCounter() override { modifierView->SetCounter(playsToClear); }
  std::string_view OverlayName() const override { return "SpinnerModifier.modifierView"; }

  void DrawSeed(Random& source);
  // Makes the latest spin (+1) or takes it back (-1), and gives its side.
  int UpdateRank(int direction);

  Handle<ISpinnerOverlay> modifierView;
  int spinCount = 0;
  // Those made before frost came. Its coming ends the undo history, so no undo takes them back.
  int settledSpins = 0;
  int seed = 0;
};

}  // namespace Orvane::Solitaire
