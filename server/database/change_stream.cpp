#include "server/database/change_stream.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Server {

using std::chrono::system_clock;

std::string FormatEvent(std::string_view name, const Json& data) {
  return fmt::format("event: {}\ndata: {}\n\n", name, data.dump());
}

std::string RevokedEvent() { return FormatEvent("auth_revoked", "The token is no longer valid."); }

ChangeStream::ChangeStream(Caller listener, std::chrono::milliseconds keepAliveInterval)
    : listener(std::move(listener)), keepAliveInterval(keepAliveInterval) {}

bool ChangeStream::IsOpen() const {
  const std::scoped_lock lock(mutex);
  return open;
}

std::uint64_t ChangeStream::Queue(std::string_view event) {
  const std::scoped_lock lock(mutex);
  if (open) unsent += event;
  changed.notify_all();
  return ++queuedCount;
}

void ChangeStream::AwaitSent(std::uint64_t ticket, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex);
  if (changed.wait_until(lock, deadline, [&] { return sentCount >= ticket || !open; })) return;
  lock.unlock();
  Close();
}

void ChangeStream::Revoke() { End(RevokedEvent()); }

void ChangeStream::Close() { End(""); }

void ChangeStream::End(std::string_view lastEvent) {
  const std::scoped_lock lock(mutex);
  if (std::exchange(open, false)) unsent += lastEvent;
  changed.notify_all();
}

void ChangeStream::Serve(const std::function<bool(std::string_view)>& send, std::stop_token stop) {
  for (bool goOn = true; goOn;) {
    if (system_clock::now() >= listener.expiry) Revoke();

    std::unique_lock lock(mutex);
    const auto wakeAt = std::min<system_clock::time_point>(system_clock::now() + keepAliveInterval, listener.expiry);
    if (!changed.wait_until(lock, stop, wakeAt, [&] { return !unsent.empty() || !open; })) {
      unsent = FormatEvent("keep-alive", nullptr);
    }
    const std::string events = std::exchange(unsent, {});
    const std::uint64_t count = queuedCount;
    goOn = open;
    lock.unlock();

    if (stop.stop_requested() || events.empty() || !send(events)) break;

    lock.lock();
    sentCount = count;
    changed.notify_all();
  }
  Close();
}

}  // namespace Orvane::Server
