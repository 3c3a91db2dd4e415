/*
 * Shifts the rank by one side of the wheel at zero, and reverses that shift when the play is
 * undone. The side depends on the spin number, the seed and the card, so UpdateRank finds the same
 * one again as long as spinCount is the same in both directions.
 */
#include "game/model/modifiers/counters/spinner_modifier.h"

#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/model/cards/card_model.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"
#include "game/model/utility/murmur.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SpinnerModifier);
void SpinnerModifier::Describe(Type<SpinnerModifier>& type) {
  type.Base<TurnBasedCardModifier>().Attach(CardModifierAttribute{kKey}).Inject(&SpinnerModifier::DrawSeed);
}

void SpinnerModifier::Freeze() {
  TurnBasedCardModifier::Freeze();
  settledSpins = spinCount;
}

void SpinnerModifier::IncrementModel() {
  // A frozen spinner did not count the play that is being undone.
  if (IsFrozen() || ++playsToClear <= initialPlaysToClear) return;
  // Nor did one that a power has thawed since.
  if (spinCount == settledSpins) {
    playsToClear = initialPlaysToClear;
    return;
  }
  // Must come before spinCount drops, or another side could be reversed. With an initial count of
  // 3, undoing a spin lifts the counter from 3 to 4, and 4 - 3 leaves 1, its value before that
  // play.
  UpdateRank(-1);
  --spinCount;
  playsToClear -= initialPlaysToClear;
}

void SpinnerModifier::IncrementView() {
  UpdateView();
  if (auto* rank = Card().GetModifier<RankCardModifier>()) rank->SetRankGraphic();
}

TurnBasedCardModifier::Steps SpinnerModifier::OnZeroCounter(MatchModel&) {
  ++spinCount;
  const int side = UpdateRank(+1);
  playsToClear = initialPlaysToClear;
  // The side is kept by value, as spinCount can change before the step runs.
  const Callback<> spin{this, [this, side] {
                          if (modifierView) modifierView->Spin(side);
                        }};
  return {spin, {this, &SpinnerModifier::IncrementView}};
}

void SpinnerModifier::OnApply() {
  graphic = modifierView = view->AddSpinner();
  UpdateView();
}

// The seed stays fixed afterwards, so a spin that is undone and played again lands on the same
// side.
void SpinnerModifier::DrawSeed(Random& source) { seed = source.Next(1 << 16); }

int SpinnerModifier::UpdateRank(int direction) {
  constexpr int kSideCount = kSides.size();
  // The second remainder keeps the index within 0 to 5 for a negative hash: -8 % 6 is -2, and
  // adding 6 gives side 4, a shift of 2.
  const int side = (Murmur::Hash(spinCount, seed + Card().externalIdentity) % kSideCount + kSideCount) % kSideCount;
  if (auto* rank = Card().GetModifier<RankCardModifier>()) {
    rank->SetRank(ShiftRank(rank->Rank(), direction * kSides[side]));
  }
  return side;
}

}  // namespace Orvane::Solitaire
