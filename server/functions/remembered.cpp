/*
 * Trims one player's rows in a table with two deletes, the first by age and rank together, the
 * second by rank alone.
 */
#include "server/functions/remembered.h"

#include <fmt/format.h>

namespace Orvane::Server {
namespace {

constexpr std::int64_t kSecondsKept = 90 * 24 * 60 * 60;
constexpr int kLatestKept = 32;
constexpr int kMostKept = 10'000;

}  // namespace

void ForgetOldRows(Sql& sql, std::string_view table, const std::string& uid, std::int64_t now) {
  // SQLite numbers its rows by itself; the other store has a column for it.
  const std::string_view order = sql.Dialect() == Sql::Kind::SQLite ? "rowid" : "seq";
  // Offset 32 picks the 33rd newest row; with 32 rows or fewer the subquery yields NULL, so the
  // comparison holds for no row and nothing is deleted.
  sql(fmt::format("DELETE FROM {0} WHERE uid = ?1 AND at_s < ?3 AND {1} <= "
                  "(SELECT {1} FROM {0} WHERE uid = ?1 ORDER BY {1} DESC LIMIT 1 OFFSET ?2)",
                  table, order),
      uid, kLatestKept, now - kSecondsKept);
  // Age does not count here: of 10,001 rows the lowest-numbered one goes, even if it was added
  // today.
  sql(fmt::format("DELETE FROM {0} WHERE uid = ?1 AND {1} <= "
                  "(SELECT {1} FROM {0} WHERE uid = ?1 ORDER BY {1} DESC LIMIT 1 OFFSET ?2)",
                  table, order),
      uid, kMostKept);
}

}  // namespace Orvane::Server
