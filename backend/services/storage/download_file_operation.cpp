/*
 * Downloads to a neighbouring ".download" file, has Verify() compare its size and checksum, and
 * renames it to the final path. A faulted download or a failed check leads to the next attempt,
 * while a cancellation ends the loop at once. When no attempt succeeds, both paths are cleared
 * before the operation ends as canceled or failed.
 */
#include "backend/services/storage/download_file_operation.h"

#include <fmt/core.h>

#include "backend/foundation/utility/platform.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

namespace fs = std::filesystem;

void DownloadFileOperation::Describe(Type<DownloadFileOperation>& type) {
  type.Inject(&DownloadFileOperation::storage);
}

DownloadFileOperation::DownloadFileOperation(std::string location, fs::path localPath, std::int64_t expectedSize,
                                             std::string expectedChecksum)
    : location(std::move(location)),
      localPath(std::move(localPath)),
      expectedSize(expectedSize),
      expectedChecksum(std::move(expectedChecksum)) {}

Routine DownloadFileOperation::Run() {
  const fs::path partial = localPath.string() + ".download";
  bool canceled = false;
  while (attempts < kMaxAttempts && !canceled) {
    ++attempts;
    const Task<> download = storage->Download(location, partial);
    co_yield Await(download);
    canceled = download.IsCanceled();
    if (canceled) {
      Log::Error("Download canceled: {0} (attempt {1})", localPath.string(), attempts);
    } else if (download.IsFaulted()) {
      Log::Error("Failed while downloading file: {0} (attempt {1})", localPath.string(), attempts);
    } else if (Verify(partial)) {
      // Until here an older file at the final path is untouched; the rename replaces it.
      fs::rename(partial, localPath);
      co_return Complete();
    }
  }

  std::error_code ignored;
  // With an error code these calls do not throw, so a file that cannot be removed does not keep
  // the operation from reporting its end.
  fs::remove(partial, ignored);
  fs::remove(localPath, ignored);
  canceled ? Cancel() : Fail(fmt::format("Unable to download and verify file: {0}", localPath.string()));
}

bool DownloadFileOperation::Verify(const fs::path& file) const {
  // Comes first, so that a file of the wrong length is rejected without computing a checksum.
  if (const std::int64_t size = FileUtility::GetSize(file); expectedSize != 0 && size != expectedSize) {
    Log::Error("Size mismatch in downloaded file: {0} (attempt {1}); expected={2}, actual={3}", localPath.string(),
               attempts, expectedSize, size);
    return false;
  }
  if (expectedChecksum.empty()) return true;
  const std::string checksum = FileUtility::ComputeChecksum(file);
  // An exact comparison: the expected text must match the notation of ComputeChecksum(), letter
  // case included.
  if (checksum == expectedChecksum) return true;
  Log::Error("Checksum mismatch in downloaded file: {0} (attempt {1}); expected={2}, actual={3}", localPath.string(),
             attempts, expectedChecksum, checksum);
  return false;
}

}  // namespace Orvane::Backend
