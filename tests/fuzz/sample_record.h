// A record with a member of every shape that stored data can have.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "backend/foundation/utility/property.h"
#include "engine/core/ordered_map.h"
#include "engine/core/types/type.h"

namespace Orvane::Fuzz {

enum class Item { None, Undo, Wild };
ORVANE_ENUM(Item, None, Undo, Wild)

struct SampleScore {
  static void Describe(Type<SampleScore>& type) {
    type.Field("stars", &SampleScore::stars).Field("times", &SampleScore::times);
  }

  std::uint8_t stars = 0;
  std::vector<float> times;
};

struct SampleRecord {
  static void Describe(Type<SampleRecord>& type) {
    using R = SampleRecord;
    // Each string is the field's name and stands apart from the member it points to, so renaming a
    // member does not rename its field.
    type.Field("coins", &R::coins).Field("time", &R::time).Field("seed", &R::seed).Field("spent", &R::spent);
    type.Field("rated", &R::rated).Field("name", &R::name).Field("item", &R::item).Field("streak", &R::streak);
    type.Field("best", &R::best).Field("last", &R::last).Field("shared", &R::shared).Field("pair", &R::pair);
    type.Field("scores", &R::scores).Field("items", &R::items).Field("levels", &R::levels).Field("days", &R::days);
  }

  // Not zero, just as item does not start at its first value, so a member that was left out
  // differs from one that was read as zero.
  int coins = 150;
  std::int64_t time = 0;
  std::uint64_t seed = 0;
  double spent = 0;
  bool rated = false;
  std::optional<std::string> name;
  Item item = Item::Wild;
  Backend::IntProperty streak;
  SampleScore best;
  // Empty until set, as the pointer below is null: two ways for the same kind of value to be
  // absent.
  std::optional<SampleScore> last;
  std::shared_ptr<SampleScore> shared;
  // The braces set both elements to 0; without them they would start with indeterminate values.
  std::array<int, 2> pair{};
  std::vector<std::vector<SampleScore>> scores;
  OrderedMap<Item, int> items;
  OrderedMap<std::string, SampleScore> levels;
  std::map<std::int16_t, std::string> days;
};

}  // namespace Orvane::Fuzz
