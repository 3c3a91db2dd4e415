// The measurements of the whole game. Each wants a process of its own, so that it starts as cold and as small as a
// player's does. Times are milliseconds and memory is mebibytes; those that end in "At" are readings of Milliseconds().
// A level is named by its number in the game, from 0. They throw when the game cannot be played.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Bench {

using Figures = nlohmann::json;

// Leaves a player who is past the tutorial in the folder, and finds the level that draws the most: "busiestLevel".
Figures Prepare(const std::filesystem::path& dataFolder);
// Starts the game on that folder, or as a new player without one: "firstPictureAt", and "tableAt", the first picture in
// which the world selection, or the tutorial's cards, would take a tap. Over the world selection, the close button of
// the live event's notification that greets a sitting counts as well.
Figures StartUp(const std::filesystem::path& dataFolder);
// Plays a hundred levels in a row, and gives the memory in each: "resident".
Figures PlayOn();
// The same for so many levels, stopping 10 moves into each: for each level, in "levels", "resident", the frames since
// the scene loaded ("framesIn"), the textures held then, "textures" (name, width, height, whether the scene asked for
// that copy, whether it drew or asked for the picture, and how many pictures ago that copy was last drawn, -1 never),
// and "glyphPages" (rows and glyphs).
Figures ListTextures(int turns);
// Plays so many levels as the memory trial does and stops 10 moves into the last, where it measures; says "holding" on
// the standard error and waits there until it is killed, for a tool that looks into the process at that moment.
[[noreturn]] void Hold(int turns);
// The step and the draw list of each frame of play, with no window: "times".
Figures TimeUpdates(int level);
// The frames of play that are drawn: "times". Records some of them in the folder.
Figures TimeFrames(int level, const std::filesystem::path& recording);
// Every frame from the first tap to the results, in a level of each world: "frames", their count, and "stalls", the
// times of those that were too long for some other reason than their picture.
Figures FindStalls();
// A screen that a player may leave alone, reached by lines of script from a guest in the world selection.
struct RestingPlace {
  std::string name;
  std::vector<std::string> lines;
};
const std::vector<RestingPlace>& RestingPlaces();
// Leaves the place of that number alone for 5 s, and then gives, over 5 s more, "pictures" and "shareOfCore", and at
// the end "resident".
Figures Rest(int place);

constexpr double kLongestFrame = 16;

}  // namespace Orvane::Bench
