/*
 * Keeps uploaded files as rows under their path's text, within a quota on their total size, and
 * looks up bundles on disk by hashing what they hold.
 */
#include "server/database/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/common/crypto.h"
#include "server/common/refusal.h"

namespace Orvane::Server {

namespace fs = std::filesystem;

void StoreFile(Transaction& data, const Path& name, std::string_view bytes, std::int64_t quota) {
  // The file being replaced is left out, as its bytes give way to the new ones. With a quota of
  // 100 and 90 stored, 40 of them under this name, up to 50 new bytes fit.
  const std::int64_t others =
      data.Sql()("SELECT coalesce(sum(length(bytes)), 0) FROM files WHERE name != ?", name.Text()).at(0).Int(0);
  if (others + std::ssize(bytes) > quota) {
    throw Refusal(413, "too-large", "There is no room for more files in storage.");
  }
  data.Sql()("INSERT INTO files (name, bytes) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET bytes = excluded.bytes",
             name.Text(), Bytes{bytes});
}

std::optional<std::string> FindStoredFile(Transaction& data, const Path& name) {
  auto rows = data.Sql()("SELECT bytes FROM files WHERE name = ?", name.Text());
  if (rows.empty()) return std::nullopt;
  return std::move(rows[0].cells.at(0));
}

std::optional<std::string> FindBundle(const fs::path& folder, const std::string& checksum) {
  std::vector<fs::path> files;
  std::error_code missing;
  // Given the error code, the iterator starts at its end for a missing folder instead of throwing.
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Bundles are usually named after their checksum, which spares reading the others.
  std::ranges::partition(files, [&](const fs::path& file) { return file.stem() == checksum; });
  for (const fs::path& file : files) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    // The name only decides the order of reading; a file named after the checksum with other
    // content is passed over. The comparison is of text, so the checksum must be spelled as Sha256
    // spells it.
    if (Sha256(bytes.view()) == checksum) return std::move(bytes).str();
  }
  return std::nullopt;
}

}  // namespace Orvane::Server
