/*
 * Measures and hashes files; a failed size query comes back as a number, while a failed read is
 * thrown.
 */
#include "backend/foundation/utility/platform.h"

#include "engine/core/digest.h"
#include "engine/core/files.h"

namespace Orvane::Backend::FileUtility {

std::int64_t GetSize(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // Any error gives 0, not just a missing file, so 0 may also mean an empty file.
  return error ? 0 : static_cast<std::int64_t>(size);
}

std::string ComputeChecksum(const std::filesystem::path& file) {
  if (const auto contents = ReadFile(file)) return ToHex(Sha256(*contents));
  // Asked only once the read has failed, to tell a missing file from an unreadable one.
  const auto reason = std::filesystem::exists(file) ? std::errc::io_error : std::errc::no_such_file_or_directory;
  throw std::filesystem::filesystem_error("Cannot read the file", file, std::make_error_code(reason));
}

}  // namespace Orvane::Backend::FileUtility
