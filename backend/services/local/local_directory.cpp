#include "backend/services/local/local_directory.h"

#include <algorithm>

#include "engine/core/files.h"

namespace Orvane::Backend {

namespace fs = std::filesystem;

bool LocalDirectory::Exists(const fs::path& relativePath) const {
  std::error_code unreachable;
  return fs::is_regular_file(GetAbsolutePath(relativePath), unreachable);
}

fs::path LocalDirectory::GetAbsolutePath(const fs::path& relativePath) const { return basePath / relativePath; }

std::string LocalDirectory::ReadAllText(const fs::path& relativePath) const {
  const fs::path file = GetAbsolutePath(relativePath);
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*text);
}

void LocalDirectory::WriteAllText(const fs::path& relativePath, std::string_view text) {
  SaveFile(GetAbsolutePath(relativePath), text);
}

std::vector<std::string> LocalDirectory::GetFiles(const fs::path& relativePath) const {
  std::vector<std::string> names;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(GetAbsolutePath(relativePath), missing)) {
    if (entry.is_regular_file(missing)) names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

void LocalDirectory::Delete(const fs::path& relativePath) {
  if (Exists(relativePath)) RemoveFile(GetAbsolutePath(relativePath));
}

void StreamingDirectory::WriteAllText(const fs::path& relativePath, std::string_view) {
  throw std::logic_error("Cannot write the packaged file " + relativePath.string());
}

void StreamingDirectory::Delete(const fs::path& relativePath) {
  throw std::logic_error("Cannot delete the packaged file " + relativePath.string());
}

}  // namespace Orvane::Backend
