// A level file's words for modifiers, such as "keyless-lock 2 + bomb 9", as the PlacementModifier records of a
// configuration. Each function throws Refusal; whether the values make sense is for the level's own check to say.
#pragma once

#include <utility>
#include <vector>

#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

// Gives a list.
Node ReadPlacements(const Node& words);

// From a map such as {0: wild, -1: bomb 5, all: highlight}. Negative numbers count from the end.
std::vector<std::pair<int, Node>> ReadPlacementsByCard(const Node& map, int cardCount);

// A list for each card of "A 2 10H . KS", where a dot leaves one to the deal.
std::vector<Node> ReadFixedCards(const Node& words);

}  // namespace Orvane::ContentBuild
