/*
 * Translates taps and drops into calls on the model, with selectedCards as the state that they
 * share. A tap fills the selection, a drag moves it, and TryMoveSelection() or a direct Move()
 * offers its lowest card to the model, which decides. A move that succeeds returns true, so the
 * base class raises EndTurnEvent, and that clears the selection again. Auto-complete runs as a
 * routine beside this and reports its moves itself.
 */
#include "game/match/classic/input/klondike_touch_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "game/match/classic/views/card_pile_view.h"
#include "game/match/classic/views/card_view.h"
#include "game/model/classic/abstract_match_model.h"
#include "game/model/classic/classic_events.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

namespace {

// A drag that moves a card no further than this, in world units, was only meant to select it.
constexpr float kLongestTap = 1;

// Boxes that only touch count too.
bool Overlaps(const Rect& area, const SceneObject& object) {
  // Relies on boxes that lie apart having an intersection of negative size; a shared edge has size
  // 0 and passes.
  const auto collider = object.GetComponent<BoxCollider>();
  if (!collider) return false;
  const Vec2 shared = area.Intersection(collider->Bounds()).Size();
  return shared.x >= 0 && shared.y >= 0;
}

// The card must lie under a pile view, for the result is dereferenced unchecked.
CardPileView& PileViewOf(const CardView& card) { return *card.Owner().GetComponentInParent<CardPileView>(); }

}  // namespace

ORVANE_TYPE(KlondikeTouchController);

void KlondikeTouchController::HandleStarted() {
  AbstractTouchController::HandleStarted();
  // Collected once, so a pile view added later would not be a target for drops.
  piles = GetWorld().FindComponents<CardPileView>();
  // An undo can take the selected card anywhere, even back onto the stock.
  eventService->AddListener<EndTurnEvent>(this, &KlondikeTouchController::Deselect);
  eventService->AddListener<AutoCompleteMatchEvent>(this, [this] { StartRoutine(AutoComplete()); });
}

bool KlondikeTouchController::HandleTouch(SceneObject& target) {
  if (const auto card = target.GetComponent<CardView>()) return TouchCard(*card);
  const auto pile = target.GetComponent<CardPileView>();
  return pile && TouchPile(pile->Model());
}

bool KlondikeTouchController::TouchCard(CardView& card) {
  // A stock card is never selected; touching it draws instead.
  if (card.Model().Pile().Type() == Stock) {
    Deselect();
    return model->Draw();
  }
  if (selectedCards.size() == 1 && selectedCards.front() == &card) return model->Play(card.Model());
  // The tapped card is tried as a target first. Only when the model refuses does it become the new
  // selection.
  if (!selectedCards.empty() && model->Move(selectedCards.front()->Model(), card.Model())) return true;
  Select(&card);
  // Select() has just run, so an empty selection means that the pile gave no stack for this card.
  selectedCards.empty() ? card.PlayRefusalSound() : card.PlayPickUpSound();
  return false;
}

bool KlondikeTouchController::TouchPile(CardPile& pile) {
  // Tried before deselecting, since the move needs the selection.
  if (TryMoveSelection(pile)) return true;
  Deselect();
  return model->Play(pile);
}

void KlondikeTouchController::HandleBeginDrag(SceneObject&) {
  // Adds the same amount to each card, so the stack keeps its own order while it is above the
  // table.
  for (const auto& card : selectedCards) card->SetSortingOrder(card->GetSortingOrder() + CardPileView::kAirborneOrder);
}

void KlondikeTouchController::HandleDrag(Vec2 position) {
  if (selectedCards.empty()) return;
  // Taken once, before any card moves, because the lowest card is its reference. With that card at
  // (1, 2) and a target of (3, 2), the whole stack shifts by (2, 0); the depth stays.
  const Vec3 shift(position - Vec2(selectedCards.front()->Owner().Position()), 0);
  for (const auto& card : selectedCards) card->Owner().SetPosition(card->Owner().Position() + shift);
}

bool KlondikeTouchController::HandleEndDrag() {
  if (selectedCards.empty()) return false;
  if (TryDrop()) return true;
  const CardView& lowest = *selectedCards.front();
  // Must be read before PutInPlace() takes the card home. Dropped 3 units from home it is refused
  // aloud; at 0.5 it passes for a tap.
  const Vec2 dropped(lowest.Owner().Position());
  for (const auto& card : selectedCards) PileViewOf(*card).PutInPlace(*card);
  if (glm::distance(dropped, Vec2(lowest.Owner().Position())) > kLongestTap) lowest.PlayRefusalSound();
  return false;
}

