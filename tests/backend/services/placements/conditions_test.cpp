/*
 * Evaluates the small condition language that decides on placements, using a Hero whose described
 * members serve as data. Holds passes one text to the evaluator, which reads it, looks up paths
 * such as Hero.Best.World and compares the results. The tables cover valid texts, unreadable ones
 * and lookups that fail; the last two kinds must also leave a report in the log. State and
 * evaluator live through a whole test, so what they remember between texts counts too.
 */
#include <gtest/gtest.h>

#include "backend/services/placements/conditions/condition_evaluator.h"
#include "backend/services/placements/placement_handler.h"
#include "engine/core/types/type.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using Testing::ExpectedLog;

enum class Tier { Bronze, Silver };

struct Position {
  static void Describe(Type<Position>& type) { type.Field("World", &Position::world); }
  int world = 2;
};

// Conditions use the names given in Describe, with their case: "Hero.Coins" is found, "Hero.coins"
// is not.
struct Hero : Object, IPlacementDataSource {
  static void Describe(Type<Hero>& type) {
    type.Field("Coins", &Hero::coins)
        .Field("Name", &Hero::name)
        .Field("Spent", &Hero::spent)
        .Field("Tier", &Hero::tier)
        .Field("Rated", &Hero::rated)
        .Field("Absent", &Hero::absent)
        .Property("Best", &Hero::Best);
  }
  Position Best() const { return {}; }

  int coins = 150;
  std::string name = "Ann Lee";
  double spent = 5;
  Tier tier = Tier::Silver;
  bool rated = true;
  // Left empty to show that reading it, or a member behind it, gives a missing value and no error.
  std::optional<Position> absent;
};
ORVANE_TYPE(Hero);

class ConditionsTest : public testing::Test {
 protected:
  bool Holds(const std::string& text) { return evaluator.All(state, {text}); }

  Hero hero;
  // Holds the address of `hero`, which therefore has to be declared first.
  ConditionState state{{&hero}};
  ConditionEvaluator evaluator;
};

