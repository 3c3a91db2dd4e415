/*
 * Drives the server's JSON database over HTTP as signed-in players and checks what it stores,
 * refuses and announces. Requests go through the fixture's client ann and extra guests, with "~"
 * at the front of a path standing for the client's own node. Results are checked from three sides:
 * the HTTP reply, the tree that server->Read returns without going through a player, and the
 * events on open streams. Tests of refusals take a copy of the whole tree first and compare it at
 * the end, so a partial write fails them too. Options take effect only through Restart, which
 * therefore comes before the first request that relies on them.
 */
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;

using DatabaseTest = ServerFixture;

TEST_F(DatabaseTest, ReadsWhatEachVerbWrote) {
  // A path that holds nothing reads as the JSON text null.
  EXPECT_EQ(ann.Rest("GET", "~/scores/0").text, "null");

  // The second PUT replaces the whole value, so "old" must be gone rather than merged.
  ann.Rest("PUT", "~/scores/0/1/2", R"({"s": 3, "old": true})");
  ann.Rest("PUT", "~/scores/0/1/2", R"({"s": 2})");
  // Both names begin with "scores" but are siblings of it. In byte order "-" comes before "/" and
  // "0" after it, so a subtree picked by bare prefix or by a loose key range would take one of
  // them along.
  ann.Rest("PUT", "~/scores0", "1");
  ann.Rest("PUT", "~/scores-", "2");
  EXPECT_EQ(ann.Get("~/scores"), R"({"0": {"1": {"2": {"s": 2}}}})"_json);

  const std::string first = ann.Rest("POST", "~/log", "1").Body()["name"];
  const std::string second = ann.Rest("POST", "~/log", "2").Body()["name"];
  EXPECT_EQ(ann.Get("~/log"), (Json{{first, 1}, {second, 2}}));

  // Deleting what does not exist succeeds as well. The last path lies below the plain number 1,
  // which must survive, as the next check shows.
  for (const char* path : {"~/scores", "~/log", "~/missing", "~/scores0/below"}) {
    EXPECT_EQ(ann.Rest("DELETE", path).status, 200);
  }
  EXPECT_EQ(ann.Get("~"), R"({"scores0": 1, "scores-": 2})"_json);
}

TEST_F(DatabaseTest, PatchSetsLeavesAndKeepsTheirTypes) {
  // Record before, patch, and exact text after. A write below a plain value turns it into an
  // object, a null removes the leaf and the parent it leaves empty, and setting one index of a
  // stored array turns it into an object with keys "0" and "1". An array given as a whole stays an
  // array, even an empty one.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {R"({"c":1,"l":{"c":2,"w":1}})", R"({"/l/w":0})", R"({"c":1,"l":{"c":2,"w":0}})"},
      {R"({"l":7})", R"({"/l/w":0})", R"({"l":{"w":0}})"},
      {R"({"l":{"w":0}})", R"({"/l":7})", R"({"l":7})"},
      {R"({"c":1,"f":{"x":true}})", R"({"/f/x":null})", R"({"c":1})"},
      {R"({"a":[1,2,3]})", R"({"/a":[{"n":"x"}],"/b":[]})", R"({"a":[{"n":"x"}],"b":[]})"},
      {R"({"a":[1,2]})", R"({"/a/1":5})", R"({"a":{"0":1,"1":5}})"},
      {"null", R"({"/i/0":2,"/i/1":3})", R"({"i":{"0":2,"1":3}})"},
      {"null", R"({"/a":5,"/b":5.0,"/c":9223372036854775807})", R"({"a":5,"b":5.0,"c":9223372036854775807})"},
      {"null", R"({"/é'; --%":"two\nlines"})", R"({"é'; --%":"two\nlines"})"},
  };
  for (const auto& [before, delta, after] : cases) {
    ann.Rest("PUT", "~/Record", before);
    // The method has to be taken from the header: treated as a plain POST, the patch would be
    // added as a new child and the text below would differ.
    EXPECT_EQ(ann.Send("POST", ann.Url("~/Record"), delta, {{"X-HTTP-Method-Override", "PATCH"}}).status, 200);
    // Compared as text because parsed numbers compare by value: 5 and 5.0 would count as equal,
    // and a lost type would go unnoticed.
    EXPECT_EQ(ann.Rest("GET", "~/Record").text, after);
  }
}

