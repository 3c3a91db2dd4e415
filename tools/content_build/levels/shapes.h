// The rows, fans, rings and other shapes of a level file; docs/levels.md lists them.
#pragma once

#include <vector>

#include "tools/content_build/levels/pose.h"
#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

class Keys;

struct LaidCard {
  Pose pose;
  // Of the shape that laid it.
  Location where;
  // A list of placements.
  Node modifiers = Node::List();
};

// The cards of a shape, or of a list of shapes, from the bottom up. Throws Refusal.
std::vector<LaidCard> LayOut(const Node& shapes);

// Adds the modifiers that the keys `ranks` and `with` give these cards. Throws Refusal.
void Decorate(std::vector<LaidCard>& cards, Keys& keys);

}  // namespace Orvane::ContentBuild
