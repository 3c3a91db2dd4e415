/*
 * Moves values between JSON and C++ types through the fields that Describe names, and checks what
 * reading does with exact, absent, unknown and unusable data. Reading fills an object that already
 * exists, and bad data throws a DataError, with the path to the value where there is one. The same
 * descriptions also let a class be found and made by name.
 */
#include "engine/core/types/serialization.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace Orvane {
namespace {

// Power follows on as 101. Items are written as numbers but read by number or by name.
enum class Item { Wild = 100, Power };
ORVANE_ENUM(Item, Wild, Power)

struct Record {
  // Key sets the name used in JSON only; FindMember still goes by the first name, as with coins,
  // which is written as c.
  static void Describe(Type<Record>& type) { type.Field("name", &Record::name).Key("n"); }
  virtual ~Record() = default;
  std::optional<std::string> name;
};

struct Wallet : Record {
  static void Describe(Type<Wallet>& type) {
    type.Base<Record>()
        .Field("coins", &Wallet::coins)
        .Key("c")
        .Field("level", &Wallet::level)
        .Field("rate", &Wallet::rate)
        .Field("items", &Wallet::items)
        .Field("history", &Wallet::history)
        .Field("extra", &Wallet::extra)
        .Field("cache", &Wallet::cache)
        .Unstored();
  }
  std::int64_t coins = 10;
  std::int8_t level = 0;
  float rate = 0.1f;
  OrderedMap<Item, int> items;
  std::vector<std::shared_ptr<Record>> history;
  Json extra;
  int cache = 0;
};

struct Purse : Wallet {};
ORVANE_TYPE(Purse);

TEST(Serialization, RoundTripsByKeyWithExactIntegers) {
  // Compared whole with what is written: a class's own fields come first and the inherited n last,
  // items keep the order they were read in, and cache is left out. The number for c is 2^53 + 1,
  // which a double would round.
  const std::string text =
      R"({"c":9007199254740993,"level":-128,"rate":0.1,"items":{"101":2,"100":1},"history":[{"n":""},null],)"
      R"("extra":{"any":[5,5.0]},"n":null})";
  Wallet wallet;
  PopulateFromText(wallet, text);
  EXPECT_EQ(wallet.items.at(Item::Power), 2);
  EXPECT_EQ(ToJsonText(wallet), text);

  Wallet copy;
  CopyValue(ValueOf(copy), ValueOf(wallet));
  EXPECT_EQ(ToJsonText(copy), text);
  // The copy is deep: its history holds new objects, not shared pointers to the old ones.
  EXPECT_NE(copy.history[0], wallet.history[0]);
}

TEST(Serialization, PopulatingKeepsAbsentMembersAndReplacesCollections) {
  Wallet wallet;
  PopulateFromText(wallet, R"({"c":5,"items":{"Wild":1},"history":[{},{}]})");
  PopulateFromText(wallet, R"({"items":{"Power":3},"history":[{}],"unknown":1,"cache":4})");
  EXPECT_EQ(wallet.coins, 5);
  EXPECT_EQ(wallet.items, (OrderedMap<Item, int>{{Item::Power, 3}}));
  EXPECT_EQ(wallet.history.size(), 1);
  // The text gave 4, but an unstored field is not read either.
  EXPECT_EQ(wallet.cache, 0);
}

TEST(Serialization, RefusesBadDataAndSaysWhere) {
  // The numbers sit just past a limit: 128 is one more than an int8 holds, and the 20-digit one is
  // the largest unsigned 64-bit value. List positions in a path count from 0.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"c":1.5})", "c: expected a whole number"},
      {R"({"c":18446744073709551615})", "c: expected a smaller number"},
      {R"({"level":128})", "level: expected a smaller number"},
      {R"({"c":null})", "c: expected a value"},
      {R"({"items":{"Gold":1}})", "items.Gold: expected one of Wild, Power"},
      {R"({"history":[{},{"n":3}]})", "history.1.n: expected a text"},
      {"[]", "expected the fields of a Wallet"},
      {R"({"c":)", "not valid JSON"},
      {std::string(5000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    Wallet wallet;
    const std::string& bad = text;
    EXPECT_THAT([&] { PopulateFromText(wallet, bad); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

TEST(Serialization, RefusesANumberThatAFloatCannotHold) {
  // A float ends near 3.4e38, so this is refused instead of becoming infinite, while a double
  // holds it.
  EXPECT_THROW(FromJson<float>(-1e39), DataError);
  EXPECT_EQ(FromJson<double>(-1e39), -1e39);
  // Its shortest text is a little above it.
  EXPECT_EQ(FromJson<float>(ToJson(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
}

TEST(Serialization, ReadsShorthands) {
  // The last pair is alpha: 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(FromJson<Color>("#FF000033"), (Color{1, 0, 0, 0.2f}));
  EXPECT_THROW(FromJson<Color>("#FF00GG"), DataError);
  EXPECT_EQ(FromJson<Vec3>(2), Vec3(2));
  Vec3 position(9);
  // A short array sets only the components it has, so z stays 9.
  Populate(position, Json::array({1, 2}));
  EXPECT_EQ(position, Vec3(1, 2, 9));
}

TEST(Types, AClassIsMadeByNameAndInheritsItsBasesDescription) {
  const TypeInfo* type = TypeInfo::Find("Purse");
  ASSERT_EQ(type, TypeInfo::Find("Orvane.Purse"));
  EXPECT_EQ(TypeInfo::Find("Elsewhere.Purse"), nullptr);

  const std::shared_ptr<Record> made = type->Create<Record>();
  // The member is described in Wallet, two steps from the Record pointer, and is reached through
  // the object's real type.
  type->FindMember("coins")->Modify(InstanceOf(*made), [](Value value) { *value.As<std::int64_t>() = 77; });
  EXPECT_EQ(dynamic_cast<Purse&>(*made).coins, 77);
  EXPECT_THROW(type->Create<Asset>(), std::invalid_argument);
}

}  // namespace
}  // namespace Orvane
