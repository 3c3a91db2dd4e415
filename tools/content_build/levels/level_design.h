// What a level file says, worked out and checked; docs/levels.md describes the format.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/model/windowless/match_driver.h"
#include "tools/content_build/levels/shapes.h"

namespace Orvane::ContentBuild {

inline constexpr std::string_view kLevelSuffix = ".level.yaml";

// What the HUD leaves free for the table. A scrolling track stops at its left side, and its cards come into play once
// they are inside its right side.
inline const Rect kTableArea{{-21, -6.2f}, {21, 10.6f}};

// Each phase lies this far above the one before it, out of sight.
inline constexpr float kPhaseSpacing = 30;

struct LevelDesign {
  bool OnTrack() const { return scrollLength > 0 || !phases.empty(); }

  // By identity.
  std::vector<LaidCard> cards;
  // On a phasic track, the identities in each phase.
  std::vector<std::vector<int>> phases;
  // On a scrolling track, how far the table travels to the left.
  float scrollLength = 0;

  // The fields of the three assets, and the assets themselves.
  Node layout;
  Node tableConfig;
  Node stockConfig;
  Solitaire::LevelSetup setup;
};

// None after a fault.
std::optional<LevelDesign> ReadLevel(const Node& source, Faults& faults);

}  // namespace Orvane::ContentBuild
