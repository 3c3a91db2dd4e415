/*
 * Checks how a backend function's name is taken from a request's URL.
 */
#include "tools/playtest/endurance/coverage.h"

#include <gmock/gmock.h>

namespace Orvane::Playtest {
namespace {

TEST(CoverageTest, AFunctionIsNamedWithoutItsNamespaceItsNumbersOrItsQuery) {
  struct Case {
    const char* url;
    const char* function;
  };
  // The second URL has a slash inside its query, which must not count as one more part of the
  // path. The last one is a database request, not a function, and gives an empty name.
  for (const Case& c : {
           Case{"http://127.0.0.1:4000/functions/solitaire/quests/complete/2", "quests/complete"},
           Case{"http://127.0.0.1:4000/functions/solitaire/tournament/1/enroll?t=x/9", "tournament/enroll"},
           Case{"http://127.0.0.1:4000/functions/solitaire/gift/consume/0#top", "gift/consume"},
           Case{"http://127.0.0.1:4000/functions/solitaire/minigame/catJar/values", "minigame/catJar/values"},
           Case{"http://127.0.0.1:4000/database/users/7/PlayerData.json", ""},
       }) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Coverage::FunctionOf(c.url), c.function);
  }
}

}  // namespace
}  // namespace Orvane::Playtest
