/*
 * Finds the shown cards that a removal power can be used on and carries out the removal. The
 * general power strips the listed classes of modifier from a card, while the keyed-lock power
 * clears the card itself and then checks for the end of the match. Both choose by affectedMods,
 * but the second leaves out locks that a shown key can open.
 */
#include "game/model/powers/power_definitions.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/serialization.h"
#include "game/model/events/power_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/kinds/key_and_lock.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RemoveModifierPowerDefinition);
void RemoveModifierPowerDefinition::Describe(Type<RemoveModifierPowerDefinition>& type) {
  type.Base<AbstractBasePowerDefinition>().Field("affectedMods", &RemoveModifierPowerDefinition::affectedMods);
}

void RemoveModifierPowerDefinition::CheckContent() const {
  AbstractBasePowerDefinition::CheckContent();
  if (ModifierTypes().empty()) throw DataError("a power needs at least one class of modifier in affectedMods");
}

void RemoveModifierPowerDefinition::UsePower(CardModel& card) {
  // Goes through the whole list, so a card with several of the classes loses them all in one use.
  for (const TypeInfo* type : ModifierTypes()) {
    if (BaseCardModifier* mod = card.GetModifier(*type)) card.RemoveModifier(*mod);
  }
}

CardList RemoveModifierPowerDefinition::FindRelevantCards(const CardList& shownCards) const {
  CardList relevant;
  for (const TypeInfo* type : ModifierTypes()) {
    for (CardModel* card : shownCards) {
      // A card that carries two of the listed classes is entered twice.
      if (card->GetModifierExplicit(*type)) relevant.push_back(card);
    }
  }
  return relevant;
}

std::vector<const TypeInfo*> RemoveModifierPowerDefinition::ModifierTypes() const {
  std::vector<const TypeInfo*> types;
  for (const auto& name : affectedMods) {
    // A name that finds no class is passed over, and CheckContent() objects only when none is
    // left.
    if (const TypeInfo* type = name.Find()) types.push_back(type);
  }
  return types;
}

ORVANE_TYPE(RemoveKeyedLockPowerDefinition);
void RemoveKeyedLockPowerDefinition::Describe(Type<RemoveKeyedLockPowerDefinition>& type) {
  type.Base<RemoveModifierPowerDefinition>();
}

void RemoveKeyedLockPowerDefinition::UsePower(CardModel& card) {
  currentMatch->ClearCard(card);
  if (auto* lock = card.GetModifier<LockCardModifier>()) lock->RemoveSelf();
  currentMatch->CompleteIfCleared();
  if (currentMatch->MatchComplete()) eventService->Raise(TableClearedByPowerEvent());
}

CardList RemoveKeyedLockPowerDefinition::FindRelevantCards(const CardList& shownCards) const {
  CardList relevant = RemoveModifierPowerDefinition::FindRelevantCards(shownCards);
  for (const CardModel* card : shownCards) {
    const auto* key = card->GetModifier<KeyCardModifier>();
    // A shown key of identity 2 strikes out the lock of identity 2. The search runs over what is
    // still relevant, so a second such key strikes out the next lock of that identity, if there is
    // one.
    if (const LockCardModifier* lock = key ? key->FindLock(relevant) : nullptr) std::erase(relevant, &lock->Card());
  }
  return relevant;
}

}  // namespace Orvane::Solitaire
