/*
 * Runs a WebDatabaseStream against a local HTTP server that plays one script per connection and
 * then refuses. Subscribers write what they are told into `heard`, so one string shows both the
 * values and their order, and the connection count shows how often the stream reconnected.
 * Callbacks arrive while the device runs. Tests that leave a connection open must call Disconnect
 * before the scripted database goes out of scope.
 */
#include "backend/services/database/web_database_stream.h"

#include <atomic>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;

// Answers each connection with the next of its scripts, and those after the last with a refusal. An empty script is
// a proxy that cannot reach the database.
class ScriptedDatabase {
 public:
  explicit ScriptedDatabase(std::vector<std::string> scripts) {
    // The scripts are captured by copy because the handler outlives the constructor's argument.
    http.Get(".*", [this, scripts](const httplib::Request&, httplib::Response& response) {
      const std::size_t turn = connections++;
      if (turn >= scripts.size()) {
        response.status = 403;
      } else if (scripts[turn].empty()) {
        response.status = 502;
      } else {
        response.set_content(scripts[turn], "text/event-stream");
      }
    });
    // The port is bound here, before the thread starts, so the URL is already known and valid. The
    // constructor then waits until the server runs, so no client comes too early.
    url = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1")) + "/node";
    thread = std::jthread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  ~ScriptedDatabase() { http.stop(); }

  std::string url;
  // Handlers count on the server's threads while the test reads from its own.
  std::atomic<std::size_t> connections = 0;

 private:
  // Declared before the thread, so it is destroyed after it: stop() ends the listening, the thread
  // is joined, and only then does the server go.
  httplib::Server http;
  std::jthread thread;
};

// The data is pasted in unchecked, so "{" yields an object that is never closed, which the tests
// use as a malformed event.
std::string Put(const std::string& path, const std::string& data) {
  return "event: put\ndata: {\"path\":\"" + path + "\",\"data\":" + data + "}\n\n";
}

class WebDatabaseStreamTest : public ServicesTest {
 protected:
  WebDatabaseStreamTest() { SignIn(); }
  // Its open connections would keep a scripted database from stopping.
  void Disconnect() { device.Restart(); }

  std::shared_ptr<IDatabaseStream> Listen(const std::string& key) {
    const auto child = stream->GetSubStream(key);
    child->Subscribe([this, key](const Json& value) { heard += key + '=' + value.dump() + ' '; });
    return child;
  }
  void Watch(const ScriptedDatabase& database) {
    stream = device.GetWorld().RootContainer().Create<WebDatabaseStream>(database.url);
  }

  std::shared_ptr<WebDatabaseStream> stream;
  std::string heard;
};

TEST_F(WebDatabaseStreamTest, SkipsBadEventsReconnectsAtTheEndAndStopsAtARefusal) {
  const ExpectedLog skipped("malformed event"), refused("ended its stream"), thrown("database object `a`");
  // The first connection gives b=1, skips the broken event and the keep-alive, and gives b=2. Its
  // end leads to a second connection, whose null root empties "b". The third is refused with 403,
  // after which no more are made, so the count is 3. The subscriber of "a" throws, which must not
  // keep "b" from hearing its values.
  const ScriptedDatabase database(
      {Put("/", R"({"a":1,"b":1})") + Put("/b", "{") + "event: keep-alive\ndata: null\n\n" + Put("/b", "2"),
       Put("/", "null")});
  Watch(database);
  stream->GetSubStream("a")->Subscribe([] { throw std::runtime_error("Bad subscriber"); });
  Listen("b");
  device.Run(10);
  EXPECT_EQ(heard, "b=1 b=2 b=null ");
  EXPECT_EQ(database.connections, 3U);
  Disconnect();
}

TEST_F(WebDatabaseStreamTest, WaitsOutAServerError) {
  const ExpectedLog lost("Lost the database's stream"), refused("ended its stream");
  // Two empty scripts answer with 502, which is retried, unlike the 403 that ends the stream.
  const ScriptedDatabase database({"", "", Put("/", R"({"a":5})")});
  Watch(database);
  Listen("a");
  device.Run(10);
  EXPECT_EQ(heard, "a=5 ");
  Disconnect();
}

TEST_F(WebDatabaseStreamTest, NeverCallsARecordEmptyBeforeItHasSeenTheNode) {
  const ExpectedLog skipped("malformed event"), refused("ended its stream");
  // The first two connections tell only of "/other", as the root event of the first is broken. "a"
  // is unknown then, not empty, so no a=null may be heard before the third connection delivers the
  // root.
  const ScriptedDatabase database({Put("/", "{") + Put("/other", "1"), Put("/other", "1"), Put("/", R"({"a":5})")});
  Watch(database);
  Listen("a");
  device.Run(10);
  EXPECT_EQ(heard, "a=5 ");
  Disconnect();
}

TEST_F(WebDatabaseStreamTest, OpensOnlyForTheLatestStartAndIsSilentOnceClosed) {
  const ScriptedDatabase database({Put("/", R"({"a":1,"b":1})") + Put("/a", "2")});
  Watch(database);
  // Subscribing and leaving before the device runs must open nothing. Below, the same is followed
  // by a lasting subscription, and the two starts together make one connection.
  Listen("a")->Unsubscribe();
  device.Run(1);
  EXPECT_EQ(database.connections, 0U);

  Listen("a")->Unsubscribe();
  stream->GetSubStream("a")->Subscribe([this](const Json& value) {
    heard += value.dump();
    // Unsubscribes from within the callback and gives up the fixture's reference to the stream.
    // The exchanged pointer keeps the stream alive until the statement ends. The second value, 2,
    // must not be heard any more.
    std::exchange(stream, nullptr)->GetSubStream("a")->Unsubscribe();
  });
  device.Run(5);
  EXPECT_EQ(heard, "1");
  EXPECT_EQ(database.connections, 1U);
  Disconnect();
}

}  // namespace
}  // namespace Orvane::Testing
