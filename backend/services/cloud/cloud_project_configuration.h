// Describes the cloud project. Its address is not here: whoever starts the game tells the SDK; see Sdk::Settings.
#pragma once

#include <string>

#include "engine/core/asset.h"

namespace Orvane::Backend {

class CloudProjectConfiguration final : public Asset {
 public:
  static void Describe(Type<CloudProjectConfiguration>& type);

  const std::string& ProjectID() const { return projectID; }

 private:
  std::string projectID;
};

}  // namespace Orvane::Backend
