// Whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes beside the file and renames, so that a crash leaves the old contents or the new, never a mix. Makes the
// folders on the way; only the owner can read the result. Throws std::system_error.
void SaveFile(const std::filesystem::path& file, std::string_view contents);

// Removes the file if it is there. Throws std::system_error.
void RemoveFile(const std::filesystem::path& file);

// For tests of a crash between two writes. After so many more, SaveFile() and RemoveFile() do nothing, without a word,
// as if the process had died at that moment; FileWritesStopped() then tells so. None lifts the limit.
void LimitFileWrites(std::optional<int> writesLeft);
bool FileWritesStopped();

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace Orvane