bool KlondikeTouchController::TryDrop() {
  const CardView& lowest = *selectedCards.front();
  const Rect area = lowest.Owner().GetComponent<BoxCollider>()->Bounds();

  const auto dropOnCard = [&](const Handle<CardPileView>& pile) {
    if (pile->Cards().empty()) return false;
    const CardView& top = *pile->Cards().back();
    return Overlaps(area, top.Owner()) && model->Move(lowest.Model(), top.Model());
  };
  const auto dropOnPile = [&](CardPileType type) {
    return std::ranges::any_of(piles, [&](const Handle<CardPileView>& pile) {
      return pile->Model().Type() == type && Overlaps(area, pile->Owner()) && TryMoveSelection(pile->Model());
    });
  };
  // Stops at the first move that the model accepts, so one drop makes one move at most. Top cards
  // are tried before the piles themselves, and foundations come last.
  return std::ranges::any_of(piles, dropOnCard) || dropOnPile(Table) || dropOnPile(FreeCell) || dropOnPile(Removed);
}

bool KlondikeTouchController::TryMoveSelection(CardPile& pile) {
  if (selectedCards.empty()) return false;
  Card& lowest = selectedCards.front()->Model();
  // Any foundation stands for them all: the model picks the right one.
  return pile.Type() == Removed ? selectedCards.size() == 1 && model->Play(lowest) : model->Move(lowest, pile);
}

void KlondikeTouchController::Select(const CardView* card) {
  // The old marks go before the new ones are set, because both stacks may contain the same card.
  for (const auto& selected : selectedCards) selected->SetSelected(false);
  selectedCards.clear();
  if (card) selectedCards = PileViewOf(*card).GetStack(*card);
  for (const auto& selected : selectedCards) selected->SetSelected(true);
}

Routine KlondikeTouchController::AutoComplete() {
  Deselect();
  bool changedGame = false;
  while (!model->MatchWon() && SendCardsHome()) {
    changedGame = true;
    // Spreads the run over frames, one pass in each, so that the cards do not all leave at once.
    co_yield NextFrame{};
  }
  // The whole run counts as one turn, and a run that moved nothing raises no event.
  EndMove(changedGame);
}

bool KlondikeTouchController::CanAutoComplete() const {
  const CardPile* stock = model->GetPile(Stock);
  const CardPile* discard = model->GetPile(Discard);
  // A game without a stock or a discard pile does not qualify here, since GetPile() then gives
  // null.
  return stock && stock->Empty() && discard && discard->Empty() &&
         std::ranges::all_of(model->Cards(), [](const Card& card) { return card.IsShown().Value(); });
}

bool KlondikeTouchController::SendCardsHome() {
  bool sentAny = false;
  for (const CardPileType type : {Table, Discard}) {
    for (const CardPile& pile : model->Piles(type)) {
      // Tries only the top card of each pile, so a pass plays at most one card per pile.
      if (!pile.Empty() && model->Play(*pile.Top())) sentAny = true;
    }
  }
  return sentAny;
}

ORVANE_TYPE(FreeCellTouchController);

bool FreeCellTouchController::CanAutoComplete() const {
  return std::ranges::all_of(model->Piles(Table), [](const CardPile& column) {
    // Looks for a neighbour that does not descend. A column of 9, 7, 3 passes, 9, 8, 8 fails, and
    // an empty one passes; suits do not matter.
    return std::ranges::adjacent_find(column.Cards(), std::less_equal(), &Card::Rank) == column.Cards().end();
  });
}

bool FreeCellTouchController::SendCardsHome() {
  // The shortest foundation sets the pace, the first one on a tie. There must be at least one
  // foundation, as the result is dereferenced.
  const Card* lowestHome = std::ranges::min_element(model->Piles(Removed), {}, &CardPile::Count)->Top();
  const auto isSought = [lowestHome](const Card& card) {
    if (!lowestHome) return card.Rank() == CardRank::Ace;
    // If the shortest foundation ends in the 2 of hearts, this seeks the 3 of hearts. In a
    // descending column nothing can cover it: a card on top would be of lower rank, and those are
    // all home already.
    return card.Attributes() == CardAttributes(lowestHome->Suit(), ShiftRank(lowestHome->Rank(), 1));
  };
  for (const CardPileType type : {Table, FreeCell}) {
    for (const CardPile& pile : model->Piles(type)) {
      if (!pile.Empty() && isSought(*pile.Top())) return model->Play(*pile.Top());
    }
  }
  return false;
}

}  // namespace Orvane::Solitaire::Klondike
