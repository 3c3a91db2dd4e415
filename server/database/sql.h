// Statements inside one transaction of the server's store, whichever database keeps it. Values reach SQL only as
// parameters, never as part of a statement's text.
//
// A statement marks its parameters `?`, or `?N` for the N-th one, as SQLite does; each store translates them. Both
// stores take the same text except where a Dialect() test chooses. A failed statement throws std::runtime_error, or
// RetryableConflict when the whole transaction is to be run again.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Orvane::Server {

// Bytes for a column of bytes, where a text would be checked as UTF-8.
struct Bytes {
  std::string_view bytes;
};

// Another transaction got in the way; nothing of this one was kept.
class RetryableConflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Sql {
 public:
  enum class Kind { SQLite, PostgreSQL };
  using Value = std::variant<std::int64_t, std::string_view, Bytes>;

  // Each cell as text, or as the bytes of a column of bytes. Null reads as empty.
  struct Row {
    const std::string& Text(std::size_t column) const { return cells.at(column); }
    std::int64_t Int(std::size_t column) const { return std::stoll(cells.at(column)); }

    std::vector<std::string> cells;
  };
  using Rows = std::vector<Row>;

  virtual ~Sql() = default;

  virtual Kind Dialect() const = 0;
  virtual Rows Run(std::string_view statement, std::span<const Value> values) = 0;

  // Orders this transaction after every earlier one that wrote below the player's node and before every later one,
  // as the player's change streams will hear of them. A store that runs one transaction at a time needs nothing.
  virtual void ClaimPlayer(std::string_view uid) { (void)uid; }

  template <class... Values>
  Rows operator()(std::string_view statement, const Values&... values) {
    if constexpr (sizeof...(Values) == 0) {
      return Run(statement, {});
    } else {
      const Value all[] = {AsValue(values)...};
      return Run(statement, all);
    }
  }

 private:
  template <class T>
  static Value AsValue(const T& value) {
    if constexpr (std::is_same_v<T, Bytes>) {
      return value;
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<std::int64_t>(value);
    } else {
      return std::string_view(value);
    }
  }
};

}  // namespace Orvane::Server
