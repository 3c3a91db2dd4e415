#pragma once

#include <string>

#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

// Aliases and `<<` are resolved. Text that is not YAML is a fault and gives a null node.
Node ParseYaml(const std::string& text, std::string_view file, Faults& faults);

}  // namespace Orvane::ContentBuild
