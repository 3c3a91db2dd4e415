// Components that arrange their object once, when it comes to life.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/types/enum.h"

namespace Orvane::Solitaire {

class SetParentOnStart : public Component {
 public:
  static void Describe(Type<SetParentOnStart>& type);

 protected:
  void HandleStarted() override;

 private:
  Handle<SceneObject> parent;
  // Used when `parent` is not set.
  std::string findParentName;
  bool maintainWorldPos = false;
};

// Leaves exactly one child active.
class ActivateRandomChild : public Backend::OVBehaviour {
 protected:
  void HandleStarted() override;
};

// Removes its object unless `platform` lists the one that the game runs as.
class PlatformFilter : public Component {
 public:
  enum class Platform { Android = 1, Amazon = 2, Apple = 4, SocialNetwork = 8, Editor = 16 };
  enum class Behavior { Disable, Destroy };

  // The same one that the backend knows the game by.
  static constexpr Platform kRunningPlatform = Platform::Android;

  static void Describe(Type<PlatformFilter>& type);

  void Perform();

 protected:
  void HandleEnabled() override;

 private:
  Platform platform{};
  Behavior behavior = Behavior::Disable;
};
ORVANE_ENUM(PlatformFilter::Platform, Android, Amazon, Apple, SocialNetwork, Editor)
ORVANE_ENUM(PlatformFilter::Behavior, Disable, Destroy)

}  // namespace Orvane::Solitaire
