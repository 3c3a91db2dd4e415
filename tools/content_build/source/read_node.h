#pragma once

#include "engine/core/types/value_type.h"
#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

// Fills one of the build's own described values, as strictly as an asset. False after a fault.
bool ReadNode(Value target, const Node& node, Faults& faults);

}  // namespace Orvane::ContentBuild
