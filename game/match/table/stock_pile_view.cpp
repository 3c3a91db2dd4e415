/*
 * Builds and lays out the views of the stock, and makes views for discard pile cards and generated
 * table cards too. Initialize sets up the piles' places and the first views, then listens for
 * events that bring more cards. The list of cards holds the stock only, with index 0 on top, and
 * RealignCards derives each card's position, sorting order and shadow from its index. Bought cards
 * are put into the list at once and then fly in, so that the layout already counts them while they
 * are on their way.
 */
#include "game/match/table/stock_pile_view.h"

#include <fmt/format.h>

#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "game/match/cards/card_setup_data.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/card_flights.h"
#include "game/match/table/match_view.h"
#include "game/match/table/stock_pile_reward_effect.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"
#include "game/shell/config/global_match_setup_data.h"

namespace Orvane::Solitaire {
namespace {

const Vec3 kOutOfSight{5000, 5000, 0};
// From the stock to where bought cards come from.
const Vec3 kPurchaseOffset{-10, 0, 0};
constexpr double kSecondsBetweenNewCards = 0.1;
// Between two cards of the stock that cast a shadow.
constexpr float kShadowSpacing = 1.5f;

}  // namespace

ORVANE_TYPE(StockPileView);
void StockPileView::Describe(Type<StockPileView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&StockPileView::container)
      .Inject(&StockPileView::cardSetupData)
      .Inject(&StockPileView::matchConfig);
}

// The order matters: CreateView needs the lookup table, and the first discard card needs the
// discard pile's place as its parent.
void StockPileView::Initialize(const MatchModel& model, CardLookupTable& table) {
  lookupTable = &table;
  AddPlace(MatchView::kRemovedPile, kOutOfSight);
  AddPlace(MatchView::kReserveSpot, matchConfig->reserveSpotHomePosition);
  discardPile = &AddPlace(MatchView::kDiscardPile, matchConfig->discardPileHomePosition);
  if (CardModel* top = model.DiscardTop()) CreateDiscardPileCard(*top);
  Owner().SetLocalPosition(matchConfig->stockPileHomePosition);
  // The whole stock is passed both as the new cards and as the stock, so each view lands at the
  // index of its own card.
  CreateSpecialStockCard(model.StockPile(), model.StockPile());

  eventService->AddListener<StockCardsCreatedEvent>(this, [this](const StockCardsCreatedEvent& event) {
    FlyIn(InstantiateStockPileCards(event.newCards, event.matchModelStock), Owner().Position() + kPurchaseOffset,
          Flight::kPurchaseCard);
  });
  eventService->AddListener<SpecialStockCardsCreatedEvent>(this, [this](const SpecialStockCardsCreatedEvent& event) {
    CreateSpecialStockCard(event.newCards, event.matchModelStock);
  });
  eventService->AddListener<DiscardCardCreatedEvent>(
      this, [this](const DiscardCardCreatedEvent& event) { CreateDiscardPileCard(*event.card); });
  eventService->AddListener<TableCardGeneratedEvent>(this, &StockPileView::OnTableCardGenerated);
  eventService->AddListener<MatchEndEvent>(this, &StockPileView::OnMatchEnd);
}

// Changes the list only. The card keeps its parent and its position.
void StockPileView::AddCard(CardView& card, bool front) { cards.emplace(front ? cards.begin() : cards.end(), &card); }

void StockPileView::RemoveCard(CardView& card) { std::erase(cards, &card); }

void StockPileView::RealignCards() {
  const int count = static_cast<int>(cards.size());
  Vec3 offset = matchConfig->NEWstockPileCardOffset;
  // The distance from the first card to the last. An empty stock gives a value of zero or less,
  // which never exceeds the limit.
  const float spread = glm::length(offset) * static_cast<float>(count - 1);
  // Shrinks the step so that the fan just fits. With 21 cards and a step of length 1 the spread is
  // 20; a limit of 10 then halves the step. A limit of 0 or less means no limit.
  if (const float limit = matchConfig->stockPileMaxSpread; limit > 0 && spread > limit) offset *= limit / spread;
  // Works with the shrunken step, so a tighter fan has fewer shadows. A step of 0.4 gives 3.75,
  // rounded up to one shadow in every 4 cards. The lower bound of 0.01 prevents a division by zero
  // when the cards lie exactly on each other.
  const int cardsPerShadow = static_cast<int>(std::ceil(kShadowSpacing / std::max(glm::length(offset), 0.01f)));

  for (int index = 0; index < count; ++index) {
    CardView& card = *cards[index];
    // Counted from the bottom, so that drawing the top card changes neither the order nor, while
    // the step stays the same, the shadow pattern of those below. Of three cards, the top one gets
    // 2, the next 1 and the last 0.
    const int cardsBelow = count - 1 - index;
    card.SetSortingOrder(CardSetupData::kStockPileLayerStart + cardsBelow);
    // The top card casts a shadow whatever its count, and the bottom one does because its count is
    // 0.
    card.SetCastsShadow(index == 0 || cardsBelow % cardsPerShadow == 0);
    // One that is still flying in rides on a carrier, and would be thrown off its path.
    if (card.Owner().Parent() != &Owner()) continue;
    card.Owner().SetLocalPosition(offset * static_cast<float>(index));
    card.Owner().SetLocalRotation(kNoRotation);
  }
}

