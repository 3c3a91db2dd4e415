#include "tools/content_build/levels/pose.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::ContentBuild {
namespace {

Vec2 Across(const Pose& pose) { return {std::cos(glm::radians(pose.degrees)), std::sin(glm::radians(pose.degrees))}; }

Vec2 Along(const Pose& pose) {
  const Vec2 across = Across(pose);
  return {-across.y, across.x};
}

// How far the card extends from its centre in that direction.
float Reach(const Pose& card, Vec2 direction) {
  const Vec2 share(glm::dot(Across(card), direction), glm::dot(Along(card), direction));
  return glm::dot(glm::abs(share), kCardSize) / 2;
}

}  // namespace

Pose Pose::Carry(const Pose& inner) const {
  return {position + inner.position.x * Across(*this) + inner.position.y * Along(*this), degrees + inner.degrees};
}

Rect Pose::Bounds() const { return Rect::Around(position, 2.f * Vec2(Reach(*this, {1, 0}), Reach(*this, {0, 1}))); }

// Two rectangles are apart exactly when they are apart along one of their four edge directions.
float Overlap(const Pose& first, const Pose& second) {
  float least = std::numeric_limits<float>::max();
  for (const Vec2 axis : {Across(first), Along(first), Across(second), Along(second)}) {
    const float distance = std::abs(glm::dot(second.position - first.position, axis));
    least = std::min(least, Reach(first, axis) + Reach(second, axis) - distance);
  }
  return least;
}

}  // namespace Orvane::ContentBuild
