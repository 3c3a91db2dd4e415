/*
 * Holds the live counters sorted by turn and, at the end of a play, lets them count one after
 * another. Model changes happen in that loop; the steps it gets back are gathered per kind and
 * queued as match actions, so one kind is shown before the next.
 */
#include "game/model/modifiers/counters/turn_based_modifier_arbiter.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/counters/turn_based_card_modifier.h"

namespace Orvane::Solitaire {
namespace {

using Steps = TurnBasedCardModifier::Steps;

// Joins step i of one counter to step i of those before it.
void Merge(std::vector<Steps>& merged, Steps steps) {
  // Counters may give lists of different lengths: {a0, a1, a2} joined with {b0} becomes {a0, b0},
  // {a1}, {a2}.
  merged.resize(std::max(merged.size(), steps.size()));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i]) merged[i].push_back(std::move(steps[i]));
  }
}

void QueueEach(Backend::IEventService& events, std::vector<Steps> merged) {
  for (Steps& together : merged) {
    // A moment at which no counter has anything to show is dropped.
    if (together.empty()) continue;
    events.Raise(MatchAction([together = std::move(together)] {
      for (const Callback<>& step : together) step();
    }));
  }
}

}  // namespace

ORVANE_TYPE(TurnBasedModifierArbiter);
void TurnBasedModifierArbiter::Describe(Type<TurnBasedModifierArbiter>& type) {
  type.Constructor<Handle<Backend::IEventService>>();
}

TurnBasedModifierArbiter::TurnBasedModifierArbiter(Handle<Backend::IEventService> events)
    : eventService(std::move(events)) {
  eventService->AddListener<ModelEndOfPlayEvent>(this, &TurnBasedModifierArbiter::OnModelEndOfPlay);
  eventService->AddListener<MatchEndEvent>(this, [this] { allTurnBasedMods.clear(); });
}

void TurnBasedModifierArbiter::AddModifier(TurnBasedCardModifier& mod) {
  // A match that was left rather than ended leaves dead handles behind.
  std::erase(allTurnBasedMods, Handle<TurnBasedCardModifier>());
  // The dead handles are gone by now, so each one left can be asked for its priority. A newcomer
  // goes behind its equals: a Spinner added to Bomb, Spinner, FrostGenerator lands third.
  const auto firstLater =
      std::ranges::find_if(allTurnBasedMods, [&](const auto& other) { return other->Priority() > mod.Priority(); });
  allTurnBasedMods.emplace(firstLater, &mod);
}

void TurnBasedModifierArbiter::RemoveModifier(const TurnBasedCardModifier& mod) { std::erase(allTurnBasedMods, &mod); }

void TurnBasedModifierArbiter::OnModelEndOfPlay(const ModelEndOfPlayEvent& event) {
  std::vector<Steps> merged;
  TurnOrder turn = TurnOrder::Bomb;
  // A copy, because counters spawn others, which wait for the next play.
  for (const auto& mod : std::vector(allTurnBasedMods)) {
    // AddModifier clears dead handles only when a counter is added, so one can still turn up here.
    if (!mod) continue;
    // A change of kind queues what the previous kind gathered. On the first pass the list is
    // empty, which queues nothing.
    if (std::exchange(turn, mod->Priority()) != mod->Priority()) QueueEach(*eventService, std::exchange(merged, {}));
    // If two bombs reach zero in the same play, the first completes the match and the second no
    // longer counts.
    if (event.match.MatchComplete()) break;
    Merge(merged, mod->DoModelEndOfPlay(event.match));
  }
  // The last kind is still waiting here, also after the break, so the steps of a lost level are
  // shown.
  QueueEach(*eventService, std::move(merged));
}

}  // namespace Orvane::Solitaire
