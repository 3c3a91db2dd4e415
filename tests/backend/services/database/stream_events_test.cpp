/*
 * Tests the two steps that bring database changes to a client: splitting a byte stream into named
 * events, and applying the put and patch payloads of such events to a cached JSON tree. The parser
 * test feeds one stream in two pieces, cut at each possible place. The cache tests start each case
 * from the same node and check both the tree and the names of the top-level children reported as
 * changed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/services/database/event_stream_parser.h"
#include "backend/services/database/node_cache.h"
#include "engine/core/types/serialization.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

TEST(EventStreamParser, GivesTheSameEventsWhereverTheBytesAreCut) {
  // Only the put and the patch are whole events. Between them stand blocks without usable data,
  // the patch uses CRLF line ends, and the last event lacks its closing blank line, so it must not
  // be given out.
  const std::string bytes = "event: put\ndata: 1\n\nx\n\nevent: a\nb\n\n\nevent: patch\r\ndata: 2\r\n\r\nevent: cut\n";
  const Testing::ExpectedLog skipped("malformed event");
  // Runs up to and including the size, so either piece is empty once and one cut falls between a
  // CR and its LF. A parser holds unfinished input, which is why each cut needs a new one.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    EventStreamParser parser;
    std::vector<StreamEvent> events = parser.ReceiveData(bytes.substr(0, cut));
    std::ranges::move(parser.ReceiveData(bytes.substr(cut)), std::back_inserter(events));
    EXPECT_EQ(events, (std::vector<StreamEvent>{{"put", "1"}, {"patch", "2"}})) << cut;
  }
}

constexpr const char* kNode = R"({"path":"/","data":{"a":{"n":1,"l":[{"p":1},2]},"b":1}})";

TEST(NodeCache, AChangeKeepsWhatItDoesNotName) {
  struct Case {
    bool put;
    const char* payload;
    const char* child;
  };
  // Index 2 of a two-element list appends, but index 9 would leave a gap, so the list turns into
  // an object with the keys 0, 1 and 9. A patch key may itself be a path, as in "a/l/0/q". A patch
  // replaces what its keys name without merging deeper: {"a":{"z":1}} leaves nothing else of "a".
  for (const auto& [put, payload, child] : {
           Case{true, R"({"path":"/a","data":null})", "null"},
           Case{true, R"({"path":"/a/n/x/y","data":5})", R"({"n":{"x":{"y":5}},"l":[{"p":1},2]})"},
           Case{true, R"({"path":"/a/l/0/p","data":5})", R"({"n":1,"l":[{"p":5},2]})"},
           Case{true, R"({"path":"/a/l/2","data":5})", R"({"n":1,"l":[{"p":1},2,5]})"},
           Case{true, R"({"path":"/a/l/9","data":5})", R"({"n":1,"l":{"0":{"p":1},"1":2,"9":5}})"},
           Case{false, R"({"path":"/a/l","data":{"1":5}})", R"({"n":1,"l":[{"p":1},5]})"},
           Case{false, R"({"path":"/","data":{"a/l/0/q":5}})", R"({"n":1,"l":[{"p":1,"q":5},2]})"},
           Case{false, R"({"path":"/a","data":{"n":null}})", R"({"n":null,"l":[{"p":1},2]})"},
           Case{false, R"({"path":"/","data":{"a":{"z":1}}})", R"({"z":1})"},
       }) {
    NodeCache cache;
    cache.Put(kNode);
    // Even a patch at the root reports just the child it touched, so "b" is not in the result.
    EXPECT_EQ(put ? cache.Put(payload) : cache.Patch(payload), std::vector<std::string>{"a"}) << payload;
    EXPECT_EQ(cache.Child("a").dump(), child) << payload;
  }
}

TEST(NodeCache, AMalformedEventChangesNothing) {
  std::string deep;
  // Gives a path 100,000 levels deep, which has to be refused as bad data and not followed down.
  for (int i = 0; i < 100'000; ++i) deep += "/b";
  NodeCache cache;
  cache.Put(kNode);
  for (const std::string& payload : std::vector<std::string>{
           "", "{", "[]", R"({"data":2})", R"({"path":7,"data":2})", R"({"path":"b","data":2})", R"({"path":"/b"})",
           R"({"path":"/","data":2})", R"({"data":2,"path":")" + deep + "\"}"}) {
    EXPECT_THROW(cache.Put(payload), DataError) << payload.substr(0, 40);
  }
  // One key is fine and the other too deep. As "b" is still 1 afterwards, a patch is applied whole
  // or not at all.
  EXPECT_THROW(cache.Patch(R"({"path":"/","data":{"b":2,")" + deep + R"(":2}})"), DataError);
  EXPECT_EQ(cache.Child("b"), 1);
}

}  // namespace
}  // namespace Orvane::Backend
