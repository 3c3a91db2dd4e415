// What the text shaper's tables know about a character, whatever the locale.
#pragma once

namespace Orvane {

// A letter, a non-spacing mark, a decimal digit or a connector such as "_", in any script.
bool IsWordCharacter(char32_t character);

}  // namespace Orvane