TEST_F(DatabaseTest, StreamsStartWithTheRecordAndEchoEachWriteBeforeItsReply) {
  EventStream first = ann.Listen();
  EXPECT_EQ(first.Next(), R"(put {"data":null,"path":"/"})");
  ann.Rest("PUT", "~/scores/0/0/1", R"({"s": 3})");
  EXPECT_EQ(first.Arrived(), R"(put {"data":{"s":3},"path":"/scores/0/0/1"})");

  EventStream second = ann.Listen();
  EXPECT_EQ(second.Next(), R"(put {"data":{"scores":{"0":{"0":{"1":{"s":3}}}}},"path":"/"})");
  ann.Listen();  // Dropped at once, as happens at each sign-in.
  // Another player's write to the same relative path must not show up in Ann's streams; the empty
  // result at the end of the loop covers it.
  Guest().Rest("PUT", "~/x", "1");
  // The echo carries the keys without their leading slash, and keeps the null so that a listener
  // learns of the removal.
  ann.Rest("PATCH", "~/PlayerData", R"({"/c": 9500, "/l/w": 0, "/f/x": null})");
  ann.Rest("DELETE", "~/scores");
  for (EventStream* stream : {&first, &second}) {
    EXPECT_EQ(stream->Arrived(), R"(patch {"data":{"c":9500,"f/x":null,"l/w":0},"path":"/PlayerData"})");
    EXPECT_EQ(stream->Arrived(), R"(put {"data":null,"path":"/scores"})");
    EXPECT_EQ(stream->Arrived(), "");
  }
}

TEST_F(DatabaseTest, ASilentStreamIsKeptAlive) {
  options.keepAliveInterval = 5ms;
  Restart();
  EventStream stream = ann.Listen();
  // Takes the opening put off the stream, so that the next event can only come from silence.
  stream.Next();
  EXPECT_EQ(stream.Next(), "keep-alive null");
}

