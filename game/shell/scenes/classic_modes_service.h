// Remembers which classic game the player chose, for its scene and its result.
#pragma once

#include <string>

#include "backend/foundation/service/service_config.h"
#include "game/shell/config/classic_modes_config.h"

namespace Orvane::Solitaire {

class IClassicModesService {
 public:
  virtual ~IClassicModesService() = default;

  // Null until one is selected.
  virtual const ClassicModesConfig::Mode* Mode() const = 0;
  // Throws std::out_of_range for an id that no mode has.
  virtual void SelectMode(const std::string& id) = 0;
};

class ClassicModesService final : public Object, public IClassicModesService {
 public:
  static void Describe(Type<ClassicModesService>& type);

  const ClassicModesConfig::Mode* Mode() const override { return mode; }
  void SelectMode(const std::string& id) override;

 private:
  Handle<ClassicModesConfig> config;
  const ClassicModesConfig::Mode* mode = nullptr;
};

class ClassicModesServiceConfig final
    : public Backend::RemoteBackendServiceConfig<ClassicModesServiceConfig, ClassicModesService> {};

}  // namespace Orvane::Solitaire
