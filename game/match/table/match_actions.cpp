/*
 * Turns each card action into changes of the views. Show either runs a handler at once or raises
 * it as a MatchAction, whose step finds its views when its turn comes. Most handlers give the card
 * its new parent first and then send it off with Fly, so the hierarchy already tells where a card
 * belongs while it is in the air; Show and IsRemoved rely on that. A group's destruction is a
 * routine of the match view instead, and holds a blockade while it runs.
 */
#include "game/match/table/match_actions.h"

#include "backend/foundation/utility/scoped_block.h"
#include "engine/core/container.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "game/match/cards/card_setup_data.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/card_flights.h"
#include "game/match/table/match_view.h"
#include "game/match/table/stock_pile_view.h"
#include "game/model/blockade_type.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/match_events.h"
#include "game/model/modifiers/kinds/keyless_lock_card_modifier.h"
#include "game/shell/config/global_match_setup_data.h"
#include "game/shell/sound/sound_config.h"
#include "game/widgets/transport/dynamic_animator.h"

namespace Orvane::Solitaire {
namespace {

// Over the table, whatever its depth, and under the cards that a power has lifted.
constexpr int kLeavingOrder = 2000;
// Above kLeavingOrder and MatchView::kPowerSortingOrder, so even the lowest discarded card sorts
// over both.
constexpr int kDiscardOrderStart = 3000;

}  // namespace

ORVANE_TYPE(MatchActions);
void MatchActions::Describe(Type<MatchActions>& type) {
  type.Inject(&MatchActions::container)
      .Inject(&MatchActions::eventService)
      .Inject(&MatchActions::blockade)
      .Inject(&MatchActions::soundConfig)
      .Inject(&MatchActions::globalMatchSetupData);
}

// Both members refer into the view, which therefore has to outlive this object.
MatchActions::MatchActions(MatchView& matchView) : matchView(matchView), piles(matchView.Piles()) {}

// The step runs after the caller has returned, so its closure must hold its own copies of the
// caller's locals.
template <class Step>
void MatchActions::Queue(Step step) {
  eventService->Raise(MatchAction({this, std::move(step)}));
}

// A step looks its cards up when it runs: an earlier step may be the one that makes their views.
void MatchActions::Show(const MVCCardActionEvent& event) {
  CardModel* const card = event.card;
  // A copy of its own, which the steps below capture by value, so that they don't depend on the
  // event later.
  const CardList others(event.Cards().begin(), event.Cards().end());

  switch (event.action) {
    case PlayingCardAction::None:
    case PlayingCardAction::Discard:
    case PlayingCardAction::Intro:
      return;

    case PlayingCardAction::Reserve: {
      // The card may have been drawn or bought so recently that the step which brings it is still queued.
      CardView* view = matchView.LookupTable().Find(*card);
      // Discard sets the parent before the flight, so this also holds for a card still on its way
      // to the pile. Any other card waits for its turn in the queue.
      if (view && view->Owner().IsAtOrBelow(*piles.discardPile)) return ReserveCard(*view);
      return Queue([=, this] { ReserveCard(ViewOf(card)); });
    }
    case PlayingCardAction::GenerateCard:
      return GenerateCard(ViewOf(card), ViewOf(others.at(0)));
    case PlayingCardAction::EatAllCards:
      return EatAllCards(ViewOf(card));
    case PlayingCardAction::ExtraTime:
      return Remove(ViewOf(card), ViewOf(card));
    case PlayingCardAction::DestroyGroup:
      // The views are looked up here, before the routine starts, and it keeps the list by value
      // across its frames.
      matchView.StartRoutine(DestroyCardGroup(ViewsOf(others)));
      return;

    case PlayingCardAction::Draw:
      return Queue([=, this] { DrawCard(ViewOf(card), ViewsOf(others)); });
    case PlayingCardAction::Play:
      return Queue([=, this] { PlayCard(ViewOf(card)); });
    case PlayingCardAction::Shake:
      return Queue([=, this] { ViewOf(card).Shake(); });
    case PlayingCardAction::RemoveFromBoard:
      return Queue([=, this] { RemoveCard(ViewOf(card)); });
    case PlayingCardAction::EatCard:
      return Queue([=, this] { TakeFromStock(ViewOf(card), ViewOf(others.at(0))); });
    case PlayingCardAction::Destroy:
      // The card is its own taker, so it shrinks where it is; in EatCard it flies to the other
      // card.
      return Queue([=, this] { TakeFromStock(ViewOf(card), ViewOf(card)); });
    case PlayingCardAction::OpenKeyedLock:
      return Queue([=, this] {
        ViewOf(card).SetSortingOrder(kLeavingOrder);
        Remove(ViewOf(card), ViewOf(others.at(0)));
      });
    case PlayingCardAction::OpenKeylessLock: {
      const LockHit hit = std::get<LockHit>(event.args);
      // Two steps, in this order: the flight of the thrown card blocks the queue, so the lock
      // opens only after the landing.
      Queue([=, this] { Remove(ViewOf(hit.thrown), ViewOf(card)); });
      return eventService->Raise(MatchAction({hit.lock, &KeylessLockCardModifier::Unlock}));
    }
    case PlayingCardAction::ExtraCards:
      return Queue([card, cards = std::get<NewStockCards>(event.args), this] { ExtraCards(ViewOf(card), cards); });
    case PlayingCardAction::PlayEffect:
      return Queue([card, effect = std::get<Handle<Object>>(event.args).As<DynamicAnimator>(), this] {
        // The effect may be gone by the time the step runs.
        if (effect) effect->Animate("Play", ViewOf(card).Owner(), true);
      });
    case PlayingCardAction::SpawnChildrenMods:
      return Queue([spawn = std::get<SpawnedModifiers>(event.args), this] {
        RevealSpawn(
            spawn, [this](CardModel& target) -> ICardView& { return ViewOf(&target); }, *eventService);
      });
  }
}

void MatchActions::DrawCard(CardView& card, const CardViews& missedMoves) {
  piles.stockPile->RemoveCard(card);
  soundConfig->Play(soundConfig->cardFlip);
  for (const auto& missed : missedMoves) missed->Shake();
  // An extra-time card leaves at once, which may be before the queue gets to its draw.
  if (!IsRemoved(card)) {
    // Discard comes before Draw, because Fly cancels the card's own animation and would cut short
    // one that had already begun.
    Discard(card, Flight::kDraw, true);
    card.Draw();
  }
  piles.stockPile->RealignCards();
}

// The flight doesn't block, so the next step can start while the card is still in the air.
void MatchActions::PlayCard(CardView& card) {
  for (const CardModel* uncovered : card.Model()->children) ViewOf(uncovered).UpdateObservables();
  Discard(card, Flight::kDiscard, false);
}

void MatchActions::ReserveCard(CardView& card) {
  card.Owner().SetParent(piles.reserveSpot.Get());
  // RelayerDiscardPile may have turned the shadow off while the card lay inside the pile.
  card.SetCastsShadow(true);
  Fly(*eventService, card, Flight::To(*piles.reserveSpot, Flight::kDiscard));
  card.UpdateObservables();
}

void MatchActions::RemoveCard(CardView& card) {
  card.SetSortingOrder(kLeavingOrder);
  Remove(card, card);
  matchView.UpdateObservables();
}

void MatchActions::TakeFromStock(CardView& card, const CardView& taker) {
  piles.stockPile->RemoveCard(card);
  card.SetSortingOrder(kLeavingOrder);
  Remove(card, taker);
  piles.stockPile->RealignCards();
}

void MatchActions::ExtraCards(CardView& card, const NewStockCards& cards) {
  // Read before the card is sent off, as the new stock cards start from where it lay.
  const Vec3 source = card.Owner().Position();
  Remove(card, card);
  StockPileView& stock = *piles.stockPile;
  stock.FlyIn(stock.InstantiateStockPileCards(cards.newCards, cards.stock), source, Flight::kExtraCard);
}

void MatchActions::GenerateCard(CardView& card, const CardView& generator) {
  card.Owner().SetPosition(generator.Owner().Position());
  card.SetSortingOrder(kLeavingOrder);
  // Flies from the generator to the card's own origin, at the default scale of 1.
  Fly(*eventService, card, {Flight::kDiscard, card.Origin().position, card.Origin().rotation});
  card.Appear();
  // The flight above blocks the queue, so the card keeps its raised order until it has landed and
  // only then sinks into its layer.
  Queue([&card, this] {
    card.SetSortingOrder(card.Origin().sortingOrder);
    matchView.UpdateObservables();
  });
}

// Unlike Remove, this leaves the cards under their parents. The eater stays, and cards of the
// removed pile are skipped, since they have had their flight.
void MatchActions::EatAllCards(const CardView& eater) {
  for (const auto& card : matchView.LookupTable().Views()) {
    if (card != &eater && !IsRemoved(*card)) Fly(*eventService, *card, Flight::VanishAt(eater.Owner()));
  }
}

Routine MatchActions::DestroyCardGroup(CardViews cards) {
  // Lives in the routine's frame, so the hold lasts through every wait below and ends when the
  // routine finishes or is stopped.
  const Backend::ScopedBlock hold(*blockade, this, BlockadeType::MatchAction);
  const GlobalMatchSetupData::PowerCardConfig config = globalMatchSetupData->powerCardConfig;
  const auto x = [](const Handle<CardView>& card) { return card->Owner().Position().x; };
  // The sweep meets the cards from left to right, so one pass over the sorted list is enough;
  // cards at the same x keep their order.
  std::ranges::stable_sort(cards, {}, x);

  // A line sweeps to the right and takes every card that it has reached, also one that lay left of its start.
  std::vector<Handle<SceneObject>> effects;
  // For example, a span from -10 to 10 in 2 seconds gives 10 units a second, and a card at x = 5
  // goes after about 1.5 seconds.
  const float speed = (config.xSpan.y - config.xSpan.x) / config.actionDuration;
  float line = config.xSpan.x;
  for (const auto& card : cards) {
    // A line that doesn't move to the right would never arrive; then nothing waits and all cards
    // go in the same frame.
    while (speed > 0 && line < x(card)) {
      co_yield NextFrame{};
      line += speed * matchView.DeltaTime();
    }
    if (config.effectTemplate) {
      effects.emplace_back(&Instantiate(*container, *config.effectTemplate, card->Owner()));
      // Under the match view, the effect neither follows the card to the removed pile nor shrinks
      // with it.
      effects.back()->SetParent(&matchView.Owner());
    }
    // Never lowers a card: one that a power lifted to 2500 stays there, one at 40 rises to 2000.
    card->SetSortingOrder(std::max(kLeavingOrder, card->CurrentSortingOrder()));
    Remove(*card, *card);
  }
  matchView.UpdateObservables();

  co_yield WaitForSeconds{config.effectDuration};
  for (const auto& effect : effects) {
    // An effect may have gone by itself during the wait.
    if (effect) effect->Destroy();
  }
}

void MatchActions::RelayerDiscardPile() {
  const int count = piles.discardPile->ChildCount();
  for (int index = 0; index < count; ++index) {
    // A carrier is empty when its card was undone, reserved or thrown in mid-flight.
    const auto card = piles.discardPile->Child(index).GetComponentInChildren<CardView>();
    if (!card) continue;
    // The order comes from the place in the pile, so an empty carrier leaves a gap but the cards
    // above still sort higher.
    card->SetSortingOrder(kDiscardOrderStart + CardSetupData::kCardLayerInterval * index);
    // Only the two ends of the pile cast a shadow; this is set anew for every card, as the top
    // changes with each discard.
    card->SetCastsShadow(index == 0 || index == count - 1);
  }
}

CardView& MatchActions::ViewOf(const CardModel* card) const { return matchView.LookupTable().At(*card); }

CardViews MatchActions::ViewsOf(std::span<CardModel* const> cards) const {
  CardViews views;
  for (const CardModel* card : cards) views.emplace_back(&ViewOf(card));
  return views;
}

void MatchActions::Discard(CardView& card, const char* trigger, bool block) {
  // The parent has to change first: relayering then includes this card, and its sibling index is
  // its height in the pile. With three tilts, the card at index 4 takes the tilt at 4 % 3 = 1.
  card.Owner().SetParent(piles.discardPile.Get());
  RelayerDiscardPile();
  Flight flight = Flight::To(*piles.discardPile, trigger, block);
  flight.rotation *= FromEuler({0, 0, matchView.DiscardTilt(card.Owner().SiblingIndex())});
  Fly(*eventService, card, flight);
}

void MatchActions::Remove(CardView& card, const CardView& place) {
  // From here on IsRemoved is true, although the card is still flying. DrawCard and EatAllCards
  // use that to leave it alone.
  card.Owner().SetParent(piles.removedPile.Get());
  Fly(*eventService, card, Flight::VanishAt(place.Owner()));
}

bool MatchActions::IsRemoved(const CardView& card) const { return card.Owner().IsAtOrBelow(*piles.removedPile); }

}  // namespace Orvane::Solitaire