// Arithmetic follows 64-bit integers: -7 / 2 drops the fraction and gives -3, the remainder takes
// the sign of the left side, and an overflow wraps round. Dividing by zero gives 0, and a
// remainder by zero gives the left side. The smallest integer divided by -1 has no positive
// counterpart and stays as it is.
TEST_F(ConditionsTest, EvaluatesTheLanguage) {
  // Reading stops after the first complete condition, so trailing words are ignored, and a lone
  // true or false is enough. Unquoted words are texts, compared by character code, so "Zoe" comes
  // before "ann". A quoted " +150 " still counts as the number 150. 9223372036854775808 is one too
  // large for an integer, so it is of another kind than 1 and is not ordered against it. Two
  // missing values are equal, but an object such as Hero.Best does not even equal itself.
  const std::pair<const char*, bool> cases[] = {
      {"true", true},
      {"false", false},
      {"  true \t", true},
      {"true false", true},
      {"true == false", false},
      {"true ==", true},
      {"1 < 2 and this is ignored", true},

      {"Hero.Coins >= 150", true},
      {"Hero.Coins>150", false},
      {"Hero.Coins <= \" +150 \"", true},
      {"Hero.Coins - 5 == 145", true},
      {"Hero.Coins > -5", true},
      {"Hero.Best.World == 2", true},
      {"Hero.Tier == 1", true},
      {"Hero.Rated == \"true\"", true},
      {"false < true", true},
      {"Hero.Name == \"Ann Lee\"", true},
      {"Hero.Name == \"Ann Lee", true},
      {"Zoe < ann", true},
      {"\"\" == \"\"", true},

      {"1 + 2 * 3 == 7", true},
      {"( 1 + 2 ) * 3 == 9", true},
      {"10 - 3 - 2 == 5", true},
      {"-7 / 2 == -3", true},
      {"-7 % 2 == -1", true},
      {"10 / 0 == 0", true},
      {"10 % 0 == 10", true},
      {"9223372036854775807 + 1 == -9223372036854775808", true},
      {"-9223372036854775808 / -1 == -9223372036854775808", true},
      {"-9223372036854775808 % -1 == 0", true},

      // Different kinds are unequal and unordered.
      {"1 != 1.5", true},
      {"1 < 1.5", false},
      {"1 > 1.5", false},
      {"9223372036854775808 > 1", false},
      {"Hero.Spent == 5", false},
      {"Hero.Spent >= Hero.Spent", true},
      {"Hero.Best == Hero.Best", false},
      {"Hero.Absent.World != 2", true},
      {"Hero.Absent <= Hero.Absent.World", true},
      {"Hero.Absent < Hero.Absent", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Holds(text), expected) << text;
}

TEST_F(ConditionsTest, ATextThatCannotBeReadIsFalseAndReportedEachTime) {
  std::string deep, endless = "0";
  // One text nests 100,000 brackets, the other chains as many additions. Both must be refused as
  // unreadable, not exhaust the stack.
  for (int i = 0; i < 100'000; ++i) deep += "( ", endless += " + 1";
  const std::string texts[] = {
      "",         " ",        "TRUE", "5",     "Hero.Rated", "Hero.Coins-5 == 145", "1>-5",          "((1)) == 1",
      "( 1 == 1", "1 + == 1", "1 ==", "1 = 1", "\"",         "Hero. == 1",          deep + "1 == 1", endless + " > 0"};
  for (const std::string& text : texts) {
    const ExpectedLog report("Unable to parse conditional expression");
    // The first result is false, so the second call runs as well, and the count of 2 shows that a
    // repeated text is reported again.
    EXPECT_FALSE(Holds(text) || Holds(text)) << text.substr(0, 40);
    EXPECT_EQ(report.Count(), 2) << text.substr(0, 40);
  }
}

TEST_F(ConditionsTest, SaysWhatIsWrong) {
  // A report does not decide the result: two members of an unknown source are both missing and so
  // equal, which makes the first case true.
  const struct {
    const char* text;
    const char* report;
    bool holds;
  } cases[] = {
      {"Nobody.Coins == Nobody.Stars", "Could not find data source 'Nobody'", true},
      {"Hero.coins > 0", "Type 'Hero' has no member property 'coins'", false},
      {"Hero.Coins.Size > 0", "Type 'int' has no member property 'Size'", false},
      {"Hero.Name + 1 != 0", "only integers can be calculated with", false},
  };
  for (const auto& [text, report, holds] : cases) {
    const ExpectedLog expected(report);
    EXPECT_EQ(Holds(text), holds) << text;
  }
  // The text differs from the one in the table, so it is the member that is remembered, not the
  // whole condition.
  EXPECT_FALSE(Holds("Hero.coins > 1")) << "An unknown member is reported only once";

  const ExpectedLog unreadable("Unable to parse");
  const ExpectedLog underscore("Encountered unknown character '_' at position '8'");
  // Positions count characters from 0, not bytes: the "ü" before it takes two bytes in UTF-8 but
  // moves the "é" by one place only.
  const ExpectedLog accent("Encountered unknown character 'é' at position '7'");
  EXPECT_FALSE(Holds("Hero.Max_Level > 1"));
  EXPECT_FALSE(Holds("\"ü\" == é"));
}

TEST_F(ConditionsTest, NeedsAllTextsOfOneListAndReadsTheDataAfresh) {
  // Without any list nothing can hold. One empty list does hold, since none of its texts is false.
  EXPECT_FALSE(evaluator.Any(state, {}));
  EXPECT_TRUE(evaluator.Any(state, ConditionLists(1)));

  // The first list ends at "false", so its second text, which is not a condition, is not evaluated
  // or reported. The second list needs more than 150 coins and holds once the hero has 151, with
  // the same state, so values are not kept between evaluations.
  const ConditionLists lists{{"false", "never read"}, {"true", "Hero.Coins > 150"}};
  EXPECT_FALSE(evaluator.Any(state, lists));
  ++hero.coins;
  EXPECT_TRUE(evaluator.Any(state, lists));
}

}  // namespace
}  // namespace Orvane::Backend
