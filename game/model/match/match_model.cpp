/*
 * Runs a match by moving card pointers between piles and raising events about each change.
 * Initialize() deals and opens the first play. A played or drawn card then changes the piles,
 * registers what can be undone and passes through EndOfPlay(), which looks for a cleared table and
 * calls StartOfPlay() for the next turn. SetValidNodes() works from the piles and card flags as
 * they stand, so it has to run after they change.
 */
#include "game/model/match/match_model.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "engine/core/random.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/level/dealer.h"
#include "game/model/level/mod_randomizer_config.h"
#include "game/model/match/base_match_setup_data.h"
#include "game/model/modifiers/card_modifier_factory.h"
#include "game/model/modifiers/counters/turn_based_modifier_arbiter.h"
#include "game/model/modifiers/kinds/power_card_modifier.h"
#include "game/model/modifiers/kinds/wild_card_modifier.h"

namespace Orvane::Solitaire {

void InstallMatchRules(Container& container) {
  container.Bind<TurnBasedModifierArbiter>();
  container.Bind<CardModifierFactory>();
}

ORVANE_TYPE(MatchModel);
void MatchModel::Describe(Type<MatchModel>& type) {
  type.Inject(&MatchModel::eventService)
      .Inject(&MatchModel::setupData)
      .Inject(&MatchModel::modFactory)
      .Inject(&MatchModel::modRandomizerConfig)
      .Inject(&MatchModel::random);
}

MatchModel::MatchModel() = default;
MatchModel::~MatchModel() = default;

void MatchModel::Initialize(const LevelLayout& layout, MatchModifierConfig* tablePileConfig,
                            StockPileConfig* stockPileConfig, DeckTypeEnum deckType) {
  layout.CheckContent();
  // The random identities are written into the configurations themselves, so both calls must come
  // before Deal() is given them.
  if (stockPileConfig) modRandomizerConfig->AssignRandomIdentityToStockModEntries(*stockPileConfig, *random);
  if (tablePileConfig) modRandomizerConfig->AssignRandomIdentityToTableModEntries(layout, *tablePileConfig, *random);

  // The dealer is kept after the deal, because purchased and generated cards come from it too.
  dealer = std::make_unique<Dealer>(*modFactory, *random, deckType);
  const int stockCount = stockPileConfig ? stockPileConfig->stockPileStartCount : setupData->stockPileDefaultCount;
  auto [table, stock] = dealer->Deal(layout, tablePileConfig, stockPileConfig, stockCount);
  startingTableNodes = tablePile = std::move(table);
  stockPile = std::move(stock);
  // Sets the face-up flags, without which SetValidNodes() in the first StartOfPlay() would have no
  // true picture of the table.
  UpdateTablePile();

  if (tablePileConfig && tablePileConfig->timedLevel) {
    eventService->Raise(TimedLevelEvent(tablePileConfig->secondsOnTimer));
  }
  eventService->Raise(SetStreakModelEvent(streakModel));
  StartOfPlay();

  eventService->AddListener<DebugTools::ModelAutoWinEvent>(this, &MatchModel::SetupAutoWin);
  eventService->AddListener<ForceStartOfPlayEvent>(this, &MatchModel::StartOfPlay);
  eventService->AddListener<MovingTrackEndMovingEvent>(this, &MatchModel::SetValidNodes);
}

CardList MatchModel::ShownCards() const {
  CardList shown = tablePile;
  std::erase_if(shown, [](const CardModel* card) { return !card->isShown; });
  return shown;
}

// A card on top of the discard pile that activates goes before the played card's own handler, and
// the default play comes last. Just one of the three runs.
void MatchModel::PlayCard(CardModel& card) {
  ModelActionResult result;
  if (auto* activator = DiscardTop() ? DiscardTop()->GetModifier<IModelActivateCard>() : nullptr) {
    result = activator->ActivateCard(*this);
  } else if (auto* handler = card.GetModifier<IModelPlayCard>()) {
    result = handler->PlayCard(*this);
  } else {
    result = DefaultPlay(card);
  }
  // Registered before the streak grows, so that an undo restores the old count: at a streak of 3
  // the entry holds 3, and the streak then becomes 4.
  RegisterRevert(result.revertable ? &card : nullptr);
  if (result.streakable) streakModel.IncrementStreak();
  // EndOfPlay() raises ModelEndOfPlayEvent before StartOfPlay() renews the valid moves, so
  // listeners would otherwise read the list from before this play.
  SetValidNodes();
  EndOfPlay();
}

void MatchModel::DrawCard(bool autoDraw) {
  // Only the flag is set here; no event goes out and no play ends.
  if (stockPile.empty()) return SetMatchComplete();
  CardModel& card = *stockPile.front();
  RemoveFromStock(card);
  PushDiscard(card);

  MVCCardActionEvent draw(&card, PlayingCardAction::Draw);
  // The list has not been renewed yet, so the event carries the moves that were open before this
  // draw.
  if (!validNodes.empty()) draw.args = validNodes;
  eventService->Raise(draw);
  // Taking back the only card of the discard pile would just draw it again.
  RegisterRevert(discardPile.size() > 1 ? &card : nullptr);
  if (stockPile.empty()) eventService->Raise(MatchStockPileDepletedEvent());
  // Comes after RegisterRevert(), so undoing the draw gives the lost streak back. The maximum
  // stays.
  streakModel.ResetStreak();
  // An automatic draw is made from inside StartOfPlay(), which carries on by itself; ending the
  // play here would start it twice.
  if (!autoDraw) EndOfPlay();
}

void MatchModel::PlayReservedCard() {
  if (!reservedCard) return;
  RegisterRevert(nullptr);
  // The slot is emptied before the card moves, since CanLeaveByItself() refuses the card that is
  // in it.
  CardModel& card = *std::exchange(reservedCard, nullptr);
  PushDiscard(card);
  eventService->Raise(MVCCardActionEvent(&card, PlayingCardAction::Play));
  SetValidNodes();
  EndOfPlay();
  eventService->Raise(ReserveCardPlayedEvent());
}

void MatchModel::PurchaseCards() {
  if (matchComplete) return;
  RegisterRevert(nullptr);
  const CardList newCards = CreateStockCards(setupData->numCardsFromPurchaseInMatch);
  RaiseWhenViewsAreReady(StockCardsCreatedEvent(newCards, stockPile));
}

void MatchModel::PurchaseWild() { CreateSpecialCard<WildCardModifier>({}); }

void MatchModel::PurchasePowerCard(int count) { CreateSpecialCard<PowerCardModifier>({.count = count}); }

void MatchModel::ReserveCard() {
  if (!CanReserve()) return;
  RegisterRevert(nullptr);
  reservedCard = discardPile.back();
  discardPile.pop_back();
  reservedCard->isPlayable = true;
  eventService->Raise(MVCCardActionEvent(reservedCard, PlayingCardAction::Reserve));
  // If the reserved card was the only one in the discard pile, this empties the list, and
  // StartOfPlay() then draws a new top, which also resets the streak.
  SetValidNodes();
  StartOfPlay();
}

// An entry can be taken back only while its card still lies on top of the discard pile; an entry
// without a card never can.
bool MatchModel::CanRevert(const RevertEntry& entry) const {
  return !matchComplete && entry.cardModel && entry.cardModel == DiscardTop();
}

void MatchModel::RevertLastEntry(const RevertEntry& entry) {
  if (!CanRevert(entry)) return;
  CardModel& card = *entry.cardModel;
  discardPile.pop_back();
  if (card.CameFromStock()) {
    PushStockFront(card);
  } else {
    // The flag is cleared before UpdateTablePile(), which then turns the cards underneath face
    // down again. The card returns at the end of tablePile, not at its old position.
    card.isSolved = false;
    tablePile.push_back(&card);
    UpdateTablePile();
  }
  if (CardModel* top = DiscardTop()) top->isPlayable = top->PlayableFromDiscard();
  // Both numbers date from before the play, so a maximum that the play itself set is taken back as
  // well.
  streakModel.SetStreak(entry.previousCurrentStreak, entry.previousMaxStreak);
  eventService->Raise(LastEntryRevertedEvent(entry));
  StartOfPlay();
}

void MatchModel::StartOfPlay() {
  if (!matchComplete && discardPile.empty() && !stockPile.empty()) DrawCard(true);
  SetValidNodes();
  eventService->Raise(ModelStartOfPlayEvent(*this));
}

// The parents are the cards lying on top. A card without parents is shown; one with two parents,
// of which one is solved, stays face down.
void MatchModel::UpdateTablePile() {
  for (CardModel* card : tablePile) {
    card->isShown = card->isPlayable = std::ranges::all_of(card->parents, &CardModel::isSolved);
  }
}

ModelActionResult MatchModel::DefaultPlay(CardModel& card) {
  for (IModelOnCardPlayed* listener : card.GetModifiers<IModelOnCardPlayed>()) listener->OnCardPlayed();
  card.isSolved = true;
  // The card must leave tablePile before UpdateTablePile() runs, or its isPlayable, just set by
  // PushDiscard(), would be overwritten.
  std::erase(tablePile, &card);
  PushDiscard(card);
  UpdateTablePile();
  eventService->Raise(MVCCardActionEvent(&card, PlayingCardAction::Play));
  return {.revertable = true, .streakable = true};
}

// The cards underneath do not turn up until UpdateTablePile() is called, which is left to the
// caller.
void MatchModel::DestroyCard(CardModel& card) {
  card.isSolved = true;
  card.isPlayable = false;
  std::erase(tablePile, &card);
  std::erase(discardPile, &card);
  // The card stays face up, so a bomb left on it would go on ticking.
  card.RemoveAllModifiers([](const BaseCardModifier& mod) { return !mod.IsPassive(); });
}

void MatchModel::ClearCard(CardModel& card) {
  DestroyCard(card);
  // A bonus card that was drawn automatically can be thrown at frost before it has had its turn.
  if (!Contains(removedPile, card)) removedPile.push_back(&card);
  UpdateTablePile();
}

bool MatchModel::CanLeaveByItself(const CardModel& card) const {
  return card.isShown && !matchComplete && &card != reservedCard;
}

CardModel& MatchModel::RemoveDiscardTop() {
  if (discardPile.empty()) throw std::logic_error("The discard pile is empty.");
  removedPile.push_back(discardPile.back());
  discardPile.pop_back();
  return *removedPile.back();
}

// Passes the playable flag on to the new front card, as PushStockFront() takes it from the old
// one.
void MatchModel::RemoveFromStock(CardModel& card) {
  card.isPlayable = false;
  std::erase(stockPile, &card);
  if (!stockPile.empty()) stockPile.front()->isPlayable = true;
}

CardList MatchModel::CreateStockCards(int count) {
  CardList newCards;
  for (int i = 0; i < count; ++i) newCards.push_back(&dealer->AddStockCard(stockPile));
  return newCards;
}

// The clone takes over the original's place among the cards above and below, so the children now
// wait for the clone to be solved. The original is not taken out of any pile here.
CardModel& MatchModel::GenerateNewTableCardFromDeck(CardModel& original) {
  CardModel& clone = dealer->NewCard(original);
  clone.mods.clear();
  clone.parents = original.parents;
  clone.children = original.children;
  for (CardModel* parent : clone.parents) std::ranges::replace(parent->children, &original, &clone);
  for (CardModel* child : clone.children) {
    std::erase(child->parents, &original);
    child->AddParent(clone);
  }
  // Rank and suit are modifiers too, so they are given after mods is cleared.
  dealer->AssignSuitRankFromDeck(clone);

  tablePile.push_back(&clone);
  std::ranges::replace(startingTableNodes, &original, &clone);
  UpdateTablePile();
  RaiseWhenViewsAreReady(TableCardGeneratedEvent(&original, &clone));
  return clone;
}

void MatchModel::CompleteIfCleared() {
  if (tablePile.empty()) SetMatchComplete();
}

void MatchModel::EndOfPlay() {
  // Checked first, so that listeners to the event see a finished match and StartOfPlay() does not
  // draw for it.
  CompleteIfCleared();
  eventService->Raise(ModelEndOfPlayEvent(*this));
  StartOfPlay();
}

void MatchModel::SetValidNodes() {
  validNodes.clear();
  CardModel* top = DiscardTop();
  // Without a top card nothing is valid, not even a card that needs no match.
  if (!top) return;
  const CardList showing = ShownCards();
  for (CardModel* card : showing) {
    if (card->Active() && matchCondition.Evaluate(*card, *top)) validNodes.push_back(card);
  }
  const auto needsNoMatch = [&](const BaseCardModifier* mod) { return mod->PlayableWithoutMatchCondition(showing); };
  for (CardModel* card : showing) {
    if (card->Active() && std::ranges::any_of(card->Modifiers(), needsNoMatch)) validNodes.push_back(card);
  }
  if (top->PlayableFromDiscard()) validNodes.push_back(top);
}

void MatchModel::PushDiscard(CardModel& card) {
  card.isShown = true;
  card.isPlayable = card.PlayableFromDiscard();
  discardPile.push_back(&card);
}

void MatchModel::PushStockFront(CardModel& card) {
  if (!stockPile.empty()) stockPile.front()->isPlayable = false;
  card.isShown = false;
  card.isPlayable = true;
  stockPile.insert(stockPile.begin(), &card);
}

// Null raises an entry without a card, which ends the undo history. Otherwise the streak is
// recorded as it is now, so call this before changing it.
void MatchModel::RegisterRevert(CardModel* card) {
  RevertEntry entry;
  if (card) entry = {card, streakModel.CurrentStreak(), streakModel.MaxStreak()};
  eventService->Raise(RegisterRevertEntry(entry));
}

// A purchase is not a play: the valid moves are renewed, but the streak stays and no end or start
// of play is raised.
template <class Kind>
void MatchModel::CreateSpecialCard(const PlacementModifier& placement) {
  if (matchComplete) return;
  RegisterRevert(nullptr);
  CardModel& card = dealer->NewCard();
  modFactory->Place<Kind>(card, placement);
  // On top of one of its own kind it would be wasted, so it waits as the next card to draw.
  if (DiscardTop() && DiscardTop()->GetModifier<Kind>()) {
    card.externalIdentity = CardModel::kFirstStockIdentity;
    PushStockFront(card);
    RaiseWhenViewsAreReady(SpecialStockCardsCreatedEvent({&card}, stockPile));
  } else {
    PushDiscard(card);
    RaiseWhenViewsAreReady(DiscardCardCreatedEvent(&card));
  }
  SetValidNodes();
}

// The event is moved into the callback and so outlives this call, but its card pointers show the
// cards as they are when the step runs.
template <class E>
void MatchModel::RaiseWhenViewsAreReady(E event) {
  eventService->Raise(MatchAction({this, [this, event = std::move(event)]() mutable { eventService->Raise(event); }}));
}

void MatchModel::SetupAutoWin() {
  DebugTools::ViewAutoWinEvent shown;
  for (CardModel* card : tablePile) {
    // The rank has to go as well: the match condition compares ranks first, so a wild card that
    // kept one would still be held to it.
    card->RemoveAllModifiers();
    shown.cardMods.emplace_back(card, &modFactory->Place<WildCardModifier>(*card));
  }
  eventService->Raise(shown);
  EndOfPlay();
  // The model listens to this event itself, so StartOfPlay() runs once more after the one in
  // EndOfPlay().
  eventService->Raise(ForceStartOfPlayEvent());
}

}  // namespace Orvane::Solitaire
