/*
 * Assembles lines byte by byte and pairs them into events. ReceiveData() closes a line at each
 * break, and EndLine() keeps the first line of a pair until the second arrives. Half-read input
 * stays in the members, so each connection needs a parser of its own.
 */
#include "backend/services/database/event_stream_parser.h"

#include <utility>

#include "engine/core/log.h"

namespace Orvane::Backend {

namespace {

constexpr std::string_view kNamePrefix = "event: ";
constexpr std::string_view kDataPrefix = "data: ";

}  // namespace

std::vector<StreamEvent> EventStreamParser::ReceiveData(std::string_view bytes) {
  std::vector<StreamEvent> events;
  for (const char byte : bytes) {
    // CR LF is one break, closed at its CR, even when the two bytes come in separate calls.
    if (std::exchange(previous, byte) == '\r' && byte == '\n') continue;
    if (byte != '\r' && byte != '\n') {
      line += byte;
    } else if (std::optional<StreamEvent> event = EndLine()) {
      events.push_back(std::move(*event));
    }
  }
  return events;
}

std::optional<StreamEvent> EventStreamParser::EndLine() {
  // A blank line between events leaves nameLine empty, and so is passed over.
  if (nameLine.empty()) {
    nameLine.swap(line);
    return std::nullopt;
  }
  const std::string name = std::exchange(nameLine, {});
  const std::string data = std::exchange(line, {});
  if (name.size() < kNamePrefix.size() || data.size() < kDataPrefix.size()) {
    Log::Error("Skipping a malformed event of the database's stream");
    return std::nullopt;
  }
  return StreamEvent{name.substr(kNamePrefix.size()), data.substr(kDataPrefix.size())};
}

}  // namespace Orvane::Backend
