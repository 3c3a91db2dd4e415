/*
 * Gives two kinds of bomb their work at zero. The model changes at once, while the returned steps
 * show it later: a plain bomb completes the match, and a cluster bomb places new bombs through the
 * factory and takes itself off the card. Both draw through the overlay that ShowBomb sets up.
 */
#include "game/model/modifiers/counters/bombs.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/random.h"
#include "engine/core/types/serialization.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/card_modifier_factory.h"

namespace Orvane::Solitaire {

void ExplosiveCardModifier::ShowBomb(BombLook look) {
  graphic = bombView = view->AddBomb(look);
  UpdateView();
}

// The overlay is checked when the step runs, not when it is made; without one the table still
// shakes.
Callback<> ExplosiveCardModifier::Blast(void (IBombOverlay::*effect)()) {
  return {this, [this, effect] {
            if (bombView) std::invoke(effect, *bombView);
            eventService->Raise(TransformShakeEvent());
          }};
}

ORVANE_TYPE(BombCardModifier);
void BombCardModifier::Describe(Type<BombCardModifier>& type) {
  type.Base<TurnBasedCardModifier>().Attach(CardModifierAttribute{kKey});
}

TurnBasedCardModifier::Steps BombCardModifier::OnZeroCounter(MatchModel& match) {
  match.SetMatchComplete();
  return {Blast(&IBombOverlay::Explode)};
}

ORVANE_TYPE(ClusterBombCardModifier);
void ClusterBombCardModifier::Describe(Type<ClusterBombCardModifier>& type) {
  type.Base<TurnBasedCardModifier>().Attach(CardModifierAttribute{kKey}).Inject(&ClusterBombCardModifier::modFactory);
}

ClusterBombCardModifier::Children ClusterBombCardModifier::Children::Of(const PlacementModifier& placement) {
  const std::vector<int>& args = placement.integerArgs;
  // For example, {2, 4, 3, 5} means two to four bombs with counters from 3 to 5, while {3, 2, 1,
  // 1} throws. A counter must begin at 1 or more because a play is taken off before the test for
  // zero, so one that began at 0 would go to -1 and miss it.
  if (args.size() != 4 || args[0] < 0 || args[1] < args[0] || args[2] < 1 || args[3] < args[2]) {
    throw DataError(
        "a cluster bomb needs four integerArgs: the fewest and most bombs, then their lowest and highest counter, "
        "at least 1");
  }
  return {args[0], args[1], args[2], args[3]};
}

void ClusterBombCardModifier::ReadPlacementModifier(const PlacementModifier& placement) {
  TurnBasedCardModifier::ReadPlacementModifier(placement);
  children = Children::Of(placement);
}

TurnBasedCardModifier::Steps ClusterBombCardModifier::OnZeroCounter(MatchModel& match) {
  EndUndoHistory();
  CardList candidates = match.ShownCards();
  std::erase_if(candidates, [](const CardModel* card) { return !card->HasRankSuitOnly(); });
  // Only now, or its own card would pass for a plain one.
  Card().UnlistModifier(*this);
  // Left to the last step, so that the overlay is still there for the blast.
  const Callback<> removal{this, [this] { Card().RemoveModifier(*this); }};

  // Scatter runs while this list is built, so the new bombs are in the model before the first step
  // is shown. If it draws a count of zero, nothing spawns and the level still goes on.
  if (!candidates.empty()) return {Blast(&IBombOverlay::Spawn), Scatter(std::move(candidates)), removal};
  match.SetMatchComplete();
  return {Blast(&IBombOverlay::Explode), removal};
}

Callback<> ClusterBombCardModifier::Scatter(CardList candidates) {
  // Shuffling and then cutting the list gives distinct random targets. The upper bound is
  // exclusive, hence the + 1; a count of 4 with three candidates is cut to 3.
  random->Shuffle(candidates);
  const std::size_t count = random->Range(children.minChildCount, children.maxChildCount + 1);
  candidates.resize(std::min(count, candidates.size()));

  SpawnedModifiers spawn;
  for (CardModel* target : candidates) {
    const int plays = random->Range(children.minChildPlaysToClear, children.maxChildPlaysToClear + 1);
    spawn.added.push_back(&modFactory->Place<BombCardModifier>(*target, {.playsToClear = plays}));
  }
  return Announce({&Card(), PlayingCardAction::SpawnChildrenMods, std::move(spawn)});
}

}  // namespace Orvane::Solitaire
