/*
 * Gathers event text in one buffer that writers append to and the connection empties with Take.
 * The count that comes with the text goes back through MarkSent, and it is what AwaitSent compares
 * its ticket with. Revoke and Close both finish in End, after which nothing more is queued.
 */
#include "server/database/change_stream.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Server {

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

bool ChangeStream::IsCut() const {
  const std::scoped_lock lock(mutex);
  return cut;
}

std::uint64_t ChangeStream::Queue(std::string_view event) {
  const std::scoped_lock lock(mutex);
  if (open) unsent += event;
  Notify();
  // The count goes up on a closed stream too, where the text is dropped; AwaitSent returns at once
  // there.
  return ++queuedCount;
}

void ChangeStream::AwaitSent(std::uint64_t ticket, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex);
  if (changed.wait_until(lock, deadline, [&] { return sentCount >= ticket || !open; })) return;
  // Close locks the same mutex, which is not recursive.
  lock.unlock();
  Close();
}

void ChangeStream::Revoke() { End(RevokedEvent(), false); }

void ChangeStream::Close() { End("", true); }

void ChangeStream::KeepAlive() {
  if (std::chrono::system_clock::now() >= listener.expiry) return Revoke();
  Queue(FormatEvent("keep-alive", nullptr));
}

void ChangeStream::End(std::string_view lastEvent, bool cutOff) {
  const std::scoped_lock lock(mutex);
  // Only the first end counts: a Close after a Revoke leaves the last event in place and the
  // stream uncut.
  if (std::exchange(open, false)) {
    unsent += lastEvent;
    cut = cutOff;
  }
  Notify();
}

void ChangeStream::Notify() {
  changed.notify_all();
  if (wake) wake();
}

void ChangeStream::SetWaker(std::function<void()> waker) {
  const std::scoped_lock lock(mutex);
  wake = std::move(waker);
  // Catches up on what was queued, or on an end that came, before there was a waker.
  if (wake && (!unsent.empty() || !open)) wake();
}

ChangeStream::Unsent ChangeStream::Take() {
  const std::scoped_lock lock(mutex);
  // Text and count leave under one lock, so after three events MarkSent(3) releases tickets 1 to 3
  // and no later one.
  return {.events = std::exchange(unsent, {}), .count = queuedCount, .open = open, .cut = cut};
}

void ChangeStream::MarkSent(std::uint64_t count) {
  const std::scoped_lock lock(mutex);
  sentCount = std::max(sentCount, count);
  changed.notify_all();
}

}  // namespace Orvane::Server
