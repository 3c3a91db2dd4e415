// Passes the application's pause and quit on to services, which are not components.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace Orvane::Backend {

class IEngineEventNotifier {
 public:
  virtual ~IEngineEventNotifier() = default;

  // True on going to the background, false on coming back.
  Event<bool> applicationPause;
  // Both lists are emptied after it.
  Event<> applicationQuit;
};

class EngineEventNotifier final : public Component, public IEngineEventNotifier {
 public:
  static void Describe(Type<EngineEventNotifier>& type);

 private:
  void HandleApplicationPause(bool paused) override { applicationPause(paused); }
  void HandleApplicationQuit() override;
};

}  // namespace Orvane::Backend
