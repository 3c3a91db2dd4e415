// A place in the JSON tree. Every Path is valid: making one from bad text throws a Refusal.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Server {

class Path {
 public:
  // The root.
  Path() = default;
  // Segments between slashes; the leading slash is optional.
  Path(std::string_view text);
  Path(const char* text) : Path(std::string_view(text)) {}

  // Goes down exactly one level, so a name from outside cannot reach further: one with a slash is refused.
  Path operator/(std::string_view name) const;
  Path Join(const Path& below) const;

  Path First(std::size_t count) const;
  Path Without(std::size_t firstCount) const;
  bool StartsWith(std::initializer_list<std::string_view> names) const;

  std::size_t Size() const { return segments.size(); }
  const std::string& operator[](std::size_t index) const { return segments.at(index); }
  auto begin() const { return segments.begin(); }
  auto end() const { return segments.end(); }

  // "/a/b", and empty for the root.
  std::string Text() const;

 private:
  void Append(std::string_view name);

  std::vector<std::string> segments;
};

inline Path UserPath(std::string_view uid) { return Path("users") / uid; }

}  // namespace Orvane::Server
