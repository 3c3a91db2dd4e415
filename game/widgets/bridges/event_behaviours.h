// State behaviours that join an animator to the event bus. In an animator that was not injected they do nothing.
#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"
#include "game/widgets/bridges/game_event_type.h"

namespace Orvane::Solitaire {

class RaiseEvent : public StateBehaviour {
 public:
  static void Describe(Type<RaiseEvent>& type);

  void Raise() const;

  void OnStateEnter(Animator&, const StateInfo&) override;
  void OnStateExit(Animator&, const StateInfo&) override;

 private:
  Handle<Backend::IEventService> eventService;
  GameEventType gameEventType;
  // Otherwise on leaving.
  bool onEnter = false;
};

// Listens only while its state is the current one.
class SetTriggerOnGameEvent : public StateBehaviour {
 public:
  static void Describe(Type<SetTriggerOnGameEvent>& type);

  void SetTrigger();

  void OnStateEnter(Animator& entered, const StateInfo&) override;
  void OnStateExit(Animator&, const StateInfo&) override { StopListening(); }
  void HandleDestroyed() override { StopListening(); }

 private:
  void StopListening();

  Handle<Backend::IEventService> eventService;
  GameEventType gameEventType;
  std::string trigger;
  Handle<Animator> animator;
  std::string state;
};

}  // namespace Orvane::Solitaire
