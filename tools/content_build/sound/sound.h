// An asset of type AudioClip is written as a recipe, and reaches the game as samples: plain for a short sound, and
// compressed for a long one.
#pragma once

#include "tools/content_build/item.h"
#include "tools/content_build/render_cache.h"

namespace Orvane::ContentBuild {

bool IsSoundRecipe(const Item& item);

// Gives the item its file, and the clip's fields in place of the recipe.
void RenderSound(Item& item, RenderCache& cache, Faults& faults, bool compress);

}  // namespace Orvane::ContentBuild
