// Makes modifiers from their keys, through the container. One serves every match.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/model/modifiers/base_card_modifier.h"

namespace Orvane {
class Container;
class TypeInfo;
}  // namespace Orvane

namespace Orvane::Solitaire {

class TurnBasedModifierArbiter;

class CardModifierFactory : public Object {
 public:
  static void Describe(Type<CardModifierFactory>& type);

  // The class with that key, or null.
  static const TypeInfo* FindKind(std::string_view key);

  // The modifier belongs to the card but is not on it yet. An unknown key logs an error and gives null.
  std::shared_ptr<BaseCardModifier> Create(std::string_view key, CardModel& parent);
  std::shared_ptr<BaseCardModifier> CreateFromPlacement(const PlacementModifier& placement, CardModel& parent);

  // Makes the modifier and puts it on the card.
  BaseCardModifier* Place(const PlacementModifier& placement, CardModel& parent);
  template <class Kind>
  Kind& Place(CardModel& parent, PlacementModifier placement = {}) {
    placement.modifierAttributeKey = Kind::kKey;
    return static_cast<Kind&>(*Place(placement, parent));
  }

 private:
  Handle<Container> container;
  // Asked for here so that it exists, and hears the end of a play, before any modifier does. Otherwise a key or bonus
  // card could start the next play first, and a counter would count the very play that uncovered it.
  Handle<TurnBasedModifierArbiter> arbiter;
};

}  // namespace Orvane::Solitaire
