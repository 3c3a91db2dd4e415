/*
 * Tests the small helpers one by one: version parsing, file size and checksum, walking a JSON
 * tree, drawing without repeats, weak caching, expiry order and throttling. Time comes from values
 * passed in or from a clock the test moves by hand, so no test waits for real time.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/utility/caches.h"
#include "backend/foundation/utility/extensions.h"
#include "backend/foundation/utility/platform.h"
#include "backend/foundation/utility/throttled_function.h"
#include "backend/foundation/utility/version.h"
#include "engine/core/files.h"
#include "engine/core/random.h"

namespace Orvane::Backend {
namespace {

using testing::ElementsAre;

TEST(Version, ParsesLenientlyAndComparesPartByPart) {
  // An empty middle part counts as 0 and characters that are not digits are dropped, so "2a3"
  // reads as 23. The last case is 2^32 + 1, which wraps to 1 in 32 bits.
  const std::pair<const char*, const char*> cases[] = {{"1..2", "1.0.2"}, {"1.", "1"},       {"beta", ""},
                                                       {"1.2a3", "1.23"}, {"2.0-rc", "2.0"}, {"4294967297", "1"}};
  for (const auto& [text, parsed] : cases) EXPECT_EQ(Version(text).ToString(), parsed) << text;
  EXPECT_GT(Version("1.10"), Version("1.9"));
  EXPECT_LT(Version("2"), Version("2.0.1"));
  EXPECT_EQ(Version("1.0"), Version("1"));
}

TEST(FileUtility, MeasuresAndDigestsAFileThatExists) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "bundle";
  // A file that does not exist has size 0, while asking for its checksum throws.
  EXPECT_EQ(FileUtility::GetSize(file), 0);
  EXPECT_THROW(FileUtility::ComputeChecksum(file), std::system_error);
  SaveFile(file, "abc");
  EXPECT_EQ(FileUtility::GetSize(file), 3);
  EXPECT_EQ(FileUtility::ComputeChecksum(file), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Walk, FollowsAPathThroughObjectsOnly) {
  const Json tree = Json::parse(R"({"a": {"b": 5, "none": null, "list": [1]}})");
  EXPECT_EQ(Walk(tree, "/a//b/"), &tree["a"]["b"]);
  EXPECT_EQ(Walk(tree, ""), &tree);
  // A missing key, a null, a step into a number and an index into an array each give nullptr.
  for (const char* path : {"b", "a/none", "a/b/c", "a/list/0"}) EXPECT_EQ(Walk(tree, path), nullptr) << path;
}

TEST(WithoutRepeat, UsesUpTheRangeBeforeItRepeats) {
  Random random;
  const auto values = WithoutRepeat(random, 4, 7, 5);
  ASSERT_EQ(values.size(), 5);
  // The upper bound is exclusive, so the range holds 4, 5 and 6. The first three draws use it up,
  // and the last two belong to a new round and must differ from each other.
  EXPECT_THAT(std::span(values).first(3), testing::UnorderedElementsAre(4, 5, 6));
  EXPECT_NE(values[3], values[4]);
  // Listing two billion ints before drawing would take about 8 GB, so the draw has to manage
  // without it.
  EXPECT_EQ(WithoutRepeat(random, 0, 2'000'000'000, 2).size(), 2);
  EXPECT_THROW(WithoutRepeat(random, 3, 3, 1), std::invalid_argument);
}

TEST(WeakCache, GivesOnlyWhatIsAliveAndOfTheWantedClass) {
  WeakCache<int, Object> cache;
  auto clock = std::make_shared<Clock>();
  cache.Add(1, clock);
  EXPECT_EQ(cache.Get<Random>(1), nullptr);
  EXPECT_EQ(cache.Get<Clock>(1), clock);
  clock.reset();
  EXPECT_EQ(cache.Get(1), nullptr);
}

TEST(CacheExpiry, HandsOutKeysByTimeAndThenByAge) {
  CacheExpiry<char> expiry;
  // Setting 'a' to 10 again leaves it ahead of 'c', while 'd' moves from 1 to 11. Update(10)
  // therefore gives 'b' (5), then 'a' and 'c' (both 10), without 'd' or the removed 'e'.
  const std::pair<char, int> schedule[] = {{'a', 10}, {'b', 5}, {'c', 10}, {'a', 10}, {'d', 1}, {'d', 11}, {'e', 2}};
  for (const auto& [key, time] : schedule) expiry.Set(key, time);
  expiry.Remove('e');
  expiry.Update(10);
  EXPECT_THAT(expiry.ExpiredItems(), ElementsAre('b', 'a', 'c'));
  expiry.Update(11);
  EXPECT_THAT(expiry.ExpiredItems(), ElementsAre('d'));
}

TEST(ThrottledFunction, FallsBackUntilThePeriodIsOver) {
  Clock clock(1'800'000'000'000);
  ThrottledFunction<bool> refresh(
      clock, 900, [] { return true; }, [] { return false; });
  EXPECT_TRUE(refresh.Invoke());
  clock.Skip(899);
  EXPECT_FALSE(refresh.Invoke());
  // Makes exactly 900 since the first call, so the limit is inclusive, and the fallback at 899 did
  // not restart the period.
  clock.Skip(1);
  EXPECT_TRUE(refresh.Invoke());
}

}  // namespace
}  // namespace Orvane::Backend
