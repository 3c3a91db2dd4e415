/*
 * Checks how level files become layouts, modifier configurations and generated assets. Most tests
 * parse a text and call the reader or a generator directly, without a folder; one runs a whole
 * build, since it needs the filters of another file. Places, card numbers and refusals are
 * compared exactly, so a changed default distance or order shows up here.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/model/level/level_layout.h"
#include "game/model/level/modifier_configs.h"
#include "tests/tools/content_build/content_fixture.h"
#include "tools/content_build/levels/generators.h"
#include "tools/content_build/levels/level_design.h"
#include "tools/content_build/source/yaml.h"

namespace Orvane::ContentBuild {
namespace {

using namespace Solitaire;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// For texts that must be correct: a fault fails the test, and a level that was refused makes
// value() throw.
LevelDesign Read(const std::string& text) {
  Faults faults;
  const auto level = ReadLevel(ParseYaml(text, "test", faults), faults);
  EXPECT_THAT(faults.Lines(), IsEmpty());
  return level.value();
}

// "x,y,degrees" of each card, rounded.
std::string PosesOf(const std::string& shapes) {
  Faults faults;
  std::string poses;
  for (const auto& [pose, where, modifiers] : LayOut(ParseYaml(shapes, "test", faults))) {
    poses += fmt::format("{}{},{},{}", poses.empty() ? "" : " ", std::lround(pose.position.x),
                         std::lround(pose.position.y), std::lround(pose.degrees));
  }
  return poses;
}

// Runs a generator under the name "x" and collects what it emits. The map sorts by name, so tests
// may rely on that order but not on the order of emission.
std::map<std::string, Node> Generate(const Generator& generator, const std::string& text) {
  Faults faults;
  std::map<std::string, Node> made;
  generator.generate(
      "x", ParseYaml(text, "test", faults), [&](std::string id, Node node) { made[id] = node; }, faults);
  EXPECT_THAT(faults.Lines(), IsEmpty());
  return made;
}

TEST(LevelsTest, ShapesLayTheirCardsFromTheBottomUp) {
  // The poses come in the order the cards are laid, lowest first. A plain row of 3 stands at -4, 0
  // and 4, so "at: [1, 2]" gives -3, 1 and 5, and "top: middle" moves the card at 0 to the end. In
  // the arc, a gap of 15.708 along a radius of 10 is a quarter circle, which puts the outer cards
  // at 10 to each side. A mirrored shape follows the first one, with x and the angle negated.
  const std::pair<const char*, const char*> cases[] = {
      {"{row: 3, at: [1, 2]}", "-3,2,0 1,2,0 5,2,0"},
      {"{row: 3, top: middle}", "-4,0,0 4,0,0 0,0,0"},
      {"{row: 3, top: even}", "0,0,0 -4,0,0 4,0,0"},
      {"{stack: 2, step: [0, -2], twist: 10}", "0,1,-5 0,-1,5"},
      {"{fan: 3, spread: 90}", "-5,-5,90 0,0,0 5,-5,-90"},
      {"{arc: 3, radius: -10, gap: 15.708, upright: true}", "-10,10,0 0,0,0 10,10,0"},
      {"{ring: 2, radius: [9, 3], from: 90}", "9,0,-90 -9,0,-270"},
      {"{wave: 3, height: 2, bend: 180}", "-4,-2,0 0,2,0 4,-2,0"},
      {"{pyramid: 2, step: [4, -2], splay: 10}", "0,1,0 -2,-1,-5 2,-1,5"},
      {R"({picture: "1.1\n.0.", step: [2, -2]})", "0,-1,0 -2,1,0 2,1,0"},
      {"{at: [-9, 0], turn: 90, of: {row: 2}, mirror: true}", "-9,-2,90 -9,2,90 9,-2,-90 9,2,-90"},
  };
  for (const auto& [shapes, poses] : cases) EXPECT_EQ(PosesOf(shapes), poses) << shapes;
}

TEST(LevelsTest, ACardCoversOnlyWhatItReallyOverlaps) {
  // Each card is laid over an upright one at the origin. At 3.5 two upright cards no longer meet,
  // but at 3.8 a card on its side still does, as its long side then points across.
  const std::pair<const char*, bool> cases[] = {
      {"{at: [3, 0]}", true},
      {"{at: [3.5, 0]}", false},
      {"{at: [3.8, 0], turn: 90}", true},
      // The boxes round the two cards overlap by a whole unit.
      {"{at: [3.8, 4.5], turn: 45}", false},
  };
  for (const auto& [upper, covers] : cases) {
    // The doubled braces come out of the formatting as a plain "{}", the lower card with number 0.
    const auto layout = Read(fmt::format("stock: 9\ntable: [{{}}, {}]", upper)).setup.layout;
    EXPECT_EQ(layout->LiesUnder(0, 1), covers) << upper;
    EXPECT_FALSE(layout->LiesUnder(1, 0));
  }
}

TEST(LevelsTest, WordsBecomeBothConfigurations) {
  // The row is cards 0 and 1, its mirror 2 and 3, and the last shape card 4. A key of -1 counts
  // from the end of the row, and the mirror has only the modifiers written under it.
  const LevelSetup setup = Read(R"(
seconds: 60
stock: {cards: 9, ranks: . 10H, with: {-1: extra-time 15}, hidden: red-wild}
table:
  - {row: 2, at: [-9, 0], with: {0: frost 2 + cluster-bomb 6 1 2 3 4, -1: key 1}, mirror: {with: {1: lock 1}}}
  - {with: {all: random-eater 3}}
)")
                               .setup;

  const auto& table = setup.tablePileMods->entries;
  // Four entries for five cards: card 2 has no modifier and so no entry.
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].Find("Frost")->playsToClear, 2);
  // The 6 is the bomb's own number and not among these arguments.
  EXPECT_THAT(table[0].Find("Cluster Bomb")->integerArgs, ElementsAre(1, 2, 3, 4));
  // Key 1 within the mirror is the second of cards 2 and 3.
  EXPECT_EQ(table[2].cardIdentity, 3);
  EXPECT_EQ(table[2].Find("Keyed Lock")->identity, 1);
  EXPECT_TRUE(table[3].Find("CardEater")->useVariant);
  EXPECT_EQ(setup.tablePileMods->secondsOnTimer, 60);

  const auto& stock = setup.stockPileMods->entries;
  ASSERT_EQ(stock.size(), 3u);
  // The dot in the ranks leaves card 0 to chance, so the ten of hearts belongs to card 1.
  EXPECT_EQ(stock[0].cardIdentity, 1);
  EXPECT_EQ(stock[0].FixedCard(), CardAttributes(CardSuit::Hearts, CardRank::Ten));
  // The last of 9 cards, written as -1.
  EXPECT_EQ(stock[1].cardIdentity, 8);
  EXPECT_EQ(stock[1].Find("Extra Time")->extraTime, ExtraTimeIncrements::FIFTEEN);
  // A hidden modifier is tied to no card yet.
  EXPECT_TRUE(stock[2].randomizeIdentity);
  EXPECT_EQ(stock[2].Find("Wild")->color, CardColor::Red);
}

TEST(LevelsTest, EachRefusalNamesItsLine) {
  struct Case {
    const char* text;
    int line;
    const char* words;
  };
  // Limits are tried from close by: an upright card at 19 passes and one at 20 does not, while a
  // card on its side is already too wide at -19. A stack of 11 stacks of 10 makes 110 cards, over
  // the limit of 100. Where two things clash, the fault names the later or the dependent one, such
  // as the lock and not the key.
  const Case cases[] = {
      {"stock: 9\ntable:\n- {}\n- {at: [20, 0]}", 4, "leaves the side"},
      {"stock: 9\ntable:\n- {at: [19, 0]}\n- {at: [-19, 0], turn: 90}", 4, "leaves the side"},
      {"stock: 9\ntable:\n- {at: [0, 9]}", 3, "overlaps the top bar"},
      {"stock: 9\nphases:\n- {}\n- {at: [0, -4]}", 4, "overlaps the table's edge"},
      {"stock: 9\ntable:\n- {}\n- {at: [3.35, 0]}", 4, "barely touches card 0 of line 3"},
      {"stock: 9\ntable:\n- row: 2\n  spread: 5", 4, "'spread' means nothing here"},
      {"stock: 9\ntable:\n- {pyramd: 2}", 3, "did you mean 'pyramid'?"},
      {"stock: 9\ntable:\n- {stack: 11, of: {stack: 10}}", 3, "100 cards at most"},
      {"table: {}", 1, "'stock' is missing"},
      {"stock: 9\ntable:\n- row: 2\n  with: {2: wild}", 4, "from -2 to 1"},
      {"stock: 9\ntable:\n- row: 2\n  with: {0: bom 3}", 4, "did you mean 'bomb'?"},
      {"stock: 9\ntable:\n- row: 2\n  with: {0: bomb}", 4, "takes 1 number"},
      {"stock: 9\ntable:\n- row: 2\n  with: {0: bomb x}", 4, "whole number"},
      {"stock: 9\ntable:\n- row: 2\n  with:\n    0: wild\n    1: frost 4", 6, "3 layers at most"},
      {"stock: 9\ntable:\n- {with: {0: key 0}}\n- {with: {0: lock 0}}", 4, "one under the other"},
      {"table: {}\nstock:\n  cards: 9\n  with: {3: extra-time 5}", 4, "needs a timed level"},
      {"table: {ranks: AS}\nstock:\n  cards: 9\n  ranks: AS", 4, "Ace of Spades"},
      {"stock: 9\nphases:\n- {}\n- {with: {0: generator 3}}", 4, "moving track"},
      {"stock: 9\nscrolling: {row: 3}", 2, "no way to scroll"},
      {"stock: 9\nscrolling:\n- {row: 20, at: [12, 0], step: [3, 0]}", 3, "out of reach"},
      {"stock: 9\ntable: {with: {0: power 2}}\nhidden: [key 0, lock 0]", 2, "destroy a key"},
  };
  for (const auto& [text, line, words] : cases) {
    Faults faults;
    // A refused level yields nothing at all, not a level with the bad part left out.
    EXPECT_FALSE(ReadLevel(ParseYaml(text, "test", faults), faults)) << text;
    EXPECT_THAT(faults.Lines(),
                ElementsAre(AllOf(testing::StartsWith(fmt::format("test:{}:", line)), HasSubstr(words))))
        << text;
  }
}

TEST_F(ContentTest, AHiddenModifierNeedsAFilterAndACardToGoTo) {
  options.generators = {LevelGenerator()};
  // Wild is the one modifier with a filter here, so another hidden one has no rule for where it
  // may go.
  Write("randomizer.yaml", "type: ModRandomizerConfig\nmodFilters: [{name: Wild, filter: CannotBeFirst}]");
  const auto faultsOf = [&](std::string_view level) {
    Write("x.level.yaml", level);
    // The level's template has faults of its own here, with no table and no card to build on.
    std::vector<std::string> faults = Build(options).faults;
    // Keeps the faults found in the assets generated under x/, which is where the modifier
    // configurations are checked.
    std::erase_if(faults, [](const std::string& fault) { return fault.find("(in x/") == std::string::npos; });
    return faults;
  };
  // With one card under the other there is a place left for the Wild; the row at the end has its
  // two cards side by side and leaves none.
  EXPECT_THAT(faultsOf("stock: {cards: 9, hidden: wild}\ntable: {stack: 2}\nhidden: wild"), IsEmpty());
  EXPECT_THAT(faultsOf("stock: 9\ntable: {stack: 2}\nhidden: bomb 9"),
              ElementsAre(AllOf(HasSubstr("x.level.yaml:3"), HasSubstr("no filter"))));
  EXPECT_THAT(faultsOf("table: {}\nstock: {cards: 9, hidden: extra-cards}"),
              ElementsAre(AllOf(HasSubstr("x.level.yaml:2"), HasSubstr("no filter"))));
  EXPECT_THAT(faultsOf("stock: 9\ntable: {row: 2}\nhidden: wild"), ElementsAre(HasSubstr("no card is left")));
}

TEST(LevelsTest, TheTemplateHasAViewForEachCardAndNoneUpsideDown) {
  // A half turn leaves a card's outline as it was, so 170 degrees can be shown as 170 - 180 = -10.
  const auto made = Generate(LevelGenerator(), "stock: 9\ntable: [{}, {at: [8, 1], turn: 170}]");
  EXPECT_THAT(
      made, ElementsAre(testing::Key("x"), testing::Key("x/layout"), testing::Key("x/stock"), testing::Key("x/table")));
  // The second child is card 1 of the layout, and its identity must say so, since the modifiers
  // find their card by that number.
  EXPECT_EQ(made.at("x").Find("children")->items.at(1).ToJson(),
            R"({"use":"match/cards/card","position":[8,1,0],"rotation":-10,"CardView":{"identity":1}})");
}

TEST(LevelsTest, AWorldCountsItsLevelsAndNamesTheirAssets) {
  // A level may be a bare name or a map with settings of its own, and both count: 2 in the first
  // city and 1 in the second make 3.
  const Node world =
      Generate(WorldGenerator(), "cities: [{levels: [a, b]}, {levels: [{level: c, levelFee: 7}]}]").at("x");
  EXPECT_EQ(world.Find("totalLevelCount")->text, "3");
  // The names must match what the level generator emits for a level: its own name, then /table and
  // /stock. What was written beside the level, here the fee, is kept.
  EXPECT_EQ(world.Find("cities")->items.at(1).Find("levels")->ToJson(),
            R"([{"levelFee":7,"levelAsset":"c","matchModAsset":"c/table","stockPileAsset":"c/stock"}])");
}

}  // namespace
}  // namespace Orvane::ContentBuild
