// Names for an enumeration's members, for content, JSON and messages. Next to the enumeration, in its namespace:
//
//   enum class CardColor { None, Black, Red };
//   ORVANE_ENUM(CardColor, None, Black, Red)
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {

class EnumNames {
 public:
  using Entry = std::pair<std::string, std::int64_t>;

  EnumNames() = default;
  template <class E>
  EnumNames(std::string_view names, std::initializer_list<E> values) {
    for (const E value : values) Add(names, static_cast<std::int64_t>(value));
  }

  // A value without a name reads as its number.
  std::string NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  // Takes the first name off the comma-separated list.
  void Add(std::string_view& names, std::int64_t value);

  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  NamesOfEnum(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return NamesOfEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = NamesOfEnum(E()).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Orvane

#define ORVANE_ENUM(Enum, ...)                                           \
  [[maybe_unused]] inline const ::Orvane::EnumNames& NamesOfEnum(Enum) { \
    using enum Enum;                                                     \
    static const ::Orvane::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                        \
  }
