/*
 * Checks the small parts that a playtest script relies on: splitting a line into words, finding
 * objects by path, naming what blocks the game and reading a number from a label. The tests are
 * independent, and those that need objects build a small World of their own.
 */
#include <gmock/gmock.h>

#include "backend/foundation/utility/blockade.h"
#include "engine/core/container.h"
#include "engine/scene/world.h"
#include "game/model/blockade_type.h"
#include "tools/playtest/counts.h"
#include "tools/playtest/hold_ups.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script_line.h"

namespace Orvane::Playtest {
namespace {

TEST(ScriptLineTest, QuotesHoldSpacesAndTheRestIsTakenAsWritten) {
  ScriptLine line(R"(  set  Hud/"Coin Bar"/Value 2.5 {"a": "b c"} )");
  EXPECT_EQ(line.Word(), "set");
  EXPECT_EQ(line.Word(), "Hud/Coin Bar/Value");
  EXPECT_EQ(line.Number(), 2.5);
  EXPECT_EQ(line.Rest(), R"({"a": "b c"})");
  // Rest has used up the line, and asking for a word beyond its end is a failure, not an empty
  // word.
  EXPECT_THROW(line.Word(), Failure);
  EXPECT_THROW(ScriptLine("\"open").Word(), Failure);
}

TEST(ObjectPathTest, AnyEndOfAPathNamesActiveObjects) {
  World world;
  SceneObject& list = world.CreateObject("Shop").AddChild("List");
  list.AddChild("Row").SetActive(false);
  list.AddChild("Row").AddChild("Buy");
  list.AddChild("Row").AddChild("Buy");
  list.AddChild("Rowan");

  const std::pair<const char*, int> cases[] = {{"Buy", 2},         {"Shop/Buy", 0}, {"Shop/*/Buy", 2},
                                               {"Shop/*/List", 1}, {"Row*", 3},     {"Row[2]/Buy", 1},
                                               {"Row[3]", 0},      {"List/*", 3},   {"ist", 0}};
  for (const auto& [path, count] : cases) EXPECT_EQ(std::ssize(ObjectsAt(world, path)), count) << path;

  // Child counts the inactive Row too, so this is the Buy of the last Row. Its twin has the same
  // names all the way up, and ExactPath has to tell them apart.
  SceneObject& second = list.Child(2).Child(0);
  EXPECT_THAT(ObjectsAt(world, ExactPath(second)), testing::ElementsAre(&second));
}

TEST(HoldUpsTest, OnlyThoseWhoStillHoldTheBlockadeAreNamed) {
  World world;
  world.RootContainer().BindAll<Backend::Blockade>();
  const auto blockade = world.RootContainer().Resolve<Backend::IBlockade>();
  // The object passed to Block is the holder, and its type gives the name that DescribeHoldUps
  // shows.
  const auto released = blockade->Block(&world.GetRandom(), Solitaire::BlockadeType::Input);
  const auto kept = blockade->Block(&world.GetClock(), Solitaire::BlockadeType::Input);
  released.Unblock();

  EXPECT_THAT(DescribeHoldUps(world), testing::HasSubstr("Input is blocked by Clock"));
  EXPECT_THAT(DescribeHoldUps(world), testing::Not(testing::HasSubstr("Random")));
}

TEST(ShownNumberTest, ReadsTheFirstNumberOutsideMarkup) {
  // Digits inside a tag, as in sprite=0 or #FF0, do not count, and a comma joins thousands. A text
  // without a number gives nullopt, which is not the same as a shown 0.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {{"+1,000", 1000},
                                                                       {"<sprite=0> 850", 850},
                                                                       {"<color=#FF0>-2,500</color>", -2500},
                                                                       {"Videos left today: 3", 3},
                                                                       {"1,500 x2", 1500},
                                                                       {"Collect", std::nullopt},
                                                                       {"", std::nullopt}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ShownNumber(text), number) << text;
}

}  // namespace
}  // namespace Orvane::Playtest
