/*
 * Scene names that level selection passes to the scene service and compares with the current
 * scene's name.
 */
#pragma once

namespace Orvane::Solitaire {

inline constexpr const char* kTutorialScene = "FTUE";
inline constexpr const char* kWorldSelectionScene = "WorldSelection";
inline constexpr const char* kWorldScene = "World";
inline constexpr const char* kLevelScene = "Level";
inline constexpr const char* kClassicLevelScene = "ClassicLevel";

}  // namespace Orvane::Solitaire
