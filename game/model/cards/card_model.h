// One live card of a level, wherever it lies. Even its rank and suit are modifiers. The match owns the card, and the
// card keeps every modifier it ever had: modifiers take themselves off in the middle of a call, and steps that were
// queued earlier still use them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/function_ref.h"
#include "game/model/cards/card_list.h"
#include "game/model/cards/card_record.h"
#include "game/model/modifiers/base_card_modifier.h"

namespace Orvane {
class TypeInfo;
}

namespace Orvane::Solitaire {

class CardModel : public Object, public CardRecord {
 public:
  explicit CardModel(CardRecord record = {}) : CardRecord(std::move(record)) {}
  CardModel(const CardModel&) = delete;
  CardModel& operator=(const CardModel&) = delete;

  bool CameFromStock() const { return externalIdentity >= kFirstStockIdentity; }
  // None for what the card does not have, as on a wild card or a key.
  CardAttributes Attributes() const;

  // False while a moving track holds the card out of play: it is no valid move, and its counters stand still.
  bool Active() const { return active; }
  void SetActive(bool isActive);

  void AddParent(CardModel& newCard);

  // Highest priority first, then in the order of addition.
  const std::vector<BaseCardModifier*>& Modifiers() const { return modifiers; }
  void AddModifier(std::shared_ptr<BaseCardModifier> mod);
  // Calls its OnRemove(), even when it is no longer listed.
  void RemoveModifier(BaseCardModifier& mod);
  // Takes it out of the rules but leaves its overlay, for a queued step to finish the removal.
  void UnlistModifier(BaseCardModifier& mod);
  void RemoveAllModifiers();
  // From the last to the first.
  void RemoveAllModifiers(FunctionRef<bool(const BaseCardModifier&)> predicate);

  // T is a class or an interface. The first modifier that is one, or null.
  template <class T>
  T* GetModifier() const {
    for (BaseCardModifier* mod : modifiers) {
      if (T* found = dynamic_cast<T*>(mod)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetModifiers() const {
    std::vector<T*> all;
    for (BaseCardModifier* mod : modifiers) {
      if (T* found = dynamic_cast<T*>(mod)) all.push_back(found);
    }
    return all;
  }
  // The first of that class or of one of its bases: asked for frost, it also finds a keyless lock.
  BaseCardModifier* GetModifier(const TypeInfo& modifierType) const;
  BaseCardModifier* GetModifierExplicit(const TypeInfo& modifierType) const;

  bool HasRankSuitOnly() const;
  // Whether one of its modifiers says so.
  bool PlayableFromDiscard() const;
  bool BlocksRankAndSuit() const;

  Event<CardModel&> onParentAdded;
  Event<> onModifierAdded;
  Event<> onActiveChanged;

  CardList parents;
  CardList children;
  // Played, cleared or destroyed.
  bool isSolved = false;
  bool isShown = false;
  // Can be touched where it lies, which does not make it a valid move.
  bool isPlayable = false;

 private:
  bool active = true;
  std::vector<BaseCardModifier*> modifiers;
  std::vector<std::shared_ptr<BaseCardModifier>> owned;
};

}  // namespace Orvane::Solitaire
