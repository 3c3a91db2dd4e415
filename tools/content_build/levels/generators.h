// The short files for levels and worlds; docs/levels.md describes them.
#pragma once

#include "tools/content_build/source/sources.h"

namespace Orvane::ContentBuild {

// x.level.yaml gives the template x and the assets x/layout, x/table and x/stock.
Generator LevelGenerator();

// x.world.yaml gives the WorldConfig x. It names each level by its id alone and leaves out totalLevelCount.
Generator WorldGenerator();

}  // namespace Orvane::ContentBuild
