// What happened to which card of a level. The model has already changed when these are raised; the views catch up.
#pragma once

#include <span>
#include <utility>
#include <variant>

#include "backend/foundation/events/game_event.h"
#include "engine/core/types/enum.h"
#include "game/model/cards/card_list.h"

namespace Orvane::Solitaire {

class BaseCardModifier;
class IIncrementable;
class KeylessLockCardModifier;

// Each comment says which card the action is about, then what the arguments hold.
enum class PlayingCardAction {
  None,
  Discard,
  RemoveFromBoard,  // a key or keyed lock that leaves by itself
  Draw,             // the drawn card; the moves that were valid before, if any
  Reserve,          // the reserved card
  Play,             // the played card
  OpenKeylessLock,  // the locked card; LockHit
  OpenKeyedLock,    // the key; the lock's card
  Shake,            // a card that cannot be played
  Intro,
  ExtraCards,         // the bonus card; NewStockCards
  EatCard,            // the eaten stock card; the eater's card
  GenerateCard,       // the new card; the generator's card
  EatAllCards,        // the eater's card
  PlayEffect,         // where it plays; the effect
  Destroy,            // the destroyed stock card; the eater's card
  DestroyGroup,       // no card; the destroyed cards, then the power card
  ExtraTime,          // the bonus card
  SpawnChildrenMods,  // the spawning card; SpawnedModifiers
};
ORVANE_ENUM(PlayingCardAction, None, Discard, RemoveFromBoard, Draw, Reserve, Play, OpenKeylessLock, OpenKeyedLock,
            Shake, Intro, ExtraCards, EatCard, GenerateCard, EatAllCards, PlayEffect, Destroy, DestroyGroup, ExtraTime,
            SpawnChildrenMods)

// The view queues lock->Unlock() for when the thrown card has landed.
struct LockHit {
  CardModel* thrown;
  KeylessLockCardModifier* lock;
};

struct NewStockCards {
  CardList newCards;
  // The whole stock, as it was when they were added.
  CardList stock;
};

// The view queues a step that hands this to RevealSpawn().
struct SpawnedModifiers {
  std::vector<BaseCardModifier*> added;
  std::vector<IIncrementable*> incremented;
};

struct MVCCardActionEvent : Backend::IGameEvent {
  using Args = std::variant<std::monostate, CardList, LockHit, NewStockCards, SpawnedModifiers, Handle<Object>>;

  MVCCardActionEvent(CardModel* card, PlayingCardAction action, Args args = {})
      : card(card), action(action), args(std::move(args)) {}

  // The arguments when they are a list of cards; otherwise empty.
  std::span<CardModel* const> Cards() const {
    const auto* cards = std::get_if<CardList>(&args);
    return cards ? std::span(*cards) : std::span<CardModel* const>();
  }

  CardModel* card;
  PlayingCardAction action;
  Args args;
};

struct MatchStockPileDepletedEvent : Backend::IGameEvent {};

struct StockCardsCreatedEvent : Backend::IGameEvent {
  StockCardsCreatedEvent(CardList newCards, CardList matchModelStock)
      : newCards(std::move(newCards)), matchModelStock(std::move(matchModelStock)) {}

  CardList newCards;
  // The whole stock, as it was when they were added.
  CardList matchModelStock;
};

// A bought wild or power card went to the front of the stock.
struct SpecialStockCardsCreatedEvent : StockCardsCreatedEvent {
  using StockCardsCreatedEvent::StockCardsCreatedEvent;
};

// A bought wild or power card went straight onto the discard pile.
struct DiscardCardCreatedEvent : Backend::IGameEvent {
  explicit DiscardCardCreatedEvent(CardModel* card) : card(card) {}
  CardModel* card;
};

struct LayerDiscardPileEvent : Backend::IGameEvent {};

// A new card lies where the original once did.
struct TableCardGeneratedEvent : Backend::IGameEvent {
  TableCardGeneratedEvent(CardModel* original, CardModel* newModel) : original(original), newModel(newModel) {}
  CardModel* original;
  CardModel* newModel;
};

struct ReserveCardPlayedEvent : Backend::IGameEvent {};

struct PlayPowerCardEvent : Backend::IGameEvent {};

// The table cards that a power card destroyed, without the power card itself.
struct PawPowerDestroyEvent : Backend::IGameEvent {
  explicit PawPowerDestroyEvent(CardList destroyed = {}) : destroyed(std::move(destroyed)) {}
  CardList destroyed;
};

}  // namespace Orvane::Solitaire
