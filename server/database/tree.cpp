/*
 * Reads, measures and replaces parts of a JSON tree kept as rows of path and JSON text. The code
 * relies on no leaf lying below another: WriteTree first clears any leaf above its path, then
 * everything at and below it, and only then inserts. ReadTree can therefore answer either from
 * inside one leaf above the path or from the rows at and below it, never from both.
 */
#include "server/database/tree.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Server {
namespace {

struct Leaf {
  Path path;
  Json value;
};

// A statement takes at most this many rows at once, well within what either store allows of parameters.
constexpr std::size_t kRowsPerInsert = 200;

// '0' is the character after '/', so the range holds exactly the descendants.
constexpr const char* kAtOrBelow = "(path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0'))";

// The leaf that the path runs through, if any: one statement, as each costs a round trip on some stores.
std::optional<Leaf> LeafAbove(Sql& sql, const Path& path) {
  if (path.Size() < 2) return std::nullopt;
  std::vector<std::string> above;
  std::string marks;
  // Only true prefixes are asked for: a/b/c binds a and a/b, not itself.
  for (std::size_t size = 1; size < path.Size(); ++size) {
    above.push_back(path.First(size).Text());
    marks += fmt::format("{}?{}", size == 1 ? "" : ", ", size);
  }
  const std::vector<Sql::Value> values(above.begin(), above.end());
  const auto rows = sql.Run(
      fmt::format("SELECT path, value FROM leaves WHERE path IN ({}) ORDER BY length(path) LIMIT 1", marks), values);
  if (rows.empty()) return std::nullopt;
  return Leaf{Path(rows[0].Text(0)), Json::parse(rows[0].Text(1))};
}

// Turns ["x", "y"] into {"0": "x", "1": "y"}, so that a path can name an element.
Json KeyedByIndex(const Json& array) {
  Json object = Json::object();
  for (const auto& element : array.items()) object[element.key()] = element.value();
  return object;
}

Json Descend(Json value, const Path& path) {
  for (const std::string& name : path) value = Json(Member(value.is_array() ? KeyedByIndex(value) : value, name));
  return value;
}

void Erase(Sql& sql, const Path& path) { sql(fmt::format("DELETE FROM leaves WHERE {}", kAtOrBelow), path.Text()); }

// Fills cells with path and value in turn. Nulls and empty objects add nothing, while an array
// stays one leaf, nulls included.
void CollectLeaves(const Path& path, const Json& value, std::vector<std::string>& cells) {
  if (value.is_object()) {
    for (const auto& member : value.items()) CollectLeaves(path / member.key(), member.value(), cells);
  } else if (!value.is_null()) {
    cells.push_back(path.Text());
    cells.push_back(value.dump());
  }
}

void Insert(Sql& sql, const Path& path, const Json& value) {
  std::vector<std::string> cells;
  CollectLeaves(path, value, cells);
  // Counts cells, two to a row: 450 leaves are 900 cells, sent as 200, 200 and 50 rows. Without
  // leaves no statement runs.
  for (std::size_t first = 0; first < cells.size(); first += 2 * kRowsPerInsert) {
    const std::size_t count = std::min(cells.size() - first, 2 * kRowsPerInsert);
    std::string statement = "INSERT INTO leaves (path, value) VALUES ";
    for (std::size_t row = 0; row < count / 2; ++row) statement += row == 0 ? "(?, ?)" : ", (?, ?)";
    const std::vector<Sql::Value> values(cells.begin() + static_cast<std::ptrdiff_t>(first),
                                         cells.begin() + static_cast<std::ptrdiff_t>(first + count));
    sql.Run(statement, values);
  }
}

}  // namespace

Json ReadTree(Sql& sql, const Path& path) {
  if (const auto leaf = LeafAbove(sql, path)) return Descend(leaf->value, path.Without(leaf->path.Size()));

  Json tree;
  for (const Sql::Row& row : sql(fmt::format("SELECT path, value FROM leaves WHERE {}", kAtOrBelow), path.Text())) {
    // A row at the path itself skips the inner loop and becomes the whole tree. Missing objects
    // are made on the way down, so an array that WriteTree split reads back as an object.
    Json* node = &tree;
    for (const std::string& name : Path(row.Text(0)).Without(path.Size())) node = &(*node)[name];
    *node = Json::parse(row.Text(1));
  }
  return tree;
}

std::int64_t StoredBytes(Sql& sql, const Path& path) {
  // SQLite's length counts characters in a text but bytes in a BLOB, hence the casts.
  const char* size = sql.Dialect() == Sql::Kind::SQLite ? "length(CAST(path AS BLOB)) + length(CAST(value AS BLOB))"
                                                        : "octet_length(path) + octet_length(value)";
  return sql(fmt::format("SELECT coalesce(sum({}), 0) FROM leaves WHERE {}", size, kAtOrBelow), path.Text())
      .at(0)
      .Int(0);
}

// Writing 9 at a/list/1 over ["x", "y"] first splits the array into a/list/0 and a/list/1, then
// replaces the second. Nested arrays take one pass of the loop for each level.
void WriteTree(Sql& sql, const Path& path, const Json& value) {
  // A scalar in the way gives place to an object. An array becomes one, so that its other elements are kept.
  while (const auto leaf = LeafAbove(sql, path)) {
    // Nothing can lie below a scalar, so a deletion there must leave the scalar alone.
    if (value.is_null() && !leaf->value.is_array()) return;
    Erase(sql, leaf->path);
    if (leaf->value.is_array()) Insert(sql, leaf->path, KeyedByIndex(leaf->value));
  }
  // Also removes old leaves that the new value lacks; for null, the insert then adds nothing.
  Erase(sql, path);
  Insert(sql, path, value);
}

}  // namespace Orvane::Server
