// The events on their way to one listening device. Writers queue them; the connection that carries the stream takes
// them whenever it is woken, and reports what it has sent.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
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
  // What the connection is to send next.
  struct Unsent {
    std::string events;
    // Hand this to MarkSent once the events are on the wire.
    std::uint64_t count = 0;
    // Once false, the stream ends after these events.
    bool open = true;
    // The listener is to be cut off at once, without even these events.
    bool cut = false;
  };

  ChangeStream(Caller listener, std::chrono::milliseconds keepAliveInterval);

  const Caller& Listener() const { return listener; }
  std::chrono::milliseconds KeepAliveInterval() const { return keepAliveInterval; }
  bool IsOpen() const;
  bool IsCut() const;

  // Returns a ticket for AwaitSent.
  std::uint64_t Queue(std::string_view event);
  // Returns once that event has been sent or never will be. A listener that has stopped reading by the deadline is
  // cut off instead of holding writers up; it gets the whole record when it connects again.
  void AwaitSent(std::uint64_t ticket, std::chrono::steady_clock::time_point deadline);

  // Tells the listener that its token is no longer valid, and ends the stream.
  void Revoke();
  // Cuts the listener off.
  void Close();
  // Queues a keep-alive, or revokes the stream once its token has expired.
  void KeepAlive();

  // `wake` is called, from any thread and under the stream's lock, whenever there is something to take. It must only
  // schedule the taking. Empty stops the calls.
  void SetWaker(std::function<void()> wake);
  Unsent Take();
  void MarkSent(std::uint64_t count);

  // The number of the last of its player's writes that it has heard of, for a store that numbers them.
  std::int64_t heardUpTo = 0;

 private:
  void End(std::string_view lastEvent, bool cut);
  void Notify();

  const Caller listener;
  const std::chrono::milliseconds keepAliveInterval;

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::function<void()> wake;
  std::string unsent;
  std::uint64_t queuedCount = 0;
  std::uint64_t sentCount = 0;
  bool open = true;
  bool cut = false;
};

}  // namespace Orvane::Server
