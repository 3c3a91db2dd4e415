// The events on their way to one listening device. Writers queue them; the connection's thread sends them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "server/common/json.h"

namespace Orvane::Server {

// Who a valid ID token stands for.
struct Caller {
  std::string uid;
  std::string session;
  std::chrono::system_clock::time_point expiry;
};

std::string FormatEvent(std::string_view name, const Json& data);
std::string RevokedEvent();

class ChangeStream {
 public:
  ChangeStream(Caller listener, std::chrono::milliseconds keepAliveInterval);

  const Caller& Listener() const { return listener; }
  bool IsOpen() const;

  // Returns a ticket for AwaitSent.
  std::uint64_t Queue(std::string_view event);
  // Returns once that event has been sent or never will be. A listener that has stopped reading by the deadline is
  // cut off instead of holding writers up; it gets the whole record when it connects again.
  void AwaitSent(std::uint64_t ticket, std::chrono::steady_clock::time_point deadline);

  // Tells the listener that its token is no longer valid, and ends the stream.
  void Revoke();
  void Close();

  // Sends events as they come until the stream ends, `send` fails or a stop is asked for.
  void Serve(const std::function<bool(std::string_view)>& send, std::stop_token stop);

 private:
  void End(std::string_view lastEvent);

  const Caller listener;
  const std::chrono::milliseconds keepAliveInterval;

  mutable std::mutex mutex;
  std::condition_variable_any changed;
  std::string unsent;
  std::uint64_t queuedCount = 0;
  std::uint64_t sentCount = 0;
  bool open = true;
};

}  // namespace Orvane::Server
