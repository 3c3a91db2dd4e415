// For messages about a name that was not found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// "; did you mean 'x'?" for the known name that is nearest, or nothing when none is near.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& known);

}  // namespace Orvane
