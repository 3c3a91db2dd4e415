#pragma once

#include <string>

#include "tools/content_build/item.h"
#include "tools/content_build/source/sources.h"

namespace Orvane::ContentBuild {

// Resolves everything that one YAML file builds on into a document that stands alone. Whether its classes, fields and
// references are right is left to the check.
Item Compile(const Sources& sources, const std::string& id, Faults& faults);

}  // namespace Orvane::ContentBuild
