/*
 * Keeps a card's modifiers in a list sorted by priority and answers questions about the card by
 * scanning that list. A second list, of owners, only grows, so a modifier that has left the first
 * stays alive for whoever still points to it.
 */
#include "game/model/cards/card_model.h"

#include "engine/core/types/type.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CardRecord);
void CardRecord::Describe(Type<CardRecord>& type) {
  type.Field("externalIdentity", &CardRecord::externalIdentity)
      .Field("parentIdentities", &CardRecord::parentIdentities)
      .Field("childrenIdentities", &CardRecord::childrenIdentities);
}

CardAttributes CardModel::Attributes() const {
  const auto* suit = GetModifier<SuitCardModifier>();
  const auto* rank = GetModifier<RankCardModifier>();
  return {suit ? suit->Suit() : CardSuit::None, rank ? rank->Rank() : CardRank::None};
}

void CardModel::SetActive(bool isActive) {
  // The new value is stored before the event is raised, and setting the same value again raises
  // nothing.
  if (std::exchange(active, isActive) != isActive) onActiveChanged();
}

// Writes only this side of the link: the new card's own children list and the stored identities
// are left as they are.
void CardModel::AddParent(CardModel& newCard) {
  parents.push_back(&newCard);
  onParentAdded(newCard);
}

void CardModel::AddModifier(std::shared_ptr<BaseCardModifier> mod) {
  // Stops at the first strictly lower priority, so equals keep their order of arrival. With 5, 3,
  // 1 listed, another 3 goes in between the 3 and the 1.
  const auto firstLower = std::ranges::find_if(
      modifiers, [&](const BaseCardModifier* listed) { return listed->Kind().priority < mod->Kind().priority; });
  // Has to come before the move below, which leaves mod empty.
  modifiers.insert(firstLower, mod.get());
  owned.push_back(std::move(mod));
  onModifierAdded();
}

void CardModel::RemoveModifier(BaseCardModifier& mod) {
  mod.OnRemove();
  UnlistModifier(mod);
}

void CardModel::UnlistModifier(BaseCardModifier& mod) { std::erase(modifiers, &mod); }

void CardModel::RemoveAllModifiers() {
  while (!modifiers.empty()) RemoveModifier(*modifiers.front());
}

void CardModel::RemoveAllModifiers(FunctionRef<bool(const BaseCardModifier&)> predicate) {
  // Walks a reversed copy, since each removal changes the list and would invalidate its iterators.
  // A modifier that another's OnRemove() has unlisted meanwhile is still visited.
  for (BaseCardModifier* mod : std::vector(modifiers.rbegin(), modifiers.rend())) {
    if (predicate(*mod)) RemoveModifier(*mod);
  }
}

BaseCardModifier* CardModel::GetModifier(const TypeInfo& modifierType) const {
  for (BaseCardModifier* mod : modifiers) {
    if (modifierType.Is(typeid(*mod))) return mod;
  }
  return nullptr;
}

BaseCardModifier* CardModel::GetModifierExplicit(const TypeInfo& modifierType) const {
  for (BaseCardModifier* mod : modifiers) {
    if (modifierType.Id() == typeid(*mod)) return mod;
  }
  return nullptr;
}

// A third modifier of any kind makes this false, and so does a missing rank or suit.
bool CardModel::HasRankSuitOnly() const {
  return modifiers.size() == 2 && GetModifier<RankCardModifier>() && GetModifier<SuitCardModifier>();
}

bool CardModel::PlayableFromDiscard() const {
  return std::ranges::any_of(modifiers, &BaseCardModifier::PlayableFromDiscard);
}

bool CardModel::BlocksRankAndSuit() const {
  return std::ranges::any_of(modifiers, &BaseCardModifier::BlocksRankAndSuit);
}

}  // namespace Orvane::Solitaire
