// Shows one kind of placement. Handlers are assets, listed in the placements service's configuration; the service
// works with injected copies of them.
#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace Orvane::Backend {

class IPlacementHandler {
 public:
  virtual ~IPlacementHandler() = default;

  // What the server's placements call it.
  virtual const std::string& Name() const = 0;
  // Shows a popup, or decides not to, and then calls the continuation, now or later: every later placement waits for
  // that. `data` is the placement's own, always an object, and lasts only for this call.
  virtual void Invoke(const Json& data, Callback<> continuation) = 0;
};

class AbstractPlacementHandler : public Asset, public IPlacementHandler {
 public:
  static void Describe(Type<AbstractPlacementHandler>& type);

  const std::string& Name() const override { return AssetName(); }
};

// Marks an Object whose described properties the conditions of placements may read, under its class's name:
// `PlayerData.Coins >= 100`. It has to be bound under this interface.
class IPlacementDataSource {
 public:
  virtual ~IPlacementDataSource() = default;
};

}  // namespace Orvane::Backend
