// The JSON tree as SQL rows, one for each leaf: a number, text, boolean or whole array under its full path. Objects
// exist only through their leaves, so an emptied one vanishes, and a write costs no more in a large record.
#pragma once

#include <cstdint>

#include "server/common/json.h"
#include "server/database/path.h"
#include "server/database/sql.h"

namespace Orvane::Server {

// Null when there is nothing at the path.
Json ReadTree(Sql& sql, const Path& path);

// What the leaves at and below the path take up, their paths included.
std::int64_t StoredBytes(Sql& sql, const Path& path);

// Replaces what is at the path; null deletes it. Throws a Refusal for a bad key, possibly with part of it written.
void WriteTree(Sql& sql, const Path& path, const Json& value);

}  // namespace Orvane::Server
