// The assets that come from files other than YAML.
#pragma once

#include "tools/content_build/art/svg.h"
#include "tools/content_build/item.h"
#include "tools/content_build/render_cache.h"

namespace Orvane::ContentBuild {

Item CompileSprite(const SvgFile& picture, const SymbolTable& symbols, RenderCache& cache, Faults& faults);

// From an entry of fonts.yaml, which names an installed font file.
Item CompileFont(const Node& entry, RenderCache& cache, Faults& faults);

}  // namespace Orvane::ContentBuild
