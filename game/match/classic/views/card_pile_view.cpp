/*
 * Mirrors one pile of the model as a list of card views and flies in the cards that a move brings.
 * OnMoveCards updates the list straight away, while the flight waits as a MatchAction. Until it
 * lands, a card's pendingFlights count keeps Realign from placing it. Spacing is worked out from
 * the list's size and the room set from outside, so a change in either may move cards that took no
 * part in the move.
 */
#include "game/match/classic/views/card_pile_view.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "backend/foundation/utility/scoped_block.h"
#include "engine/scene/scene_object.h"
#include "game/match/cards/card_setup_data.h"
#include "game/match/classic/views/card_view.h"
#include "game/match/classic/views/card_view_factory.h"
#include "game/model/blockade_type.h"
#include "game/model/classic/abstract_match_model.h"
#include "game/model/classic/classic_events.h"
#include "game/model/events/match_events.h"
#include "game/widgets/transport/transport_object_event.h"

namespace Orvane::Solitaire::Klondike {
namespace {

constexpr int kOrderStep = CardSetupData::kCardLayerInterval;
// Keeps the cards in front of their pile's own collider.
constexpr float kCardLift = 0.01f;
constexpr float kLeastFanOffset = 0.25f;

}  // namespace

ORVANE_TYPE(CardPileView);
void CardPileView::Describe(Type<CardPileView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&CardPileView::cardViewFactory)
      .Inject(&CardPileView::blockade)
      .Inject(&CardPileView::Initialize)
      .Field("type", &CardPileView::type)
      .Field("identifier", &CardPileView::identifier)
      .Field("sortOrderOffset", &CardPileView::sortOrderOffset)
      .Field("cardOffset", &CardPileView::cardOffset)
      .Field("loosestOffset", &CardPileView::loosestOffset);
}

void CardPileView::Initialize(AbstractMatchModel& matchModel) {
  model = matchModel.GetPile(type, identifier);
  if (!model) throw std::out_of_range(fmt::format("this game has no pile {} {}", EnumName(type), identifier));
  for (Card* card : model->Cards()) cards.emplace_back(&cardViewFactory->GetOrCreate(*card, Owner()));
  Realign();
}

void CardPileView::HandleStarted() { eventService->AddListener<MoveCardsEvent>(this, &CardPileView::OnMoveCards); }

std::vector<Handle<CardView>> CardPileView::GetStack(const CardView& lowest) const {
  return {std::find(cards.begin(), cards.end(), &lowest), cards.end()};
}

Rect CardPileView::GetBounds() const {
  const auto cardAt = [this](int index) {
    return Rect::Around(Owner().TransformPoint(GetCardLocation(index)), kCardSize * Vec2(Owner().WorldScale()));
  };
  // The cards lie on a straight line, so the first and last places span the pile. An empty pile
  // yields the place of its first card.
  return cardAt(0).Union(cardAt(std::max(0, model->Count() - 1)));
}

void CardPileView::PutInPlace(CardView& card) const {
  // Throws std::bad_optional_access for a card that is not in this pile's list.
  const int index = IndexOf(card).value();
  card.Owner().SetLocalPosition(GetCardLocation(index));
  card.SetSortingOrder(SortingOrderAt(index));
  card.UpdateCovered();
  // The shadows of a tight stack would add up to a black rim.
  card.ShowShadow(index == 0 || glm::length(cardOffset) >= kLeastFanOffset);
}

void CardPileView::SetFanRoom(float length) {
  // The new room is stored in any case, but the cards are placed again only if it differs and the
  // pile fans.
  if (std::exchange(fanRoom, length) != length && Fans()) Realign();
}

float CardPileView::TightReach(int count) const {
  return glm::length(cardOffset) * static_cast<float>(std::max(count - 1, 0));
}

void CardPileView::OnMoveCards(const MoveCardsEvent& event) {
  // A card that comes or goes below others, as in Clock, changes their places too; in a fan, the spacing may change.
  const Vec3 offsetBefore = Offset();
  bool othersShifted = false;
  if (model == &event.source) {
    const auto isMoved = [&](const Handle<CardView>& card) {
      return std::ranges::find(event.cards, &card->Model()) != event.cards.end();
    };
    // Tested before the erase, while the moved cards are still listed. If the last card stays, the
    // move took cards from below it. The list must not be empty here.
    othersShifted = !isMoved(cards.back());
    std::erase_if(cards, isMoved);
  }
  if (model == &event.destination) {
    // The model already holds the moved cards, so a top card other than the last of them means
    // that they went in below others.
    othersShifted |= model->Top() != event.cards.back();
    Receive(event.cards);
  }
  if (othersShifted || Offset() != offsetBefore) Realign();
}

