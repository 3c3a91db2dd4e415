/*
 * Checks that writes still waiting for the server's answer, and the ids of awards given, survive
 * on disk from one start of the game to the next. Bind selects an account and returns its kept
 * records, Keep replaces or drops one record, and Award ties an id to the saves made in its
 * callback. A second UnansweredWrites over the same files plays the next start, so its answers
 * come from disk and not from the memory of the first.
 */
#include "backend/services/storage/unanswered_writes.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/services/local/local_directory.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"

namespace Orvane::Backend {
namespace {

struct UnansweredWritesTest : testing::Test {
  // As the next start of that account finds it.
  std::optional<bool> HeldLater(const std::string& account, const std::string& award) {
    UnansweredWrites later(files);
    later.Bind(account);
    return later.HoldsAward({}, award);
  }

  // The order of these members matters: the directory needs the folder's path, and the writes need
  // the directory.
  TemporaryFolder folder;
  LocalDirectory files{folder.Path()};
  UnansweredWrites kept{files};
};

TEST_F(UnansweredWritesTest, AnAwardAndItsSavesAreWrittenInOneGo) {
  kept.Bind("ann");
  kept.Keep("PlayerData", {{"writes", {{"c", 100}}}});
  // A death after the first write, before the file's copy, must find the coins given and the award held.
  LimitFileWrites(1);
  // Award returns the account it booked the award for. Both Keep calls and the id must share the
  // single write allowed; if each call wrote by itself, the next start would miss some of them.
  EXPECT_EQ(kept.Award("store pack",
                       [&] {
                         kept.Keep("PlayerData", {{"writes", {{"c", 330}}}});
                         kept.Keep("Inventory", {{"writes", {{"hints", 3}}}});
                       }),
            "ann");
  LimitFileWrites(std::nullopt);
  UnansweredWrites later(files);
  EXPECT_EQ(later.Bind("ann"),
            Json::parse(R"({"PlayerData": {"writes": {"c": 330}}, "Inventory": {"writes": {"hints": 3}}})"));
  EXPECT_EQ(later.HoldsAward({}, "store pack"), true);
  EXPECT_EQ(kept.HoldsAward("ann", "store pack"), true);
  // There are three answers: true, false, and nullopt for an account that is not bound and so
  // cannot be judged.
  EXPECT_EQ(kept.HoldsAward("bob", "store pack"), std::nullopt);

  // The id outlives the answer to its saves.
  kept.Keep("PlayerData", nullptr);
  // Null drops a record. With both gone, the award's id alone must keep the file in being.
  kept.Keep("Inventory", nullptr);
  EXPECT_EQ(HeldLater("ann", "store pack"), true);
}

TEST_F(UnansweredWritesTest, AnAwardIsForgottenAlsoForAnAccountThatIsNotBound) {
  kept.Bind("ann");
  kept.Award("entry fee 1", [] {});
  kept.Award("entry fee 2", [] {});
  kept.Bind("bob");
  // Binding bob makes ann's awards unknown here, but ForgetAward still changes her file, and must
  // take out just the one id.
  EXPECT_EQ(kept.HoldsAward("ann", "entry fee 1"), std::nullopt);
  kept.ForgetAward("ann", "entry fee 1");
  EXPECT_EQ(HeldLater("ann", "entry fee 1"), false);
  EXPECT_EQ(HeldLater("ann", "entry fee 2"), true);

  // With nothing left, the file goes.
  kept.ForgetAward("ann", "entry fee 2");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "Backend/Unanswered"));
}

TEST_F(UnansweredWritesTest, AFileOfAnEarlierVersionIsReadAndGainsItsCopy) {
  // The name is the first 32 of the hash's 64 hex digits. It must match the service's own naming,
  // or Bind would not find the file.
  const std::filesystem::path file =
      folder.Path() / "Backend/Unanswered" / (ToHex(Sha256("ann")).substr(0, 32) + ".json");
  SaveFile(file, R"({"user": "ann", "records": {"PlayerData": {"writes": {"c": 500}}}, "awards": ["entry fee 1"]})");
  EXPECT_EQ(kept.Bind("ann"), Json::parse(R"({"PlayerData": {"writes": {"c": 500}}})"));
  EXPECT_EQ(kept.HoldsAward({}, "entry fee 1"), true);
  // Bind has read the old file and written its copy by now, so with the original gone only the
  // copy can answer.
  std::filesystem::remove(file);
  EXPECT_EQ(HeldLater("ann", "entry fee 1"), true);
}

TEST_F(UnansweredWritesTest, NobodySignedInHoldsNoAward) {
  bool applied = false;
  EXPECT_EQ(kept.Award("store pack", [&] { applied = true; }), "");
  // The effect is applied even without an account; it just leaves no id behind.
  EXPECT_TRUE(applied);
  EXPECT_EQ(kept.HoldsAward({}, "store pack"), std::nullopt);
}

}  // namespace
}  // namespace Orvane::Backend
