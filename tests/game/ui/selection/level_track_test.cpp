/*
 * Checks the rules behind the level track without a scene: which buttons can be played, how a
 * world's name shapes its curves, which prize a level has and how a friend's picture is addressed.
 * A name gives a seed, the seed a generator, and the generator a curve for each index.
 */
#include <gtest/gtest.h>

#include "game/ui/selection/track/level_friend_indicator.h"
#include "game/ui/selection/track/level_selection_manager.h"
#include "game/ui/selection/track/spline.h"

namespace Orvane::Solitaire {
namespace {

using enum LevelSelectButton::State;

// A level of -1 means nothing is won yet, so level 0 is next. After {0, 2, 4}, the last of five
// levels in its city, both {0, 3, 0} and {1, 0, 0} are playable, because GetButtonState is not
// told how many cities a world has.
TEST(LevelTrack, OnlyTheLevelAfterTheFarthestWinIsPlayable) {
  struct Case {
    Progression maxPlayed, level;
    LevelSelectButton::State state;
  };
  constexpr int kLevelsInCity = 5;
  const Case cases[] = {
      {{0, 0, -1}, {0, 0, 0}, Playable}, {{0, 0, -1}, {0, 0, 1}, Locked},   {{0, 0, -1}, {0, 1, 0}, Locked},
      {{1, 1, 2}, {0, 3, 4}, Completed}, {{1, 1, 2}, {1, 0, 4}, Completed}, {{1, 1, 2}, {1, 1, 2}, Completed},
      {{1, 1, 2}, {1, 1, 3}, Playable},  {{1, 1, 2}, {1, 2, 3}, Locked},    {{1, 1, 2}, {2, 0, 0}, Locked},
      {{0, 2, 4}, {0, 3, 0}, Playable},  {{0, 2, 4}, {1, 0, 0}, Playable},  {{0, 2, 4}, {0, 3, 1}, Locked},
      {{0, 2, 4}, {0, 4, 0}, Locked},    {{0, 2, 4}, {1, 1, 0}, Locked},    {{0, 2, 4}, {2, 0, 0}, Locked},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(LevelSelectionManager::GetButtonState(each.maxPlayed, kLevelsInCity, each.level), each.state)
        << "case " << &each - cases;
  }
}

// The figures were worked out apart from this code.
TEST(LevelTrack, AWorldsNameDecidesItsCurves) {
  EXPECT_EQ(SplineGenerator::SeedOf("abc"), 1099313834u);
  EXPECT_EQ(SplineGenerator::SeedOf("Sunset Coast"), 1626426758u);
  // The hash takes UTF-16 units, so this one character counts as two surrogates, one in each half
  // of the sum.
  EXPECT_EQ(SplineGenerator::SeedOf("\U0001F600"), (5381u * 33 ^ 0xD83D) + (5381u * 33 ^ 0xDE00) * 1566083941);

  // The seed is that of "Sunset Coast" above.
  const Spline curve = SplineGenerator(1626426758, 2, FloatUtility::QuadraticEase).Generate(1);
  EXPECT_NEAR(curve.Sample(0).y, 0.44397, 1e-4);
  EXPECT_NEAR(curve.Sample(4 / 9.f).y, 0.64465, 1e-4);
  EXPECT_NEAR(curve.Sample(1).y, 0.88835, 1e-4);
  // Past its end, a curve keeps its last point.
  EXPECT_EQ(curve.Sample(1.5f), curve.Sample(1));
}

TEST(LevelTrack, CurvesCrossTheUnitSquareAtAnEvenPace) {
  for (int segments = 1; segments <= 9; ++segments) {
    const Spline curve = SplineGenerator(0xFFFFFFF0, segments).Generate(segments);
    for (const float t : {0.f, 0.13f, 0.5f, 0.99f, 1.f}) {
      EXPECT_NEAR(curve.Sample(t).x, t, 1e-5);
      EXPECT_NEAR(curve.Sample(t).y, 0.5, 0.5);
    }
  }
  // An ease with no rise must give a height of exactly 0.
  const auto flat = [](float) { return 0.7f; };
  EXPECT_EQ(SplineGenerator(1, 2, flat).Generate(0).Sample(0.5f).y, 0);
}

TEST(LevelTrack, TheFirstPrizeThatFitsALevelIsItsPrize) {
  LevelTrackConfig config;
  const auto add = [&](int firstLevel, int period, int lastLevel) {
    LevelTrackConfig::Prize& prize = config.prizes.emplace_back();
    prize.firstLevel = firstLevel;
    prize.period = period;
    prize.lastLevel = lastLevel;
  };
  // A period of 0 fits one level only, and a lastLevel of 0 sets no end. Level 30 fits both b and
  // c, and b is listed first.
  add(7, 0, 0);
  add(20, 10, 40);
  add(15, 15, 0);

  std::string found;
  for (int level = 0; level <= 60; ++level) {
    if (const auto* prize = config.GetPrizeAtLevel(level)) {
      found += std::to_string(level) + static_cast<char>('a' + (prize - config.prizes.data())) + ' ';
    }
  }
  EXPECT_EQ(found, "7a 15c 20b 30b 40b 45c 60c ");
}

// The slashes, question mark and equals sign are percent-encoded, so the id stays a single path
// segment.
TEST(LevelTrack, AFriendsIdCannotChangeWhatIsAskedFor) {
  EXPECT_EQ(FriendPicturePath("../me/friends?x=", 64), "/..%2Fme%2Ffriends%3Fx%3D/picture?width=64&height=64");
}

}  // namespace
}  // namespace Orvane::Solitaire