CardViews StockPileView::InstantiateStockPileCards(const CardList& newCards, const CardList& stock) {
  CardViews made;
  int identity = CardRecord::kFirstStockIdentity;
  for (CardModel* card : newCards) {
    // The number is raised before use, so the first card here gets one more than
    // kFirstStockIdentity, which CreateDiscardPileCard uses.
    CardView& view = CreateView(*card, Owner(), ++identity);
    // The stock may hold cards that have no view yet, so the place is capped at the end of the
    // list. With three views, a card at index 4 of the stock goes in at 3. A card that is not in
    // the stock also goes to the end.
    const auto position = std::min(std::ranges::find(stock, card) - stock.begin(), std::ssize(cards));
    // Keeps the order of the child objects in step with the list.
    view.Owner().SetSiblingIndex(static_cast<int>(position));
    cards.emplace(cards.begin() + position, &view);
    made.emplace_back(&view);
  }
  // Puts the new views into their final places, which FlyInOneByOne then reads as the ends of
  // their flights.
  RealignCards();
  return made;
}

void StockPileView::FlyIn(CardViews newViews, Vec3 source, const char* trigger) {
  StartRoutine(FlyInOneByOne(std::move(newViews), source, trigger));
}

Routine StockPileView::FlyInOneByOne(CardViews newViews, Vec3 source, const char* trigger) {
  const Vec3 invisible{0, 0, 1};
  // All are hidden before the first wait. Otherwise the later cards would be seen lying in the
  // stock until their turn came.
  for (const auto& card : newViews) card->Owner().SetLocalScale(invisible);
  for (const auto& card : newViews) {
    SceneObject& object = card->Owner();
    // It may have been drawn before its turn came.
    if (object.Parent() != &Owner()) continue;
    // The destination has to be read before the card is moved to the source.
    const Flight home{.trigger = trigger,
                      .position = object.Position(),
                      .rotation = object.Rotation(),
                      .onArrival = {this, &StockPileView::RealignCards}};
    object.SetPosition(source);
    Fly(*eventService, *card, home);
    co_yield WaitForSeconds{kSecondsBetweenNewCards};
  }
}

// The place becomes a sibling of the stock, so its position is relative to the same parent as the
// stock's own.
SceneObject& StockPileView::AddPlace(const char* name, Vec3 position) {
  SceneObject& place = Owner().Parent()->AddChild(name);
  place.SetLocalPosition(position);
  return place;
}

// The one way in which views are made here. It enters each in the lookup table, where
// OnTableCardGenerated can later find it by its model.
CardView& StockPileView::CreateView(CardModel& card, SceneObject& parent, int identity, const char* kind) {
  CardView& view = Instantiate(*container, *cardSetupData->cardViewTemplate, parent);
  view.SetIdentity(identity);
  view.Owner().SetName(fmt::format("{} ID {}", kind, identity));
  view.Initialize(card);
  lookupTable->Add(view);
  return view;
}

// The view hangs below the discard pile's place and does not enter the list of stock cards.
void StockPileView::CreateDiscardPileCard(CardModel& card) {
  CreateView(card, *discardPile, CardRecord::kFirstStockIdentity).Appear();
  eventService->Raise(LayerDiscardPileEvent());
}

// These cards appear in place, with no flight.
void StockPileView::CreateSpecialStockCard(const CardList& newCards, const CardList& stock) {
  for (const auto& view : InstantiateStockPileCards(newCards, stock)) view->Appear();
}

// The new view goes beside the stock and not into its list. It takes over the origin of the card
// it was generated from, whose view must already be in the lookup table.
void StockPileView::OnTableCardGenerated(const TableCardGeneratedEvent& event) {
  CardView& view = CreateView(*event.newModel, *Owner().Parent(), event.newModel->externalIdentity, "Generated Card");
  view.SetOrigin(lookupTable->At(*event.original).Origin());
}

void StockPileView::OnMatchEnd(const MatchEndEvent& event) {
  // Looked up only now, by name. A scene without such an object ends the match with no count-up,
  // as does a failed match.
  const auto pool = GetWorld().FindObject("StockPileCountupPool");
  if (pool && !event.failed) pool->GetComponent<StockPileRewardEffect>()->Play(cards);
}

}  // namespace Orvane::Solitaire
