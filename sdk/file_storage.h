// The backend's files, read as the signed-in user.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/task.h"

namespace Orvane::Sdk {

class IFileStorage {
 public:
  virtual ~IFileStorage() = default;

  // The location is a file's name, "bundles/3fa9", with or without its bucket: "bucket://solitaire/bundles/3fa9".
  // The destination is replaced whole, or not at all. The task may also end canceled.
  virtual Task<> Download(const std::string& location, const std::filesystem::path& destination) = 0;
};

}  // namespace Orvane::Sdk