TEST_F(DatabaseTest, AStreamThatNobodyReadsIsCutOffInsteadOfBlockingWrites) {
  EventStream stalled = ann.Listen();
  const std::string large = Json(std::string(500'000, 'x')).dump();
  constexpr int kMoreThanTheSocketsHold = 30;
  // Nothing reads the stream meanwhile, so each write must get its reply although about 500 KB
  // more is due to the stream each time.
  for (int i = 0; i < kMoreThanTheSocketsHold; ++i) ASSERT_EQ(ann.Rest("PUT", "~/x", large).status, 200);

  int events = 0;
  while (!stalled.Next(200ms).empty()) ++events;
  // A complete stream would give 31 events, the opening one and 30 writes. Fewer than 30 shows
  // that it was cut off.
  EXPECT_LT(events, kMoreThanTheSocketsHold);
}

TEST_F(DatabaseTest, APlayerReachesNothingOfAnothers) {
  ann.Rest("PATCH", "~/PlayerData", R"({"/c": 777})");
  ann.Rest("POST", "feedback/" + ann.uid, R"({"feedbackIDs": [1]})");
  // Taken before Eve exists, so the last comparison also requires that making a guest leaves the
  // tree as it was.
  const Json before = server->Read("");
  TestClient eve = Guest();

  // Node spells out a client's own path, which lets Eve ask for Ann's with her own sign-in. "~x"
  // puts a letter right behind Eve's own node, which a check by prefix alone would take for hers.
  for (const std::string& path :
       std::vector<std::string>{ann.Node("~"), ann.Node("~/PlayerData"), ann.Node("~/mail/1"),
                                eve.Node("~x/PlayerData"), "users", "server", "server/config", "mail",
                                "feedback/" + ann.uid, "purchases/succeeded/" + ann.uid, "purchases/daily/2024/3/9"}) {
    for (const char* verb : {"GET", "PUT", "POST", "PATCH", "DELETE"}) {
      EXPECT_EQ(eve.Rest(verb, path, verb[0] == 'P' ? R"({"c": 1})" : "").status, 403) << verb << " " << path;
    }
    EXPECT_EQ(eve.Listen(path).Status(), 403) << path;
  }
  // Paths that are malformed get 400 instead of 403, whether the dots come plain, percent-encoded
  // or inside a patch key.
  EXPECT_EQ(eve.Rest("GET", "").status, 400);
  EXPECT_EQ(eve.Rest("GET", "~/../" + ann.uid).status, 400);
  EXPECT_EQ(eve.Rest("GET", "~%2F..%2F" + ann.uid).status, 400);
  EXPECT_EQ(eve.Rest("PATCH", "~", Json{{"/../" + ann.uid + "/PlayerData/c", 0}}.dump()).status, 400);
  EXPECT_EQ(server->Read(""), before);
}

TEST_F(DatabaseTest, SharedAndServerOwnedPathsAllowOnlyTheirUse) {
  ann.Call("quests/list");
  const Json quests = ann.Get("~/PlayerQuestData");
  const std::string own = Json{{"uid", ann.uid}}.dump();

  // The PATCH of "/ql" and "/s" is answered with 200 but changes nothing, as the comparison with
  // the earlier copy shows. Real content for "/s" is refused, also when the patch starts one level
  // higher.
  const std::tuple<const char*, std::string, std::string, int> cases[] = {
      {"GET", "stores/default", "", 200},
      {"PUT", "stores/default", "1", 403},
      {"POST", "feedback/" + ann.uid, R"({"feedbackIDs": []})", 200},
      {"DELETE", "feedback/" + ann.uid, "", 403},
      {"POST", "purchases/succeeded/" + ann.uid, own, 200},
      {"POST", "purchases/failed/" + ann.uid, own, 200},
      {"POST", "purchases/daily/2024/3/9", own, 200},
      {"PATCH", "~/PlayerQuestData", R"({"/s": [{"p": [99]}]})", 403},
      {"PATCH", "~/PlayerQuestData", R"({"/ql": null, "/s": []})", 200},
      {"PATCH", "~", R"({"/PlayerQuestData/s": null})", 403},
      {"DELETE", "~", "", 403},
      {"PUT", "~/mail/m", "5", 403},
  };
  for (const auto& [verb, path, body, status] : cases) {
    EXPECT_EQ(ann.Rest(verb, path, body).status, status) << verb << " " << path;
  }
  EXPECT_EQ(ann.Get("~/PlayerQuestData"), quests);
  EXPECT_FALSE(ann.Get("stores/default/i").empty());
  // POST files the value under a generated key, so front() reaches it without knowing the key.
  EXPECT_EQ(server->Read("feedback/" + ann.uid).front(), R"({"feedbackIDs": []})"_json);
}

TEST_F(DatabaseTest, MailGoesFromItsSenderToItsRecipientAlone) {
  TestClient bob = Guest();
  const Json message = {{"s", ann.uid}, {"r", bob.uid}, {"t", "Hello"}};
  EXPECT_EQ(bob.Rest("PUT", "mail/1", message.dump()).status, 403);
  EXPECT_EQ(ann.Rest("PUT", "mail/1", Json{{"s", ann.uid}, {"r", "nobody"}}.dump()).status, 400);
  EXPECT_EQ(ann.Rest("PUT", "mail/1", message.dump()).status, 200);
  EXPECT_EQ(ann.Rest("PUT", "mail/2", message.dump()).status, 200);
  // A message id is taken once used, even for an identical message.
  EXPECT_EQ(ann.Rest("PUT", "mail/1", message.dump()).status, 409);
  EXPECT_EQ(ann.Rest("GET", "mail/1").status, 403);
  EXPECT_EQ(ann.Rest("DELETE", "mail/1").status, 403);
  // Bob never wrote this list: sending fills it, and deleting a message takes its id out.
  EXPECT_EQ(bob.Get("~/mail"), R"({"m": ["1", "2"]})"_json);
  EXPECT_EQ(bob.Get("mail/1"), message);

  bob.Rest("DELETE", "~/mail/1");
  EXPECT_EQ(bob.Get("~/mail"), R"({"m": ["2"]})"_json);
  // Deleting a message that is already off the list still gives 200. After the last one, the list
  // and the shared node read as null, not as empty containers.
  for (const char* path : {"mail/1", "mail/2", "~/mail/2"}) EXPECT_EQ(bob.Rest("DELETE", path).status, 200);
  EXPECT_EQ(bob.Get("~/mail"), nullptr);
  EXPECT_EQ(server->Read("mail"), nullptr);
}

TEST_F(DatabaseTest, BadInputIsRefusedAndChangesNothing) {
  ann.Rest("PATCH", "~/PlayerData", R"({"/c": 777})");
  const Json before = server->Read("");
  EventStream stream = ann.Listen();
  stream.Next();
  std::string deepPath;
  for (int i = 0; i < 40; ++i) deepPath += "/a";

  // The nested arrays are 200,000 bytes, within the size limit, so they must fail for their depth
  // with 400. In the last case "/c" alone would be valid, but the empty key refuses the whole
  // patch and the 777 stays.
  const std::tuple<const char*, std::string, std::string, int> cases[] = {
      {"PUT", "~/x", "", 400},
      {"PUT", "~/x", R"({"a": )", 400},
      {"PUT", "~/x", "1e999", 400},
      {"PUT", "~/x", "\"\xff\"", 400},
      {"PUT", "~/x", std::string(100'000, '[') + std::string(100'000, ']'), 400},
      {"PUT", "~/x", Json(std::string(1'100'000, 'x')).dump(), 413},
      {"PUT", "~/PlayerData", R"({"a": 1, "b/c": 2})", 400},
      {"PUT", "~//x", "1", 400},
      {"PUT", "~/%ff", "1", 400},
      {"PUT", "~/a%00b", "1", 400},
      {"PUT", "~" + deepPath, "1", 400},
      {"PUT", "~/" + std::string(7000, 'x'), "1", 400},
      {"PATCH", "~/PlayerData", "[1]", 400},
      {"PATCH", "~/PlayerData", R"({"/": 1})", 400},
      {"PATCH", "~/PlayerData", R"({"/c": 1, "/z": {"": 2}})", 400},
  };
  for (const auto& [verb, path, body, status] : cases) {
    const Answer answer = ann.Rest(verb, path, body);
    ASSERT_EQ(answer.status, status) << path.substr(0, 40) << " " << body.substr(0, 40);
    EXPECT_FALSE(answer.ErrorCode().empty());
  }
  EXPECT_EQ(server->Read(""), before);
  EXPECT_EQ(stream.Arrived(), "");
}

TEST_F(DatabaseTest, AWriteBeyondThePlayersRoomIsRefusedAndChangesNothing) {
  options.limits.playerDataBytes = 2000;
  Restart();
  // With its quotes this is 902 bytes. The value at "~/a" and the feedback make 1804 of 2000, so a
  // third cannot fit; without counting feedback it would.
  const std::string half = Json(std::string(900, 'x')).dump();
  ASSERT_EQ(ann.Rest("PUT", "~/a", half).status, 200);
  ASSERT_EQ(ann.Rest("POST", "feedback/" + ann.uid, half).status, 200);
  TestClient eve = Guest();
  const std::string letter = Json{{"s", ann.uid}, {"r", eve.uid}, {"t", std::string(900, 'x')}}.dump();
  const Json before = server->Read("");
  EventStream stream = ann.Listen();
  stream.Next();

  const std::pair<const char*, std::string> writes[] = {
      {"PUT", "~/b"}, {"POST", "~/b"}, {"PATCH", "~"}, {"POST", "feedback/" + ann.uid}, {"PUT", "mail/m0"}};
  for (const auto& [verb, path] : writes) {
    // The verb is a const char*, so one side must be a std::string for the text to be compared and
    // not the pointers. Mail needs a real letter, or it would be refused for its form.
    const std::string body = verb == std::string("PATCH") ? Json{{"/b", half}}.dump()
                             : path.starts_with("mail")   ? letter
                                                          : half;
    const Answer answer = ann.Rest(verb, path, body);
    EXPECT_EQ(answer.status, 413) << verb << " " << path;
    EXPECT_EQ(answer.ErrorCode(), "too-large");
  }
  // Size is judged before content: this number is also far too large for a double, yet the answer
  // is about room.
  EXPECT_EQ(ann.Rest("PUT", "~/b", std::string(3000, '1')).ErrorCode(), "too-large");
  EXPECT_EQ(server->Read(""), before);
  EXPECT_EQ(stream.Arrived(), "");

  // What fits still does, for this player and for others.
  EXPECT_EQ(ann.Rest("PUT", "~/a", "1").status, 200);
  EXPECT_EQ(ann.Rest("PUT", "~/b", half).status, 200);
  EXPECT_EQ(Guest().Rest("PUT", "~/b", half).status, 200);

  // A message takes its sender's room until its recipient deletes it.
  ASSERT_EQ(ann.Rest("DELETE", "~/b").status, 200);
  EXPECT_EQ(ann.Rest("PUT", "mail/m1", letter).status, 200);
  EXPECT_EQ(ann.Rest("PUT", "~/b", half).ErrorCode(), "too-large");
  EXPECT_EQ(eve.Rest("DELETE", "mail/m1").status, 200);
  EXPECT_EQ(ann.Rest("PUT", "~/b", half).status, 200);
}

TEST_F(DatabaseTest, StorageRefusesAFileBeyondItsRoom) {
  options.limits.storageBytes = 100;
  Restart();
  server->AddFile("a", std::string(60, 'a'));
  // Replacing gives back the old file's room: 90 fits in 100, while 60 + 90 would not. The next
  // file would make 110.
  server->AddFile("a", std::string(90, 'a'));
  EXPECT_THROW(server->AddFile("b", std::string(20, 'b')), std::runtime_error);
  EXPECT_EQ(ann.Send("GET", "/storage/b").status, 404);
  EXPECT_EQ(ann.Send("GET", "/storage/a").text, std::string(90, 'a'));
}

TEST_F(DatabaseTest, BrokenHttpEndsOnlyItsOwnConnection) {
  const std::string put = "PUT " + ann.Url("~/x") + " HTTP/1.1\r\n";
  // Promises five bytes, sends two and stays open to the end of the test, so the server must serve
  // the others while it waits.
  const RawConnection unfinished(server->Port(), put + "Content-Length: 5\r\n\r\n12");
  for (const std::string& bytes : {
           std::string("\x16\x03\x01 noise\r\n\r\n"),
           put + "Content-Length: -1\r\n\r\n" + std::string(3'000'000, '1'),
           put + "Transfer-Encoding: chunked\r\n\r\nzz\r\n",
           put + "Transfer-Encoding: chunked\r\n\r\nffffffff\r\n" + std::string(3'000'000, '1'),
           "GET /health?" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n",
           put + "Range: bytes=" + std::string(8000, '0') + "-\r\n\r\n",
           put + "Endless: " + std::string(3'000'000, 'x'),
       }) {
    EXPECT_TRUE(RawConnection(server->Port(), bytes).AwaitEnd()) << bytes.substr(0, 180);
  }
  // None of the broken PUTs may have stored anything.
  EXPECT_EQ(ann.Rest("GET", "~").text, "null");
}

}  // namespace
}  // namespace Orvane::Server
