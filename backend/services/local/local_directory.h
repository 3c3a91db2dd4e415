// The two folders that the game keeps files in, bound under the ids kPersistentDirectory and kStreamingDirectory.
// Paths are relative to the folder and are trusted: check a name that came from outside before passing it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Orvane::Backend {

// Writable, and kept between runs.
inline constexpr const char* kPersistentDirectory = "persistent";
// Read-only; it comes with the program.
inline constexpr const char* kStreamingDirectory = "streaming";

class ILocalDirectory {
 public:
  virtual ~ILocalDirectory() = default;

  virtual bool Exists(const std::filesystem::path& relativePath) const = 0;
  virtual std::filesystem::path GetAbsolutePath(const std::filesystem::path& relativePath) const = 0;
  // Throws std::runtime_error when the file is missing or unreadable.
  virtual std::string ReadAllText(const std::filesystem::path& relativePath) const = 0;
  // Makes the folders on the way. A crash leaves the old contents or the new, never a mix. Throws std::system_error.
  virtual void WriteAllText(const std::filesystem::path& relativePath, std::string_view text) = 0;
  // The bare names of a folder's files, sorted; none when there is no such folder.
  virtual std::vector<std::string> GetFiles(const std::filesystem::path& relativePath) const = 0;
  // A missing file is fine.
  virtual void Delete(const std::filesystem::path& relativePath) = 0;
};

class LocalDirectory : public Object, public ILocalDirectory {
 public:
  explicit LocalDirectory(std::filesystem::path basePath) : basePath(std::move(basePath)) {}

  bool Exists(const std::filesystem::path& relativePath) const override;
  std::filesystem::path GetAbsolutePath(const std::filesystem::path& relativePath) const override;
  std::string ReadAllText(const std::filesystem::path& relativePath) const override;
  void WriteAllText(const std::filesystem::path& relativePath, std::string_view text) override;
  std::vector<std::string> GetFiles(const std::filesystem::path& relativePath) const override;
  void Delete(const std::filesystem::path& relativePath) override;

 private:
  std::filesystem::path basePath;
};

// Changing anything in it throws std::logic_error.
class StreamingDirectory final : public LocalDirectory {
 public:
  using LocalDirectory::LocalDirectory;

  void WriteAllText(const std::filesystem::path& relativePath, std::string_view text) override;
  void Delete(const std::filesystem::path& relativePath) override;
};

}  // namespace Orvane::Backend
