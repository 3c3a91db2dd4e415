#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "tools/content_build/sound/recipe.h"

namespace Orvane::ContentBuild {

// Left and right, at AudioClip's rate.
using Frames = std::vector<glm::vec2>;

// The same recipe always gives the same sound. Throws DataError for a value out of range, or for silence.
Frames Synthesize(const Recipe& recipe);

}  // namespace Orvane::ContentBuild
