/*
 * Fills the format with the arguments and writes the result to the target label.
 */
#include "game/widgets/text/formatted_text.h"

#include "engine/core/types/type.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

void FormattedText::Describe(Type<FormattedText>& type) {
  type.Field("target", &FormattedText::target)
      .Field("format", &FormattedText::format)
      .Field("requiresRegex", &FormattedText::requiresRegex);
}

void FormattedText::SetAll(std::span<const FormatArgument> arguments) const {
  const std::string result = FormatAll(format, arguments);
  // Unescaping comes after formatting, so escapes that arrive inside an argument are turned into
  // characters too.
  target->SetText(requiresRegex ? Unescape(result) : result);
}

}  // namespace Orvane::Solitaire
