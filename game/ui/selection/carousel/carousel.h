// Shows the worlds in a row, one of them in the centre, starting with the one that was played last. An arrow or a
// swipe flies every element on by one place, and BlockadeType::Input is held until they have all arrived.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/utility/blockade.h"
#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane {
class AnimatorController;
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class Drone;
class IPlayerService;
class WorldSelectionButton;
class WorldSelectionManager;

class Carousel final : public Component, public IDragHandler, public IContentCheck {
 public:
  struct HomePoint {
    static void Describe(Type<HomePoint>& type);

    // Places to the right of the centre. As a text, it is also the trigger of the flight that ends here.
    int index = 0;
    Handle<SceneObject> point;
  };

  static void Describe(Type<Carousel>& type);

  void CheckContent() const override;

  // These do nothing at the row's end, or while input is blocked.
  void ScrollLeft() { DoScroll(currentIndex - 1); }
  void ScrollRight() { DoScroll(currentIndex + 1); }
  // Presses the element in the centre, unless it is locked.
  void Enter();

  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void HandleStarted() override;
  void HandleDisabled() override { blockadeToken.Unblock(); }

 private:
  void DoScroll(int targetIndex);
  void SetCurrentWorldIndex();
  void SetDroneTargets(bool setPositionImmediately);
  void ShowSelection();
  const HomePoint& HomePointAt(int distance) const;
  // Empty for a placeholder, and outside the row.
  Handle<WorldSelectionButton> ButtonAt(int index) const;
  void BlockInput() { ++droneBlockCount; }
  void UnblockInput();

  Handle<Backend::IBlockade> blockade;
  Handle<IPlayerService> playerService;

  Handle<WorldSelectionManager> worldSelectManager;
  std::shared_ptr<AnimatorController> carouselAnimator;
  Handle<SceneObject> droneContainer;
  Handle<Text> selectionText;
  // From left to right. Elements that are farther out wait on the first and the last.
  std::vector<HomePoint> homePoints;
  Handle<SceneObject> scrollLeftButton, scrollRightButton;
  Handle<Button> enterButton;

  std::vector<Handle<Drone>> drones;
  int currentIndex = 0;
  Backend::BlockadeToken blockadeToken;
  // The flights of this scroll that have ended, and those that have started.
  int callbackCount = 0;
  int droneBlockCount = 0;
};

}  // namespace Orvane::Solitaire
