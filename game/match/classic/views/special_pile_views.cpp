/*
 * Both piles note the scene objects of moving cards in OnMoveCards, then wait for a
 * TransportObjectEvent whose client is one of them. Using a note removes it, so one move gives one
 * flip or one sound, and flights of other cards are ignored.
 */
#include "game/match/classic/views/special_pile_views.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/match/classic/views/card_view.h"
#include "game/match/classic/views/card_view_factory.h"
#include "game/model/classic/classic_events.h"
#include "game/shell/sound/sound_config.h"
#include "game/widgets/transport/transport_object_event.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(StockPileView);

void StockPileView::HandleStarted() {
  CardPileView::HandleStarted();
  eventService->AddListener<TransportObjectEvent>(this, [this](const TransportObjectEvent& flight) {
    // erase returns how many entries it removed, so this tests for the card and forgets it in one
    // step.
    if (cardsToFlip.erase(flight.client.Get())) flight.client->GetComponent<CardView>()->Flip();
  });
}

void StockPileView::OnMoveCards(const MoveCardsEvent& event) {
  if (&event.source == &Model()) {
    // Noted before the base class handles the move, so that even a flight started at once finds
    // its card here.
    for (const Card* card : event.cards) cardsToFlip.insert(&cardViewFactory->Get(*card).Owner());
  }
  CardPileView::OnMoveCards(event);
}

ORVANE_TYPE(RemovedPileView);
void RemovedPileView::Describe(Type<RemovedPileView>& type) {
  type.Base<CardPileView>().Inject(&RemovedPileView::sounds).Field("collectSound", &RemovedPileView::collectSound);
}

void RemovedPileView::HandleStarted() {
  CardPileView::HandleStarted();
  eventService->AddListener<TransportObjectEvent>(this, [this](const TransportObjectEvent& flight) {
    const auto pending = pendingCards.extract(flight.client.Get());
    if (!pending) return;
    collectSound->Reset(pending.mapped());
    sounds->Play(collectSound);
  });
}

void RemovedPileView::OnMoveCards(const MoveCardsEvent& event) {
  if (collectSound && &event.destination == &Model()) {
    // The index is fixed at the move, since the pile's count may have changed by take-off. A count
    // of 5 gives index 4.
    for (const Card* card : event.cards) pendingCards[&cardViewFactory->Get(*card).Owner()] = Model().Count() - 1;
  }
  CardPileView::OnMoveCards(event);
}

}  // namespace Orvane::Solitaire::Klondike
