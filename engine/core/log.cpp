/*
 * Sends each message to the listeners, newest first, and to spdlog if none of them keeps it.
 * Listeners enter and leave the shared list in their constructor and destructor. One mutex guards
 * the list and the writing, and it is held while a listener hears a message. Guard() turns an
 * exception into such a message.
 */
#include "engine/core/log.h"

#include <mutex>
#include <ranges>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Orvane::Log {
namespace {

constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

struct Outlets {
  std::mutex mutex;
  std::vector<const Listener*> listeners;
  // The "_st" sinks do no locking of their own; they rely on the mutex that Write() holds.
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Outlets& TheOutlets() {
  // Made on first use, so that a static object may log or listen before main().
  static Outlets outlets;
  return outlets;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  return level == Level::Error     ? spdlog::level::err
         : level == Level::Warning ? spdlog::level::warn
                                   : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Outlets& outlets = TheOutlets();
  const std::lock_guard lock(outlets.mutex);
  for (const Listener* listener : outlets.listeners | std::views::reverse) {
    // The mutex is not recursive, so a listener that logs, or makes or destroys another listener
    // here, would block itself.
    if (listener->hear(level, message)) return;
  }
  outlets.logger.log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

std::string MessageOf(const std::exception_ptr& exception) {
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

bool Guard(std::string_view where, FunctionRef<void()> action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Error("{}: {}", where, error.what());
    return false;
  }
}

// The console is the first sink and AlsoWriteTo() adds behind it, so a file keeps receiving what
// the console no longer shows.
void SetConsoleLevel(Level level) { TheOutlets().logger.sinks().front()->set_level(ToSpdlog(level)); }

void AlsoWriteTo(const std::filesystem::path& file) {
  Outlets& outlets = TheOutlets();
  const std::lock_guard lock(outlets.mutex);
  outlets.logger.sinks().push_back(
      std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOlderFiles));
  // Warnings and errors reach the file at once; lesser messages may wait in its buffer.
  outlets.logger.flush_on(spdlog::level::warn);
}

Listener::Listener(std::function<bool(Level, std::string_view)> hear) : hear(std::move(hear)) {
  const std::lock_guard lock(TheOutlets().mutex);
  TheOutlets().listeners.push_back(this);
}

Listener::~Listener() {
  // Waits for a Write() under way on another thread, so `hear` is not destroyed while it is being
  // called.
  const std::lock_guard lock(TheOutlets().mutex);
  std::erase(TheOutlets().listeners, this);
}

}  // namespace Orvane::Log
