// What the server remembers of each player's calls, so that a device that got no answer can ask again: the entry fees
// that it charged and the answers of the calls that handed something out.
//
// A device may ask again after weeks away, while the player's other devices made many calls: a row is kept for as
// long as that, and the latest ones also when they are older. A player cannot make the server keep more than a bound,
// however fast they call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/database/sql.h"

namespace Orvane::Server {

// The game's ids are 24 letters and digits; a shorter one could name another call too.
constexpr std::size_t kShortestCallId = 16;
constexpr std::size_t kLongestCallId = 128;

// After a row of the player's was added to the table, whose rows have uid and at_s columns.
void ForgetOldRows(Sql& sql, std::string_view table, const std::string& uid, std::int64_t now);

}  // namespace Orvane::Server
