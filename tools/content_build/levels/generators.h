// The short files for levels and worlds; docs/levels.md describes them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "tools/content_build/source/sources.h"

namespace Orvane::ContentBuild {

// x.level.yaml gives the template x and the assets x/layout, x/table and x/stock.
Generator LevelGenerator();

// What a level's file cannot tell alone: throws DataError when `id` is a level's table or stock, and a randomiser among
// the assets could not place its hidden modifiers.
void CheckHiddenModifiers(const std::string& id, const std::map<std::string, std::shared_ptr<Asset>>& assets);

// x.world.yaml gives the WorldConfig x. It names each level by its id alone and leaves out totalLevelCount.
Generator WorldGenerator();

}  // namespace Orvane::ContentBuild
