// A reminder that the device shows while the game is closed.
#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Orvane::Backend {

class LocalNotification final : public Asset {
 public:
  static void Describe(Type<LocalNotification>& type);

  // Scheduling one replaces any other with the same key.
  std::string key;
  std::string title;
  std::string body;
  // For a device that lets the game choose; ours plays its own.
  std::string soundName;
  Color color{0, 0.6f, 1, 1};
};

}  // namespace Orvane::Backend
