// Cuts the bytes of a change stream into events. An event is two lines, "event: NAME" and "data: TEXT", and any number
// of blank lines may follow it. One with a line too short for its prefix is logged and skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Backend {

struct StreamEvent {
  bool operator==(const StreamEvent&) const = default;

  std::string name;
  std::string data;
};

class EventStreamParser {
 public:
  // The bytes may be cut anywhere. Gives the events that they complete.
  std::vector<StreamEvent> ReceiveData(std::string_view bytes);

 private:
  std::optional<StreamEvent> EndLine();

  std::string nameLine;
  std::string line;
  char previous = 0;
};

}  // namespace Orvane::Backend
