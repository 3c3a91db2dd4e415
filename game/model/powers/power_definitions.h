// The two sorts of power.
#pragma once

#include "engine/core/types/type_name.h"
#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/powers/abstract_base_power_definition.h"

namespace Orvane::Solitaire {

// Strips modifiers from an uncovered card. It is offered for cards that carry exactly one of the named classes, and
// leaves the undo history alone.
class RemoveModifierPowerDefinition : public AbstractBasePowerDefinition {
 public:
  static void Describe(Type<RemoveModifierPowerDefinition>& type);
  void CheckContent() const override;

  void UsePower(CardModel& card) override;

  std::vector<TypeName<BaseCardModifier>> affectedMods;

 protected:
  CardList FindRelevantCards(const CardList& shownCards) const override;

 private:
  // Without the names that lead nowhere.
  std::vector<const TypeInfo*> ModifierTypes() const;
};

// Clears a locked card whose key is not face up. Its affectedMods names LockCardModifier.
class RemoveKeyedLockPowerDefinition : public RemoveModifierPowerDefinition {
 public:
  static void Describe(Type<RemoveKeyedLockPowerDefinition>& type);

  void UsePower(CardModel& card) override;

 private:
  CardList FindRelevantCards(const CardList& shownCards) const override;
};

}  // namespace Orvane::Solitaire
