// Counts every counter down at the end of a play, kind after kind, and queues what the player is to see of it. It stops
// as soon as one of them ends the match. One arbiter serves every match.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class TurnBasedCardModifier;
struct ModelEndOfPlayEvent;

class TurnBasedModifierArbiter : public Object {
 public:
  static void Describe(Type<TurnBasedModifierArbiter>& type);

  explicit TurnBasedModifierArbiter(Handle<Backend::IEventService> events);

  void AddModifier(TurnBasedCardModifier& mod);
  void RemoveModifier(const TurnBasedCardModifier& mod);

 private:
  void OnModelEndOfPlay(const ModelEndOfPlayEvent& event);

  Handle<Backend::IEventService> eventService;
  // In turn order, then in the order of registration.
  std::vector<Handle<TurnBasedCardModifier>> allTurnBasedMods;
};

}  // namespace Orvane::Solitaire
