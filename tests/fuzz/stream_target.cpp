// The bytes of a change stream, on their way through the parser into the client's copy of the node.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/services/database/event_stream_parser.h"
#include "backend/services/database/node_cache.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"
#include "tests/fuzz/target.h"

namespace Orvane::Fuzz {
namespace {

using namespace Backend;

// Feeds one parser piece by piece, so an event that is cut in two must be carried over from one
// call to the next.
std::vector<StreamEvent> ParseInPieces(std::string_view bytes) {
  // Seeded with the length, so an input is cut in the same places whenever it is replayed.
  Random cuts(bytes.size());
  EventStreamParser parser;
  std::vector<StreamEvent> events;
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, cuts.Next(8));
    std::ranges::move(parser.ReceiveData(piece), std::back_inserter(events));
    // The piece's own size is used, as the last piece can be shorter than the number drawn.
    bytes.remove_prefix(piece.size());
  }
  return events;
}

// Keeps its own copy of each child, renewed only when the cache says that it was touched, as a subscriber does.
class Subscriber {
 public:
  // Only children that the cache names as touched are copied again, then all copies are compared
  // with the cache. One that changed without being named is stale here and breaks the promise. A
  // DataError is a proper refusal, and the comparison follows it too, so a refused event must
  // leave the known children alone.
  std::string Hear(const StreamEvent& event) {
    std::string outcome = event.name;
    try {
      const bool put = event.name == "put";
      const std::vector<std::string> touched = put ? cache.Put(event.data) : cache.Patch(event.data);
      // A put on the node itself may drop children, so the old copies go first and the touched
      // ones are taken afresh.
      if (put && ReplacesNode(event.data)) children.clear();
      for (const std::string& key : touched) children[key] = cache.Child(key);
      // A put that first touches an object gives "putobject", so each kind of value counts as new
      // once.
      if (!touched.empty()) outcome += children[touched.front()].type_name();
    } catch (const DataError& error) {
      outcome = error.Problem();
    }
    for (const auto& [key, child] : children) Require(cache.Child(key) == child, "no child changes unannounced");
    return outcome;
  }

 private:
  // True for "/", "//" and an empty path, false for "/mail".
  static bool ReplacesNode(const std::string& payload) {
    return ParseJson(payload).at("path").get<std::string>().find_first_not_of('/') == std::string::npos;
  }

  NodeCache cache;
  std::map<std::string, Json> children;
};

class StreamTarget : public Target {
 public:
  std::vector<std::string> Seeds() const override {
    return {R"(event: put
data: {"path":"/","data":{"PlayerData":{"c":9500,"l":{"w":0}},"mail":{"m":["a","b"]}}}

event: patch
data: {"path":"/PlayerData","data":{"c":9000,"l/w":1,"f":null}}

event: put
data: {"path":"/mail/m/1","data":null}

)",
            R"(event: put
data: {"path":"/scores","data":[[{"s":3}],null]}

event: patch
data: {"path":"/","data":{"scores/0/0/s":2,"scores/5":[1.5],"mail":"x"}}

)",
            "event: keep-alive\r\ndata: null\r\n\r\nevent: put\r\ndata: {\"path\":\"/\",\"data\":null}\r\n\r\n"};
  }

  std::vector<std::string> Dictionary() const override {
    return Split("event: |data: |put|patch|cancel|path|data|PlayerData|scores|mail|m|/0|/1|a/b|//|\r\n|\\ud800", '|');
  }

  // The subscriber starts empty for each input. Events of other names only take part in the
  // comparison of the two parses.
  std::string Run(const std::string& input) override {
    const std::vector<StreamEvent> events = EventStreamParser().ReceiveData(input);
    Require(events == ParseInPieces(input), "the bytes may be cut anywhere");

    Subscriber subscriber;
    std::set<std::string> outcomes;
    for (const StreamEvent& event : events) {
      if (event.name == "put" || event.name == "patch") outcomes.insert(subscriber.Hear(event));
    }
    return fmt::to_string(fmt::join(outcomes, "\n"));
  }
};

}  // namespace

std::unique_ptr<Target> MakeStreamTarget() { return std::make_unique<StreamTarget>(); }

}  // namespace Orvane::Fuzz
