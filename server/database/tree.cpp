#include "server/database/tree.h"

#include <nlohmann/json.hpp>

#include "server/database/sql.h"

namespace Orvane::Server {
namespace {

struct Leaf {
  Path path;
  Json value;
};

// The leaf that the path runs through, if any.
std::optional<Leaf> LeafAbove(SQLite::Database& sql, const Path& path) {
  SQLite::Statement row(sql, "SELECT value FROM leaves WHERE path = ?");
  for (std::size_t size = 1; size < path.Size(); ++size) {
    Path above = path.First(size);
    row.reset();
    row.bind(1, above.Text());
    if (row.executeStep()) return Leaf{std::move(above), Json::parse(row.getColumn(0).getString())};
  }
  return std::nullopt;
}

Json KeyedByIndex(const Json& array) {
  Json object = Json::object();
  for (const auto& element : array.items()) object[element.key()] = element.value();
  return object;
}

Json Descend(Json value, const Path& path) {
  for (const std::string& name : path) value = Json(Member(value.is_array() ? KeyedByIndex(value) : value, name));
  return value;
}

// '0' is the character after '/', so the range holds exactly the descendants.
void Erase(SQLite::Database& sql, const Path& path) {
  Execute(sql, "DELETE FROM leaves WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')", path.Text());
}

void Insert(SQLite::Database& sql, const Path& path, const Json& value) {
  if (value.is_object()) {
    for (const auto& member : value.items()) Insert(sql, path / member.key(), member.value());
  } else if (!value.is_null()) {
    Execute(sql, "INSERT INTO leaves VALUES (?, ?)", path.Text(), value.dump());
  }
}

}  // namespace

Json ReadTree(SQLite::Database& sql, const Path& path) {
  if (const auto leaf = LeafAbove(sql, path)) return Descend(leaf->value, path.Without(leaf->path.Size()));

  Json tree;
  auto rows = Query(sql, "SELECT path, value FROM leaves WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')",
                    path.Text());
  while (rows.executeStep()) {
    Json* node = &tree;
    for (const std::string& name : Path(rows.getColumn(0).getText()).Without(path.Size())) node = &(*node)[name];
    *node = Json::parse(rows.getColumn(1).getString());
  }
  return tree;
}

std::int64_t StoredBytes(SQLite::Database& sql, const Path& path) {
  auto total = Query(sql,
                     "SELECT coalesce(sum(length(CAST(path AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM leaves "
                     "WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')",
                     path.Text());
  total.executeStep();
  return total.getColumn(0).getInt64();
}

void WriteTree(SQLite::Database& sql, const Path& path, const Json& value) {
  // A scalar in the way gives place to an object. An array becomes one, so that its other elements are kept.
  while (const auto leaf = LeafAbove(sql, path)) {
    if (value.is_null() && !leaf->value.is_array()) return;
    Erase(sql, leaf->path);
    if (leaf->value.is_array()) Insert(sql, leaf->path, KeyedByIndex(leaf->value));
  }
  Erase(sql, path);
  Insert(sql, path, value);
}

}  // namespace Orvane::Server
