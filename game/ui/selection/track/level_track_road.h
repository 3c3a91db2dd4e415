// The dotted road under the level buttons. It follows a curve across its rectangle, and runs on from both ends to
// beyond the sides of the window.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"

namespace Orvane::Solitaire {

class Spline;

class LevelTrackRoad final : public Renderer {
 public:
  static void Describe(Type<LevelTrackRoad>& type);

  // The dots are lit for the share `travelled` of the curve.
  void Follow(const Spline& spline, float travelled);

  void Draw(Painter& painter) const override;
  void ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const override;

 private:
  void DrawStrip(Painter& painter, const std::shared_ptr<Sprite>& disc, Vec2 offset) const;
  void DrawDots(Painter& painter) const;

  // Discs as wide as the road, whose middle column is drawn out along it.
  std::shared_ptr<Sprite> surface, edge;
  std::shared_ptr<Sprite> dot, travelledDot;
  // In layout pixels.
  Vec2 edgeOffset{0};
  float dotSpacing = 32;
  // How far the road takes to level out beyond each end of the curve, and how far it runs on in all.
  float easeOut = 100;
  float runOn = 1000;

  // Down the middle, from left to right.
  std::vector<Vec2> line;
  float travelledTo = 0;
};

}  // namespace Orvane::Solitaire
