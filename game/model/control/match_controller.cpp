/*
 * Runs the level one move at a time. A touch takes the input block, changes the model at once
 * through MakeMove, and then EndOfMoveChecks queues EndPlay or EndMatch as a MatchAction, so the
 * block outlasts the visual steps queued before it. Purchases go straight to the model without
 * taking the block. OnMatchEnd hears the controller's own MatchEndEvent as well as those raised
 * elsewhere, and `announcing` tells the two apart.
 */
#include "game/model/control/match_controller.h"

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/events/event_service.h"
#include "engine/core/log.h"
#include "game/model/blockade_type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/power_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MatchController);
void MatchController::Describe(Type<MatchController>& type) {
  type.Inject(&MatchController::eventService)
      .Inject(&MatchController::blockade)
      .InjectOptional(&MatchController::dispatcher);
}

namespace {

// The token comes by value, so the coroutine keeps its own copy and needs nothing from the
// controller, which may be gone by the next frame.
Routine ReleaseAtTheNextFrame(Backend::BlockadeToken input) {
  co_yield NextFrame{};
  input.Unblock();
}

}  // namespace

MatchController::~MatchController() {
  Expire();
  token.Unblock();
}

void MatchController::Initialize(MatchModel& model, Callback<> refreshViews) {
  matchModel = &model;
  updateViews = std::move(refreshViews);

  Backend::IEventService& events = *eventService;
  events.AddListener<PlayerTouchedCard>(this, &MatchController::OnPlayerTouchedCard);
  events.AddListener<PurchaseCardsEvent>(this, [this] { matchModel->PurchaseCards(); });
  events.AddListener<PurchaseWildEvent>(this, [this] { matchModel->PurchaseWild(); });
  events.AddListener<PurchasePowerCardEvent>(
      this, [this](const PurchasePowerCardEvent& event) { matchModel->PurchasePowerCard(event.count); });
  events.AddListener<ReserveCardEvent>(this, [this] {
    matchModel->ReserveCard();
    // Holding the only discard draws another, and the stock's next card has to start taking taps.
    eventService->Raise(MatchAction({this, [this] { updateViews(); }}));
  });
  events.AddListener<RevertLastEntryEvent>(
      this, [this](const RevertLastEntryEvent& event) { matchModel->RevertLastEntry(event.entry); });
  events.AddListener<MatchEndEvent>(this, &MatchController::OnMatchEnd);
  events.AddListener<DebugTools::CompleteAutoWinEvent>(this, &MatchController::EndOfMoveChecks);
  events.AddListener<TableClearedByPowerEvent>(this, &MatchController::EndOfMoveChecks);
  events.AddListener<PowerHighlightEvent>(this, [this] { powerActivated = true; });
  events.AddListener<PowerDeactivatedEvent>(this, [this] { powerActivated = false; });
  // The countdown answers LevelCompletedEvent with this, and the value has to be in place before
  // EndMatch copies it into the result; it stays 0 if no answer comes.
  events.AddListener<TimedLevelCompleteEvent>(
      this, [this](const TimedLevelCompleteEvent& event) { timeRemaining = event.seconds; });
}

void MatchController::OnPlayerTouchedCard(const PlayerTouchedCard& touch) {
  if (blockade->IsBlocked(BlockadeType::Input) || powerActivated || matchModel->MatchComplete()) return;
  token = blockade->Block(this, BlockadeType::Input);
  // Whatever goes wrong in the move, the player must get the turn back.
  Log::Guard("Move", [&] { MakeMove(*touch.view.Model()); });
  // Needed after a mere shake too, since the queued EndPlay is what gives the input back.
  EndOfMoveChecks();
}

void MatchController::MakeMove(CardModel& card) {
  if (Contains(matchModel->ValidNodes(), card)) {
    matchModel->PlayCard(card);
  } else if (Contains(matchModel->StockPile(), card)) {
    matchModel->DrawCard();
  } else if (&card == matchModel->ReservedCard()) {
    matchModel->PlayReservedCard();
  } else {
    eventService->Raise(MVCCardActionEvent(&card, PlayingCardAction::Shake));
  }
}

void MatchController::EndOfMoveChecks() {
  if (matchModel->MatchComplete()) {
    // Stops the countdown now and not in EndMatch, so that no seconds are lost while the last move
    // is still being shown.
    eventService->Raise(PauseTimedLevelEvent(true));
    eventService->Raise(MatchAction({this, &MatchController::EndMatch}));
  } else {
    eventService->Raise(MatchAction({this, &MatchController::EndPlay}));
  }
}

void MatchController::EndPlay() {
  eventService->Raise(ViewEndOfPlayEvent());
  updateViews();
  // Comes last, so that a new touch cannot start a move before the listeners and views have caught
  // up.
  token.Unblock();
}

void MatchController::EndMatch() {
  // Kept in a local, because whoever hears the end may destroy the controller.
  const Backend::BlockadeToken input = token;
  // An end raised by somebody else may have come while this step waited in the queue; then only
  // the input is released.
  if (!ended) {
    // With 3 cards left on the table `failed` is true; with none left it is false.
    MatchEndEvent end(!matchModel->TablePile().empty());
    if (end.failed) {
      eventService->Raise(LevelFailedEvent());
    } else {
      eventService->Raise(LevelCompletedEvent());
    }
    end.maxStreak = matchModel->Streak().MaxStreak();
    end.stockpileCount = static_cast<int>(matchModel->StockPile().size());
    end.secondsLeft = timeRemaining;
    // Set before raising, because OnMatchEnd runs during the call and must leave the release to
    // the end of this method.
    announcing = true;
    eventService->Raise(end);
  }
  input.Unblock();
}

void MatchController::OnMatchEnd() {
  ended = true;
  eventService->RemoveListeners(this);
  if (announcing || !token) return;
  // A match given up in the middle of a move never reaches the move's last step, which would let go of the input.
  if (dispatcher) return dispatcher->Run(ReleaseAtTheNextFrame(token));
  token.Unblock();
}

}  // namespace Orvane::Solitaire
