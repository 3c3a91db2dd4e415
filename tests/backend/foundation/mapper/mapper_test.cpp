/*
 * Fixes the stored format of records and the rules for reading objects into JSON and writing JSON
 * back into them. The classes describe their fields through Describe, and TypeInspectorFactory
 * works from those descriptions; Snapshot turns a Player into JSON so that whole records can be
 * compared. The last tests call TypeConverter directly for single values and for keys given as
 * text. Many expectations pin down lenient or uneven treatment of null, empty and partial data, so
 * a change in any of them changes how existing records load.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/mapper/type_converter.h"
#include "backend/foundation/mapper/type_inspector.h"
#include "backend/foundation/utility/property.h"
#include "engine/core/ordered_map.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {
namespace {

// Stored by number, also as a dictionary key, so reordering the names would change the meaning of
// stored data: Wild is 2.
enum class Item { None, Undo, Wild };

struct Score {
  static void Describe(Type<Score>& type) { type.Field("stars", &Score::stars).Field("points", &Score::points); }
  int stars = 0;
  int points = 0;
};

struct Player {
  static void Describe(Type<Player>& type) {
    // Key replaces the field's name in the record, so `coins` is stored as "c".
    type.Field("coins", &Player::coins).Key("c");
    type.Field("name", &Player::name).Field("item", &Player::item).Field("streak", &Player::streak);
    type.Field("list", &Player::list).Field("best", &Player::best).Field("scores", &Player::scores);
    type.Field("shared", &Player::shared).Field("items", &Player::items).Field("levels", &Player::levels);
    // Neither of these appears in the record: `service` because of its type, `tuning` because of
    // its mark.
    type.Field("service", &Player::service).Field("tuning", &Player::tuning).Mark(kJsonIgnore);
  }

  // The defaults are mostly not zero, so that a member left alone can be told from one that was
  // reset.
  int coins = 10;
  std::optional<std::string> name = "Ann";
  Item item = Item::Wild;
  IntProperty streak{5};
  std::vector<int> list{4, 7};
  Score best{3, 900};
  std::vector<Score> scores{{1, 100}};
  std::vector<std::shared_ptr<Score>> shared;
  OrderedMap<Item, int> items{{Item::Wild, 2}, {Item::None, 1}};
  OrderedMap<std::string, Score> levels{{"a", {2, 200}}};
  Handle<Object> service;
  int tuning = 1;
};

class Mapper : public testing::Test {
 protected:
  Json Snapshot(const Player& source) {
    Json data;
    inspectors.ReadInto(data, source);
    return data;
  }

  TypeInspectorFactory inspectors;
  Player player;
};

TEST_F(Mapper, ReadsARecordInTheStoredFormat) {
  EXPECT_EQ(Snapshot(player), Json::parse(R"({"c": 10, "name": "Ann", "item": 2, "streak": 5, "list": [4, 7],
      "best": {"stars": 3, "points": 900}, "scores": [{"stars": 1, "points": 100}], "shared": [],
      "items": {"2": 2, "0": 1}, "levels": {"a": {"stars": 2, "points": 200}}})"));
}

TEST_F(Mapper, ReadingNeverRemovesAKeyButRefillsCollections) {
  // Reading merges into what is there. An empty name leaves "Old" in place, and "best" keeps
  // "extra" beside its two fields, making 3. Collections are rebuilt, so "list" turns from an
  // object into an array and the old item "1" disappears.
  Json data = Json::parse(R"({"name": "Old", "best": {"extra": 1}, "list": {"5": 1}, "items": {"1": 9}})");
  player.name.reset();
  inspectors.ReadInto(data, player);
  EXPECT_EQ(data["name"], "Old");
  EXPECT_EQ(data["best"].size(), 3);
  EXPECT_EQ(data["list"].dump(), "[4,7]");
  EXPECT_FALSE(data["items"].contains("1"));
}

TEST_F(Mapper, WritesDataTheWayTheDatabaseSendsIt) {
  // Null means something different by type: an int becomes 0, a list is emptied, but a nested
  // object and a dictionary stay as they are. An empty array also leaves a list alone. 4294967299
  // is 2^32 + 3 and wraps to 3, and an enum number without a name is kept.
  const struct {
    const char *key, *data, *result;
  } cases[] = {
      {"c", "null", "0"},
      {"c", "4294967299", "3"},
      {"name", "null", "null"},
      {"item", "42", "42"},
      {"list", "[1]", "[1]"},
      {"list", "[]", "[4,7]"},
      {"list", "null", "[]"},
      {"list", "7", "[4,7]"},
      {"list", R"({"0": 5, "3": 9, "x": 1, "-1": 1})", "[5,7,0,9]"},
      {"best", R"({"stars": 1})", R"({"stars":1,"points":900})"},
      {"best", "null", R"({"stars":3,"points":900})"},
      {"best", "[7]", R"({"stars":3,"points":900})"},
      {"scores", R"([{"stars": 2}])", R"([{"stars":2,"points":0}])"},
      {"shared", R"({"1": {"stars": 2}})", R"([{"stars":0,"points":0},{"stars":2,"points":0}])"},
      {"items", R"({"2": null, "1": 3})", R"({"0":1,"1":3})"},
      {"items", "[null, 4, 5]", R"({"2":5,"0":1,"1":4})"},
      {"items", "null", R"({"2":2,"0":1})"},
      {"levels", R"({"a": {"stars": 3}})", R"({"a":{"stars":3,"points":0}})"},
  };
  // An object given for a list sets single indexes: over [4,7], "0" puts in 5, index 1 keeps 7,
  // index 2 is filled with 0 and "3" puts in 9, while "x" and "-1" are ignored. List elements and
  // dictionary values are replaced whole, so points missing from the data become 0, whereas `best`
  // is merged and keeps its 900.
  for (const auto& [key, data, result] : cases) {
    Player target;
    // For `items`, a null under a key removes that entry, but a null inside an array skips it:
    // [null, 4, 5] leaves key 0 at 1.
    inspectors.WriteInto(target, Json{{key, Json::parse(data)}});
    EXPECT_EQ(Snapshot(target)[key].dump(), result) << key << ": " << data;
  }
}

TEST_F(Mapper, RefusesDataOfTheWrongKindAndLeavesThatMemberWhole) {
  const Json before = Snapshot(player);
  // The element with valid stars and bad points shows that a collection is not changed halfway.
  // The huge index must be refused, not answered by growing the list to that size.
  for (const char* data : {R"({"c": 5.0})", R"({"c": "5"})", R"({"c": true})", R"({"c": [5]})", R"({"name": 5})",
                           R"({"streak": {}})", R"({"list": {"2000000000": 1}})", R"({"items": {"x": 1}})",
                           R"({"scores": [{"stars": 2, "points": "many"}]})", R"({"levels": {"b": {"stars": ""}}})"}) {
    EXPECT_THROW(inspectors.WriteInto(player, Json::parse(data)), DataError) << data;
    EXPECT_EQ(Snapshot(player), before) << data;
  }
  const auto writePlainDictionary = [&] { inspectors.WriteInto(player, Json{{"c", 1}, {"items", 7}}); };
  EXPECT_THAT(writePlainDictionary, testing::ThrowsMessage<DataError>(
                                        testing::HasSubstr("Input data for field items is invalid type number")));
  // Only the failing member is protected, not the record: the coins written before the error stay
  // written.
  EXPECT_EQ(player.coins, 1);
}

TEST_F(Mapper, SetsAPropertyThroughItsSetter) {
  std::vector<int> changes;
  player.streak.onChanged += [&](int value) { changes.push_back(value); };
  // Writing the current value 5 raises no change, 6 raises one, and null sets the property to 0.
  for (const Json& value : {Json(5), Json(6), Json()}) inspectors.WriteInto(player, Json{{"streak", value}});
  EXPECT_THAT(changes, testing::ElementsAre(6, 0));
}

struct Unmappable {
  // A map of handles makes the whole class unusable, whereas a single Handle, as in Player, is
  // just left out.
  static void Describe(Type<Unmappable>& type) { type.Field("owners", &Unmappable::owners); }
  std::map<int, Handle<Object>> owners;
};

struct Ambiguous {
  // The second field's key repeats the first one's name, so both would be stored under "a".
  static void Describe(Type<Ambiguous>& type) { type.Field("a", &Ambiguous::a).Field("b", &Ambiguous::b).Key("a"); }
  int a, b;
};

TEST_F(Mapper, RefusesAClassThatItCannotStore) {
  EXPECT_THROW(inspectors.CreateTypeInspector(TypeOf<Unmappable>()), std::invalid_argument);
  EXPECT_THROW(inspectors.CreateTypeInspector(TypeOf<Ambiguous>()), std::invalid_argument);
}

class Account {
 public:
  static void Describe(Type<Account>& type) {
    // Access has to be stated with a mark, because a pointer to a member does not tell whether the
    // member is private. The protected `level` gets none and is treated like a public field.
    type.Field("pin", &Account::pin).Mark(kPrivate).Field("level", &Account::level).Field("name", &Account::name);
  }
  std::string name = "Ann";

 protected:
  int level = 3;

 private:
  int pin = 1234;
};

class GoldAccount : public Account {
 public:
  static void Describe(Type<GoldAccount>& type) {
    type.Base<Account>().Field("gold", &GoldAccount::gold).Mark(kPrivate);
  }

 private:
  int gold = 7;
};

TEST_F(Mapper, KeepsABaseClasssPrivateFieldsOutOfTheRecord) {
  Json own, derived;
  // The pin is in the record of Account itself but not in that of a class derived from it.
  inspectors.ReadInto(own, Account());
  inspectors.ReadInto(derived, GoldAccount());
  EXPECT_EQ(own, Json::parse(R"({"pin": 1234, "level": 3, "name": "Ann"})"));
  EXPECT_EQ(derived, Json::parse(R"({"gold": 7, "level": 3, "name": "Ann"})"));
  GoldAccount written;
  // The pin in the data is ignored without an error, while the inherited level is written.
  inspectors.WriteInto(written, Json{{"pin", 1}, {"level", 4}});
  Json after;
  // Reading through the base type brings the private pin back into view, which proves that the
  // write left it at 1234.
  inspectors.ReadInto(after, static_cast<const Account&>(written));
  EXPECT_EQ(after["pin"], 1234);
  EXPECT_EQ(after["level"], 4);
}

TEST(TypeConverter, RefusesANumberThatAFloatCannotHold) {
  float seconds = 0;
  TypeConverter::FromJSONValue(2, ValueOf(seconds));
  // The largest float is about 3.4e38, so 1e39 must be refused and not turned into infinity. The
  // earlier 2 stays in place.
  EXPECT_THROW(TypeConverter::FromJSONValue(1e39, ValueOf(seconds)), DataError);
  EXPECT_EQ(seconds, 2);
}

TEST(TypeConverter, WidensValuesAndChecksKeys) {
  using namespace TypeConverter;
  EXPECT_EQ(ToJSONValue(ValueOf(std::uint8_t{200})), 200);
  // Integers are stored as signed 64-bit numbers, so the largest unsigned one comes out as -1. Its
  // text form is turned into the same -1 below, which keeps both directions in agreement.
  EXPECT_EQ(ToJSONValue(ValueOf(UINT64_MAX)).dump(), "-1");
  // The float is widened exactly, so the result is the double nearest to nothing rounder than 0.1f
  // itself, and not 0.1.
  EXPECT_EQ(ToJSONValue(ValueOf(0.1f)), double{0.1f});
  EXPECT_TRUE(ToJSONValue(ValueOf(Score())).is_null());

  // Surrounding spaces and a plus sign are accepted in a key.
  EXPECT_EQ(FromJSONString(" +12 ", ValueTypeOf<int>()), Scalar(12));
  EXPECT_EQ(FromJSONString("-2147483648", ValueTypeOf<int>()), Scalar(INT32_MIN));
  EXPECT_EQ(FromJSONString("18446744073709551615", ValueTypeOf<std::uint64_t>()), Scalar(-1));
  // As a bool, the text "false" gives true, and "0" gives false.
  EXPECT_EQ(FromJSONString("false", ValueTypeOf<bool>()), Scalar(true));
  EXPECT_EQ(FromJSONString("0", ValueTypeOf<bool>()), Scalar(false));
  // Exponents, one more than the largest int, and empty text are all refused.
  for (const char* text : {"1e3", "2147483648", ""}) {
    EXPECT_THROW(FromJSONString(text, ValueTypeOf<int>()), DataError) << text;
  }
}

}  // namespace
}  // namespace Orvane::Backend
