#include "game/match/table/match_view.h"

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/card_flights.h"
#include "game/match/table/match_actions.h"
#include "game/match/table/stock_pile_view.h"
#include "game/match/track/moving_track.h"
#include "game/model/cards/card_model.h"
#include "game/model/control/match_action_queue.h"
#include "game/model/events/match_events.h"
#include "game/model/events/power_events.h"
#include "game/model/events/undo_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MatchView);
void MatchView::Describe(Type<MatchView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&MatchView::container)
      .Field("dealInterval", &MatchView::dealInterval)
      .Field("discardTilts", &MatchView::discardTilts);
}

void MatchView::Initialize(CardLookupTable& table) {
  matchActionQueue = container->Create<MatchActionQueue>();
  // Tearing the scene down stops this view's routines, and a card sweep among them then lets go of its hold on the
  // queue, before HandleDisabled could take the queue away.
  matchActionQueue->Initialize({this, [this] { return !Owner().IsBeingDestroyed(); }});
  lookupTable = &table;
  piles = {.tablePile = Owner().Find(kTablePile),
           .discardPile = Owner().Find(kDiscardPile),
           .removedPile = Owner().Find(kRemovedPile),
           .reserveSpot = Owner().Find(kReserveSpot),
           .stockPile = Owner().GetComponentInChildren<StockPileView>()};
  matchActions = container->Create<MatchActions>(*this);
  if (const auto track = Owner().GetComponent<IMovingTrack>()) track->Initialize(*piles.tablePile);

  eventService->AddListener<MVCCardActionEvent>(matchActions.get(), &MatchActions::Show);
  // A give-up or a time-out can come in the middle of a move. What the move, or a booster bought during it, still had
  // to show is for a match that is over, and its views may be switched off before a flight would let it run.
  eventService->AddListener<MatchEndEvent>(this, [this] { matchActionQueue->Destroy(); });
  eventService->AddListener<LayerDiscardPileEvent>(matchActions.get(), &MatchActions::RelayerDiscardPile);
  eventService->AddListener<LastEntryRevertedEvent>(this, &MatchView::RevertLastEntry);
  eventService->AddListener<DebugTools::ViewAutoWinEvent>(this, &MatchView::OnAutoWin);
  eventService->AddListener<PowerHighlightEvent>(this, [this](const PowerHighlightEvent& event) {
    for (const CardModel* card : event.cards) lookupTable->At(*card).SetSortingOrder(kPowerSortingOrder);
  });
  eventService->AddListener<PowerDeactivatedEvent>(this, [this](const PowerDeactivatedEvent& event) {
    for (const CardModel* card : event.cards) {
      CardView& view = lookupTable->At(*card);
      view.SetSortingOrder(view.Origin().sortingOrder);
    }
  });
}

// Every flight that is torn down with the scene lets the queue go on, so the queue has to go first.
void MatchView::HandleDisabled() {
  if (Owner().IsBeingDestroyed()) matchActionQueue.reset();
}

void MatchView::HandleDestroyed() {
  matchActionQueue.reset();
  matchActions.reset();
  OVBehaviour::HandleDestroyed();
}

void MatchView::UpdateObservables() {
  for (const auto& view : CardViews(lookupTable->Views())) view->UpdateObservables();
}

void MatchView::PlayIntro(const CardList& tableCards) {
  if (Owner().GetComponent<IMovingTrack>()) return;
  CardViews cards;
  for (const CardModel* card : tableCards) cards.emplace_back(&lookupTable->At(*card));
  std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->Origin().sortingOrder; });
  StartRoutine(Deal(std::move(cards)));
}

Routine MatchView::Deal(CardViews cards) {
  const Clock& clock = GetWorld().GetClock();
  double due = clock.Time();
  for (const auto& card : cards) {
    while (clock.Time() < due) co_yield NextFrame{};
    due += dealInterval;
    // A quick player's power card may have taken it meanwhile.
    if (card->Model()->isSolved) continue;
    Fly(*eventService, *card,
        {.trigger = Flight::kIntro,
         .position = card->Origin().position,
         .rotation = card->Origin().rotation,
         .block = false});
  }
}

void MatchView::RevertLastEntry(const LastEntryRevertedEvent& event) {
  CardView& view = lookupTable->At(*event.entry.cardModel);
  if (view.Model()->CameFromStock()) {
    view.Owner().SetParent(&piles.stockPile->Owner());
    piles.stockPile->AddCard(view, true);
    piles.stockPile->RealignCards();
  } else {
    view.Owner().SetParent(piles.tablePile.Get());
    view.ResetToOrigin(piles.tablePile.Get());
  }
  UpdateObservables();
}

void MatchView::OnAutoWin(const DebugTools::ViewAutoWinEvent& event) {
  for (const auto& [card, mod] : event.cardMods) {
    if (CardView* view = lookupTable->Find(*card)) {
      mod->Apply(*view);
    } else {
      Log::Error("Card {} is missing from lookup table", card->externalIdentity);
    }
  }
}

}  // namespace Orvane::Solitaire
