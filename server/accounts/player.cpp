/*
 * Reads a player's numbers out of the stored records and writes them back through the transaction
 * it was given. Field falls back to the "new_player" seed, and SetField fills an empty record from
 * that same seed, so a first change starts from the values that were read. Sums saturate and
 * results are clamped, because the client may have stored any number.
 */
#include "server/accounts/player.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"

namespace Orvane::Server {
namespace {

constexpr std::string_view kPlayerData = "PlayerData";
constexpr std::int64_t kMaxStarsPerLevel = 3;

// The limit is compared before adding, since signed overflow is undefined.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (b > 0) return a > Limits::max() - b ? Limits::max() : a + b;
  return a < Limits::min() - b ? Limits::min() : a + b;
}

// Worlds, cities and levels may each be an array or an object keyed by index.
std::int64_t SumStars(const Json& scores) {
  // An integer "s" marks a level and ends the recursion; a stored 99 counts as 3 and a -1 as 0.
  // Member finds nothing in an array, so arrays go on to the loop.
  if (const auto stars = AsInteger(Member(scores, "s"))) return std::clamp<std::int64_t>(*stars, 0, kMaxStarsPerLevel);
  if (!scores.is_structured()) return 0;
  std::int64_t sum = 0;
  for (const Json& child : scores) sum += SumStars(child);
  return sum;
}

}  // namespace

void Player::AddCoins(std::int64_t amount) { SetField("c", SaturatingAdd(Coins(), amount)); }

std::int64_t Player::CountStars() const { return SumStars(data.Read(Record("scores"))); }

// With "se" at -1, 12 stars in the scores and "ss" at 5, 7 remain. A negative "ss" counts as 0, so
// it cannot add stars.
std::int64_t Player::StarsRemaining() const {
  const std::int64_t earned = Field("se");
  // Negative while the client has not had them counted.
  return (earned < 0 ? CountStars() : earned) - std::max<std::int64_t>(Field("ss"), 0);
}

void Player::SpendStars(std::int64_t amount) { SetField("ss", SaturatingAdd(Field("ss"), amount)); }

// Adds the levels of all cities before the last won one to those won in it. With levels [[10, 12],
// [15]], "m/w" 0, "m/c" 1 and "m/l" 4, that is 10 + 5 = 15 won, so the player is at level 16. The
// clamp keeps a finished game at the last level, 37.
std::int64_t Player::LevelNumber() const {
  const std::pair lastWonCity(Field("m/w"), Field("m/c"));
  std::int64_t total = 0;
  std::int64_t won = SaturatingAdd(Field("m/l"), 1);
  const Json& worlds = Seed("worlds").at("levelsPerCity");
  for (std::int64_t world = 0; world < std::ssize(worlds); ++world) {
    for (std::int64_t city = 0; city < std::ssize(worlds[world]); ++city) {
      const std::int64_t levels = worlds[world][city];
      total += levels;
      if (std::pair(world, city) < lastWonCity) won = SaturatingAdd(won, levels);
    }
  }
  return std::clamp<std::int64_t>(won, 0, total - 1) + 1;
}

// An empty record is left alone, because SetField would fill it and the client would then not
// upload its own.
void Player::RecordLogin() {
  if (!data.Read(Record(kPlayerData)).is_null()) SetField("t", now);
}

std::int64_t Player::Field(const Path& field) const {
  if (const auto stored = AsInteger(data.Read(Record(kPlayerData).Join(field)))) return *stored;
  // Throws when the seed lacks the field, so a name read here must be in "new_player" too.
  return Seed("new_player").at(Json::json_pointer(field.Text()));
}

void Player::SetField(const std::string& key, std::int64_t value) {
  Json fields;
  // A client uploads its defaults only to an empty record, so whoever writes first must write them all.
  if (data.Read(Record(kPlayerData)).is_null()) {
    fields = Seed("new_player");
    fields["i"] = now;
  }
  // Set after the defaults, so that the new value replaces the seed's.
  fields[key] = value;
  data.Patch(Record(kPlayerData), fields);
}

}  // namespace Orvane::Server
