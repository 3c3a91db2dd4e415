// Components with which content raises game events and answers them.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/widgets/bridges/game_event_type.h"

namespace Orvane::Solitaire {

class DispatchEvent : public Backend::OVBehaviour {
 public:
  static void Describe(Type<DispatchEvent>& type);

  void Dispatch() { gameEventType.Raise(*eventService); }

  GameEventType gameEventType;
};

// Listens from its start on.
class InvokeEngineEventOnGameEvent : public Backend::OVBehaviour {
 public:
  static void Describe(Type<InvokeEngineEventOnGameEvent>& type);

  GameEventType gameEventType;
  CallList<> engineEvent;

 protected:
  void HandleStarted() override;
};

// Listens from its creation on, so to switch its object on, that object must have been active once.
class SetActiveOnEvent : public Backend::OVBehaviour {
 public:
  static void Describe(Type<SetActiveOnEvent>& type);

  GameEventType gameEventType;
  bool active = false;

 protected:
  void HandleCreated() override;
};

}  // namespace Orvane::Solitaire
