/*
 * Reads, replaces and removes whole files, and makes temporary folders. SaveFile() and
 * RemoveFile() first ask MayWrite(), which draws on one process-wide allowance set by
 * LimitFileWrites(); reading and temporary folders ignore it. A save goes to a draft that takes
 * the file's name only once it is complete.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace Orvane {
namespace {

[[noreturn]] void ThrowLastError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Below zero, no limit.
std::atomic<int> writesLeft = -1;
std::atomic<bool> stopped = false;

bool MayWrite() {
  int left = writesLeft.load();
  // A failed exchange reloads `left`, so two threads cannot take the same write. With a limit of
  // 1, the first call leaves 0 and passes; the second finds 0, sets `stopped` and is refused.
  while (left > 0 && !writesLeft.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) stopped = true;
  return left != 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
  return contents;
}

void SaveFile(const std::filesystem::path& file, std::string_view contents) {
  if (!MayWrite()) return;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::string draft = file.string() + ".XXXXXX";
  // mkstemp() fills in the X's and creates the draft for the owner alone. It lies in the same
  // folder because a rename cannot cross file systems.
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(fdopen(mkstemp(draft.data()), "wb"), std::fclose);
  // The order matters: the data must be on the disk before the rename, or a crash could leave the
  // new name on an incomplete file. Empty contents skip fwrite(), which would return 0 and look
  // like a failure.
  const bool saved = stream &&
                     (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1) &&
                     std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
                     std::rename(draft.c_str(), file.c_str()) == 0;
  if (saved) return;
  // std::remove() may change errno, which has to name the first failure.
  const int cause = errno;
  std::remove(draft.c_str());
  errno = cause;
  ThrowLastError("Cannot save " + file.string());
}

void RemoveFile(const std::filesystem::path& file) {
  if (MayWrite()) std::filesystem::remove(file);
}

void LimitFileWrites(std::optional<int> left) {
  stopped = false;
  // A negative limit becomes 0, as below zero would mean no limit.
  writesLeft = left ? std::max(*left, 0) : -1;
}

bool FileWritesStopped() { return stopped; }

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "solitaire-XXXXXX";
  if (!mkdtemp(name.data())) ThrowLastError("Cannot make a temporary folder");
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all() reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Orvane
