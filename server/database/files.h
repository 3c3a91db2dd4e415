// File storage. Files are rows of the database, and bundles on disk are found by their content, so a name from a
// request never becomes a path on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/database/database.h"

namespace Orvane::Server {

// Throws a Refusal, and stores nothing, when the files would take more than `quota` bytes in all.
void StoreFile(Transaction& data, const Path& name, std::string_view bytes, std::int64_t quota);
std::optional<std::string> FindStoredFile(Transaction& data, const Path& name);

// The bytes of the file in or below the folder that has this SHA-256. A missing folder holds nothing.
std::optional<std::string> FindBundle(const std::filesystem::path& folder, const std::string& checksum);

}  // namespace Orvane::Server
