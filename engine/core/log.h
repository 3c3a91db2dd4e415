// The log. An error never stops play, but one that a test or a play script did not expect fails it. Any thread may
// write.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/function_ref.h"

namespace Orvane::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

// The text of any exception; empty for none.
std::string MessageOf(const std::exception_ptr& exception);

// Runs the action; an exception that leaves it is logged as an error, after `where`. False when that happened.
bool Guard(std::string_view where, FunctionRef<void()> action);

// Messages below the level no longer reach the console; listeners still hear them.
void SetConsoleLevel(Level level);
// From now on the log also goes to a file of limited size.
void AlsoWriteTo(const std::filesystem::path& file);

// Hears the log for as long as it lives, newest listener first. One that returns true keeps the message from older
// listeners and from the console. It must not write to the log itself.
class Listener {
 public:
  explicit Listener(std::function<bool(Level, std::string_view)> hear);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  friend void Write(Level, std::string_view);
  std::function<bool(Level, std::string_view)> hear;
};

}  // namespace Orvane::Log
