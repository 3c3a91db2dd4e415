/*
 * Drives a match through events, as the views and buttons would. Each public move goes through
 * Act, which holds the action queue while the model works and then lets the queued steps run.
 * Views are made on demand in a map, and listeners collect the undo history and the result that
 * later calls test first.
 */
#include "game/model/windowless/match_driver.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "game/model/blockade_type.h"
#include "game/model/control/match_action_queue.h"
#include "game/model/control/match_controller.h"
#include "game/model/events/card_events.h"
#include "game/model/modifiers/kinds/keyless_lock_card_modifier.h"
#include "game/model/powers/abstract_base_power_definition.h"

namespace Orvane::Solitaire {

MatchDriver::MatchDriver(Container& container, const LevelSetup& level)
    : events(container.Resolve<Backend::IEventService>()),
      blockade(container.Resolve<Backend::IBlockade>()),
      match(container.Create<MatchModel>()),
      queue(container.Create<MatchActionQueue>()),
      controller(container.Create<MatchController>()) {
  // The layout must not be null, as it is dereferenced here; the two modifier configs may be.
  match->Initialize(*level.layout, level.tablePileMods.get(), level.stockPileMods.get(), level.deckType);
  for (const CardList* pile : {&match->DiscardPile(), &match->StockPile(), &match->TablePile()}) {
    // Called for its effect: it makes the view and applies the card's modifiers. The listeners
    // below are added later, so they hear nothing that this raises.
    for (CardModel* card : *pile) ViewOf(*card);
  }

  events->AddListener<MVCCardActionEvent>(this, &MatchDriver::OnCardAction);
  events->AddListener<RegisterRevertEntry>(this, [this](const RegisterRevertEntry& step) { history.Add(step.entry); });
  events->AddListener<MatchEndEvent>(this, [this](const MatchEndEvent& end) { result = end; });
  queue->Initialize();
  controller->Initialize(*match);
  events->Raise(MatchStartingEvent(*match));
}

void MatchDriver::Touch(CardModel& card) {
  Act([&] { TouchCard(ViewOf(card), *events); });
}

bool MatchDriver::Draw() {
  // True means that the stock's front card was touched, not that the touch was accepted.
  if (result || match->StockPile().empty()) return false;
  Touch(*match->StockPile().front());
  return true;
}

bool MatchDriver::Undo() {
  if (result || history.Empty()) return false;
  Raise(RevertLastEntryEvent(history.Pop()));
  return true;
}

bool MatchDriver::UsePower(AbstractBasePowerDefinition& power, CardModel& card) {
  if (result || !power.IsRelevantForThisPlay(*match) || !Contains(power.RelevantCards(), card)) return false;
  // Stays false if the touch never reaches the power's callback, for instance because the card is
  // not active.
  bool used = false;
  power.ToggleOn(*events, [&](CardModel& touched) {
    power.UsePower(touched);
    used = true;
  });
  Act([&] {
    TouchCard(ViewOf(card), *events);
    power.ToggleOff();
    // Follows ToggleOff, so that play starts afresh with the power already off.
    events->Raise(ForceStartOfPlayEvent());
  });
  return used;
}

void MatchDriver::GiveUp() {
  // A match that has already ended keeps its result.
  if (!result) Raise(MatchEndEvent(true));
}

void MatchDriver::Raise(Backend::IGameEvent&& event) {
  Act([&] { events->Raise(event); });
}

// Cards that arrive during the match get their view when something first needs it.
ICardView& MatchDriver::ViewOf(CardModel& card) {
  // The view is in the map before AttachView runs, so a nested call for the same card finds it and
  // does not attach it twice. Elements keep their address as the map grows, which the handles to
  // their overlays rely on.
  const auto [entry, isNew] = views.try_emplace(&card, card);
  if (isNew) AttachView(entry->second, *events);
  return entry->second;
}

void MatchDriver::OnCardAction(const MVCCardActionEvent& event) {
  if (const auto* hit = std::get_if<LockHit>(&event.args)) {
    events->Raise(MatchAction({hit->lock, &KeylessLockCardModifier::Unlock}));
  } else if (const auto* spawn = std::get_if<SpawnedModifiers>(&event.args)) {
    // Copies the spawn, because the queued step may run after the event has gone.
    const auto reveal = [this, spawn = *spawn] {
      RevealSpawn(spawn, std::bind_front(&MatchDriver::ViewOf, this), *events);
    };
    events->Raise(MatchAction({this, reveal}));
  }
}

// On screen a move's first animation keeps the later steps waiting until the model has finished the move. Without
// such a hold they would run in the middle of it: a power card's would start the next play before this one has ended.
void MatchDriver::Act(FunctionRef<void()> action) {
  // The block is taken before anything is queued and released last, so steps raised by the action
  // wait for the whole action.
  const Backend::BlockadeToken animation = blockade->Block(this, BlockadeType::MatchAction);
  events->Raise(MatchAction([] {}));
  Log::Guard("Windowless match", action);
  animation.Unblock();
}

}  // namespace Orvane::Solitaire
