// Profile pictures for people who do not exist.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Sdk {

// A square SVG picture of a face. One name always gives the same one.
std::string DrawPortrait(std::string_view name, int pixels);

}  // namespace Orvane::Sdk
