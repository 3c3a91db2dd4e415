// Two server processes on one PostgreSQL database, as a studio runs them behind one address.

#include <atomic>
#include <ranges>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/server/server_process.h"
#include "tests/server/test_client.h"
#include "tests/server/test_store.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;

class SharedDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TestStore::WantsPostgresql()) GTEST_SKIP() << "Only a PostgreSQL store is shared: SOLITAIRE_TEST_STORE.";
    if (!store.skipped.empty()) GTEST_SKIP() << store.skipped;
    // Started here and not as members are built, so that a skipped test starts no process.
    first.emplace(Options());
    second.emplace(Options());
  }

  std::vector<std::string> Options() const {
    return {"--database", store.address, "--sign-ins-per-source", "1000", "1"};
  }

  // The same player's device on the other server.
  static TestClient SecondDevice(int port, const TestClient& device) {
    TestClient other(port);
    // The refresh token issued by one server is accepted by the other, since both look in the same
    // database.
    other.Authenticate("refresh", {{"refreshToken", device.refreshToken}});
    return other;
  }

  TestStore store;
  // Declared after the store, so the processes are ended before the store is destroyed.
  std::optional<ServerProcess> first, second;
};

// What a device makes of the events, as the game's own client does.
void Apply(Json& record, const std::string& event) {
  // An event is its name, a blank and JSON, as in: patch {"data":{"n":0},"path":"/Record"}.
  const auto blank = event.find(' ');
  const Json data = Json::parse(event.substr(blank + 1));
  const std::string path = data.at("path") == "/" ? "" : data.at("path").get<std::string>();
  const auto set = [&](const std::string& at, const Json& value) {
    std::vector<std::string> names;
    for (const auto name : std::views::split(at, '/')) {
      // Splitting "/Record" gives an empty piece before the slash. Dropping such pieces lets paths
      // be joined without care for doubled slashes, and leaves no names for the root.
      if (!name.empty()) names.emplace_back(name.begin(), name.end());
    }
    Json* node = &record;
    // Walks to the parent of the last name. For "/Record/k1/n" it stops at k1, creating what is
    // missing on the way.
    for (std::size_t depth = 0; depth + 1 < names.size(); ++depth) {
      // A plain value on the way gives place to an object, since a write below it replaces it.
      if (!node->is_object()) *node = Json::object();
      node = &(*node)[names[depth]];
    }
    if (names.empty()) {
      *node = value;
    } else if (!value.is_null()) {
      if (!node->is_object()) *node = Json::object();
      (*node)[names.back()] = value;
    } else if (node->is_object()) {
      // Null stands for a deletion. The walk may have created empty parents for it, which is one
      // reason to compare records without their empty objects.
      node->erase(names.back());
    }
  };
  if (event.starts_with("put ")) {
    set(path, data.at("data"));
  } else if (event.starts_with("patch ")) {
    // A patch sets the named children and leaves their siblings, whereas a put replaces all that
    // lies at its path.
    for (const auto& [name, value] : data.at("data").items()) set(path + "/" + name, value);
  }
}

// Emptied objects vanish from the store.
Json WithoutEmptyObjects(Json value) {
  if (!value.is_object()) return value;
  Json kept = Json::object();
  for (const auto& [name, member] : value.items()) {
    // Cleans the members first, so that an object holding nothing but empty ones vanishes too:
    // {"a": {"b": {}}} becomes null.
    Json below = WithoutEmptyObjects(member);
    if (!(below.is_object() && below.empty()) && !below.is_null()) kept[name] = std::move(below);
  }
  return kept.empty() ? Json() : kept;
}

