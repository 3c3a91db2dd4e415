/*
 * Turns a modifier key into a live modifier through a table of the annotated kinds, and readies it
 * in layers. Create makes the object and attaches it to its card, CreateFromPlacement then feeds
 * it the placement, and Place finally puts it on the card.
 */
#include "game/model/modifiers/card_modifier_factory.h"

#include <unordered_map>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "game/model/cards/card_model.h"
#include "game/model/modifiers/counters/turn_based_modifier_arbiter.h"

namespace Orvane::Solitaire {
namespace {

struct KnownKind {
  const TypeInfo* type;
  CardModifierAttribute attribute;
};

const KnownKind* LookUp(std::string_view key) {
  // Built on the first call and not changed afterwards, so the pointers handed out stay valid. A
  // concrete class without the attribute is left out, and if two share a key, the one listed later
  // replaces the other.
  static const auto kinds = [] {
    std::unordered_map<std::string_view, KnownKind> found;
    for (const TypeInfo* type : TypeInfo::Concrete(typeid(BaseCardModifier))) {
      const auto attributes = type->Attachments<CardModifierAttribute>();
      if (!attributes.empty()) found[attributes.front()->name] = {type, *attributes.front()};
    }
    return found;
  }();
  const auto kind = kinds.find(key);
  return kind != kinds.end() ? &kind->second : nullptr;
}

}  // namespace

ORVANE_TYPE(CardModifierFactory);
void CardModifierFactory::Describe(Type<CardModifierFactory>& type) {
  type.Inject(&CardModifierFactory::container).Inject(&CardModifierFactory::arbiter);
}

const TypeInfo* CardModifierFactory::FindKind(std::string_view key) {
  const KnownKind* kind = LookUp(key);
  return kind ? kind->type : nullptr;
}

std::shared_ptr<BaseCardModifier> CardModifierFactory::Create(std::string_view key, CardModel& parent) {
  const KnownKind* kind = LookUp(key);
  if (!kind) {
    Log::Error("AttributeDrivenFactory cannot find type for key {}.", key);
    return nullptr;
  }
  const std::shared_ptr<void> made = container->Create(*kind->type);
  // Shares ownership with made but points at the base part, whose address can differ from that of
  // the whole object when a kind has several bases.
  std::shared_ptr<BaseCardModifier> mod(made, Instance{made.get(), kind->type}.As<BaseCardModifier>());
  mod->kind = kind->attribute;
  mod->parentModel = &parent;
  // Needs the parent set above. It runs before the placement is read, so a counter is still at
  // zero here.
  mod->OnAttached();
  return mod;
}

std::shared_ptr<BaseCardModifier> CardModifierFactory::CreateFromPlacement(const PlacementModifier& placement,
                                                                           CardModel& parent) {
  auto mod = Create(placement.modifierAttributeKey, parent);
  if (mod) mod->ReadPlacementModifier(placement);
  return mod;
}

BaseCardModifier* CardModifierFactory::Place(const PlacementModifier& placement, CardModel& parent) {
  const auto mod = CreateFromPlacement(placement, parent);
  if (mod) parent.AddModifier(mod);
  return mod.get();
}

}  // namespace Orvane::Solitaire