void CardPileView::Receive(CardRun moved) {
  std::vector<Arrival> arrivals;
  for (const Card* card : moved) {
    CardView& view = cardViewFactory->Get(*card);
    const int index = model->IndexOf(*card);
    // The run has to come from the bottom up: in a list of 3, index 3 must be filled before index
    // 4 is a valid place.
    cards.insert(cards.begin() + index, &view);
    view.Owner().SetParent(&Owner());
    // Counted now, not at take-off, so that a Realign before the queued flight leaves the card
    // where it is.
    ++view.pendingFlights;
    arrivals.push_back({&view, index});
  }
  eventService->Raise(MatchAction({this, [this, arrivals] { StartRoutine(FlyIn(arrivals)); }}));
}

void CardPileView::Realign() const {
  for (const Handle<CardView>& card : cards) {
    if (card->pendingFlights == 0) PutInPlace(*card);
  }
}

Routine CardPileView::FlyIn(std::vector<Arrival> arrivals) {
  // Held until the routine ends, across its yields, so the match does not count as still between
  // two take-offs.
  const Backend::ScopedBlock block(*blockade, this, BlockadeType::MatchAction);
  co_yield NextFrame{};
  int flightOrder = kAirborneOrder;
  for (const auto& [card, indexAtMove] : arrivals) {
    // Later moves may have shifted the card within the pile, so its present index is preferred. If
    // it has left again, it still flies to the place this move gave it.
    const int index = IndexOf(*card).value_or(indexAtMove);
    card->ShowShadow(true);
    // The exchange uses the current order and stores the next, so each card flies above the one
    // that left before it.
    card->SetSortingOrder(std::exchange(flightOrder, flightOrder + kOrderStep));

    const Vec3 place = Owner().TransformPoint(GetCardLocation(index));
    // The handle and index are copied, because the landing can come after the loop has moved on.
    const auto land = [this, card = card, index] { Land(*card, index); };
    eventService->Raise(
        TransportObjectEvent(card->Owner(), place, Owner().Rotation(), Vec3(1), "Draw", /*block=*/true, {this, land}));
    co_yield NextFrame{};
  }
}

void CardPileView::Land(CardView& card, int index) const {
  // With no flight left it belongs to this pile, though perhaps no longer at the place that it set out for.
  if (--card.pendingFlights == 0) return PutInPlace(card);
  card.SetSortingOrder(SortingOrderAt(index));
}

std::optional<int> CardPileView::IndexOf(const CardView& card) const {
  const auto found = std::find(cards.begin(), cards.end(), &card);
  return found == cards.end() ? std::nullopt : std::optional<int>(found - cards.begin());
}

Vec3 CardPileView::GetCardLocation(int index) const {
  return Offset() * static_cast<float>(index) - Vec3(0, 0, kCardLift);
}

Vec3 CardPileView::Offset() const {
  // At least 1, so that an empty or single-card pile does not divide by zero.
  const int gaps = cards.size() > 1 ? static_cast<int>(cards.size()) - 1 : 1;
  if (!Fans() || fanRoom <= 0) return cardOffset;
  const float loosest = glm::length(loosestOffset);
  // With a card offset of 0.25, a loosest of 1 and room for 6, 13 cards have 12 gaps of 0.5. For
  // 31 cards the share would be 0.2, so 0.25 is used and the fan outgrows its room.
  const float length = std::max(glm::length(cardOffset), std::min(loosest, fanRoom / static_cast<float>(gaps)));
  // The direction comes from the loosest offset and only the length is adjusted. Fans() has ruled
  // out a length of 0 for the division.
  return loosestOffset * (length / loosest);
}

int CardPileView::SortingOrderAt(int index) const { return sortOrderOffset + kOrderStep * index; }

}  // namespace Orvane::Solitaire::Klondike
