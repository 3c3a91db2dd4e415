// A label with the format that fills it; a field of other components.
//
//   cost: {target: Panel/Cost, format: "<sprite=0>{0:N0}"}
#pragma once

#include <span>
#include <string>

#include "engine/core/format.h"
#include "engine/core/object.h"

namespace Orvane {
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

struct FormattedText {
  static void Describe(Type<FormattedText>& type);

  // Throws FormatError when the format asks for more than it is given.
  template <class... Args>
  void Set(const Args&... args) const {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    SetAll(arguments);
  }
  void SetAll(std::span<const FormatArgument> arguments) const;

  Handle<Text> target;
  std::string format = "{0}";
  // Turns backslash escapes in the result into their characters.
  bool requiresRegex = false;
};

}  // namespace Orvane::Solitaire