TEST_F(SharedDatabaseTest, WritesThroughEitherServerReachEveryStreamInTheOrderOfTheirCommits) {
  TestClient ann = TestClient::Guest(first->port);
  TestClient annThere = SecondDevice(second->port, ann);
  ASSERT_EQ(annThere.uid, ann.uid);
  EventStream here = ann.Listen();
  EventStream there = annThere.Listen();
  ASSERT_EQ(here.Next(), R"(put {"data":null,"path":"/"})");
  ASSERT_EQ(there.Next(), R"(put {"data":null,"path":"/"})");

  // One after the other, so that each server hears of each write before the next.
  for (int n = 0; n < 6; ++n) {
    // Even numbers go through the first server and odd ones through the second.
    TestClient& writer = n % 2 == 0 ? ann : annThere;
    ASSERT_EQ(writer.Rest("PATCH", "~/Record", Json{{"/n", n}}.dump()).status, 200);
  }
  for (EventStream* stream : {&here, &there}) {
    for (int n = 0; n < 6; ++n) {
      // Both streams hear all six writes in order, including those made through their own server.
      EXPECT_EQ(stream->Next(), fmt::format(R"(patch {{"data":{{"n":{}}},"path":"/Record"}})", n));
    }
  }

  // At once from both sides, over the same leaves: whatever the order of the commits, each stream holds it.
  const auto write = [](TestClient& device, int side) {
    for (int n = 0; n < 40; ++n) {
      // Four keys shared by both sides, so the writes collide. Puts replace a whole key, deletions
      // remove the whole record, and patches touch one leaf that both sides write and one of the
      // side's own.
      const std::string key = "k" + std::to_string(n % 4);
      if (n % 5 == 4) {
        device.Rest("PUT", "~/Record/" + key, Json{{"by", side}, {"n", n}}.dump());
      } else if (n % 7 == 6) {
        device.Rest("DELETE", "~/Record");
      } else {
        device.Rest("PATCH", "~/Record",
                    Json{{"/" + key + "/n", n}, {"/" + key + "/" + std::to_string(side), n}}.dump());
      }
    }
  };
  {
    // Both threads are joined at the end of this block, so the write to ~/done comes after all of
    // theirs.
    const std::jthread one([&] { write(ann, 1); });
    const std::jthread two([&] { write(annThere, 2); });
  }
  ASSERT_EQ(ann.Rest("PUT", "~/done", "true").status, 200);

  const Json stored = WithoutEmptyObjects(ann.Get("~"));
  EXPECT_EQ(WithoutEmptyObjects(annThere.Get("~")), stored);
  for (EventStream* stream : {&here, &there}) {
    // The state after the six writes above, which the streams have already delivered and will not
    // repeat.
    Json record = {{"Record", {{"n", 5}}}};
    for (std::string event = stream->Next(); !event.empty(); event = stream->Next(1s)) {
      Apply(record, event);
      // The marker was written last, so a stream that shows it has delivered everything before it.
      // A stream that stays silent ends the loop as well, and the comparison then decides.
      if (event.starts_with(R"(put {"data":true,"path":"/done"})")) break;
    }
    // Rebuilding the record from events reaches the stored state just if the stream kept the order
    // of the commits.
    EXPECT_EQ(WithoutEmptyObjects(record), stored);
  }
}

TEST_F(SharedDatabaseTest, SigningOutThroughOneServerEndsTheStreamHeldByTheOther) {
  TestClient ann = TestClient::Guest(first->port);
  EventStream stream = ann.Listen();
  stream.Next();
  TestClient annThere = SecondDevice(second->port, ann);
  // Sent to the second server with the token of the device whose stream is open on the first.
  ASSERT_EQ(annThere.Send("POST", "/auth/sign-out", Json{{"refreshToken", ann.refreshToken}}.dump()).status, 200);
  EXPECT_EQ(stream.Next(), R"(auth_revoked "The token is no longer valid.")");
  EXPECT_TRUE(stream.AwaitEnd());
}

TEST_F(SharedDatabaseTest, NoAcknowledgedWriteIsLostWhenOneOfTwoServersIsKilled) {
  TestClient ann = TestClient::Guest(first->port);
  TestClient annThere = SecondDevice(second->port, ann);
  EventStream stream = annThere.Listen();
  stream.Next();

  std::set<std::string> acknowledged;
  // Guards the set, which both threads fill.
  std::mutex mutex;
  std::atomic<bool> killed = false;
  std::atomic<int> killedsWrites = 0;
  // The survivor goes on for a while after the kill.
  const auto burst = [&](TestClient& device, const std::string& side, int afterTheKill) {
    for (int n = 0, after = 0; n < 5000 && after < afterTheKill; ++n) {
      // The side is part of the key, so neither thread overwrites a key of the other.
      const std::string key = side + std::to_string(n);
      const Answer answer = device.Rest("PATCH", "~/Record", Json{{"/" + key, n}}.dump());
      // No answer came, as after the kill. Whether that write was stored is unknown, so it is not
      // recorded.
      if (answer.status == 0) return;
      ASSERT_EQ(answer.status, 200);
      if (killed) ++after;
      if (side == "a") ++killedsWrites;
      const std::scoped_lock lock(mutex);
      acknowledged.insert(key);
    }
  };
  {
    // The limit of 5000 never applies to this side; its burst ends when its server dies. The other
    // side goes on for 50 more writes.
    const std::jthread dying([&] { burst(ann, "a", 5000); });
    const std::jthread surviving([&] { burst(annThere, "b", 50); });
    std::this_thread::sleep_for(150ms);
    first->End(SIGKILL);
    // Set after End has waited for the process, so writes counted from here on were answered with
    // the first server gone.
    killed = true;
  }
  // Killed in the middle of its burst.
  ASSERT_GT(killedsWrites, 0);
  ASSERT_LT(killedsWrites, 5000);

  const Json stored = annThere.Get("~/Record");
  Json heard;
  for (std::string event = stream.Next(); !event.empty(); event = stream.Next(500ms)) Apply(heard, event);
  // Looks in one direction only: a write may be stored without its answer having arrived, but an
  // answered one must be both stored and heard by the survivor's stream.
  for (const std::string& key : acknowledged) {
    EXPECT_TRUE(stored.contains(key)) << key;
    EXPECT_TRUE(heard["Record"].contains(key)) << key;
  }

  // A new server on the same database carries on where the killed one stopped.
  first.emplace(Options());
  // The new process may listen on another port, so a new client is made. Ann's refresh token from
  // the killed server must still be good.
  TestClient again = SecondDevice(first->port, ann);
  EXPECT_EQ(again.Get("~/Record"), stored);
}

}  // namespace
}  // namespace Orvane::Server
