/*
 * Looks up a file by the SHA-256 of its input plus the extension, and renders it on a miss.
 */
#include "tools/content_build/render_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/digest.h"

namespace Orvane::ContentBuild {

RenderCache::RenderCache(std::filesystem::path cacheFolder) : folder(std::move(cacheFolder)) {
  std::filesystem::create_directories(folder);
}

std::filesystem::path RenderCache::Get(std::string_view input, std::string_view extension,
                                       FunctionRef<void(const std::filesystem::path&)> render) {
  std::filesystem::path file = folder / (ToHex(Sha256(input)) += extension);
  if (std::filesystem::exists(file)) return file;

  // Process id and count keep this name apart from those of other threads and processes, and the
  // rename puts a finished file in place in one step.
  const std::filesystem::path unfinished = folder / fmt::format("unfinished-{}-{}", getpid(), renderCount++);
  try {
    render(unfinished);
  } catch (...) {
    std::filesystem::remove(unfinished);
    throw;
  }
  std::filesystem::rename(unfinished, file);
  return file;
}

}  // namespace Orvane::ContentBuild
