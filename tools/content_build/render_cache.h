// Pictures and sounds that were rendered before, filed under a digest of what they were rendered from. Any number of
// threads and builds may share the folder, and it may be deleted between builds.
#pragma once

#include <atomic>
#include <filesystem>
#include <string_view>

#include "engine/core/function_ref.h"

namespace Orvane::ContentBuild {

class RenderCache {
 public:
  explicit RenderCache(std::filesystem::path folder);

  // The file for that input. When there is none yet, `render` writes it to the path that it is given, or throws.
  std::filesystem::path Get(std::string_view input, std::string_view extension,
                            FunctionRef<void(const std::filesystem::path&)> render);
  int RenderCount() const { return renderCount; }

 private:
  std::filesystem::path folder;
  std::atomic<int> renderCount = 0;
};

}  // namespace Orvane::ContentBuild
