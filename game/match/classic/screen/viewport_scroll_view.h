// Lays a table out to the screen, and slides the camera down a table whose longest column still does not fit, by
// finger, wheel or scrollbar. The board takes the scale at which its piles fit the screen's width, and its longest
// expected column its height, within the margins; each fanning pile then spreads out as far as the screen lets it.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"

namespace Orvane {
class Camera;
class Scrollbar;
}  // namespace Orvane

namespace Orvane::Solitaire::Klondike {

class CardPileView;
struct ScrollViewportEvent;

class ViewportScrollView : public Backend::OVBehaviour {
 public:
  // Percentages of the screen's height that stay free above and below the table.
  struct Margins {
    static void Describe(Type<Margins>& type);
    float top = 0;
    float bottom = 0;
    // On each side, for the fit of the board.
    float side = 0;
  };

  static void Describe(Type<ViewportScrollView>& type);

 protected:
  void HandleStarted() override;
  void HandleUpdate() override;

 private:
  void FitBoard();
  void UpdateBounds();
  void MoveCamera(float value);
  void OnScroll(const ScrollViewportEvent& event);
  // What the camera sees from its base position at a share of the screen's height.
  float WorldHeightAt(float share) const;

  Handle<Camera> projectionCamera;
  Handle<Scrollbar> scrollbar;
  // From the camera to the table.
  float planeDepth = 0;
  // The weights of a scroll's distance, of the sum of the distances so far, and of the change since the last one.
  Vec3 dragCoefficients{0};
  Margins screenMargin;
  // Scaled and placed to fit, if set.
  Handle<SceneObject> board;
  // Cards in the longest column that a game is likely to have.
  int expectedCards = 0;
  float maxScale = 1;

  std::vector<Handle<CardPileView>> piles;
  Vec3 cameraBasePosition{0};
  // How far the table reaches below the screen.
  float overhang = 0;
  float accumulator = 0;
  float lastDelta = 0;
  Vec2 fittedScreen{0};
};

}  // namespace Orvane::Solitaire::Klondike
