#include "server/database/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/common/crypto.h"
#include "server/common/refusal.h"
#include "server/database/sql.h"

namespace Orvane::Server {

namespace fs = std::filesystem;

void StoreFile(Transaction& data, const Path& name, std::string_view bytes, std::int64_t quota) {
  auto others = Query(data.Sql(), "SELECT coalesce(sum(length(bytes)), 0) FROM files WHERE name != ?", name.Text());
  others.executeStep();
  if (others.getColumn(0).getInt64() + std::ssize(bytes) > quota) {
    throw Refusal(413, "too-large", "There is no room for more files in storage.");
  }
  Execute(data.Sql(), "INSERT OR REPLACE INTO files VALUES (?, CAST(? AS BLOB))", name.Text(), std::string(bytes));
}

std::optional<std::string> FindStoredFile(Transaction& data, const Path& name) {
  auto row = Query(data.Sql(), "SELECT bytes FROM files WHERE name = ?", name.Text());
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

std::optional<std::string> FindBundle(const fs::path& folder, const std::string& checksum) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Bundles are usually named after their checksum, which spares reading the others.
  std::ranges::partition(files, [&](const fs::path& file) { return file.stem() == checksum; });
  for (const fs::path& file : files) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    if (Sha256(bytes.view()) == checksum) return std::move(bytes).str();
  }
  return std::nullopt;
}

}  // namespace Orvane::Server
