// Turns the pointer into taps, drags and scrolls for a classic game, and reports the end of each move and of the game.
// A subclass says what a tap or a drop means; the model says whether that is legal.
//
// There is no drag threshold: every touch on a card is a tap first, and becomes a drag if that did not end a move. No
// touch is taken while cards fly, or after the match has ended.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"

namespace Orvane {
class Camera;
}

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire::Klondike {

class AbstractMatchModel;

class AbstractTouchController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<AbstractTouchController>& type);

  AbstractMatchModel& Model() const { return *model; }
  bool AllowsDragging() const { return allowDragging; }
  bool AcceptsInput() const;

 protected:
  void HandleStarted() override;
  void HandleUpdate() override;

  // HandleTouch and HandleEndDrag tell whether they changed the game.
  virtual bool HandleTouch(SceneObject& target) = 0;
  virtual void HandleBeginDrag(SceneObject& /*target*/) {}
  // Where the touched object would now be in the world if it followed the pointer.
  virtual void HandleDrag(Vec2 /*position*/) {}
  virtual bool HandleEndDrag() { return false; }
  virtual bool CanAutoComplete() const { return false; }

  void EndMove(bool changedGame);

  Handle<AbstractMatchModel> model;

 private:
  enum class State { None, Dragging, Scrolling };

  void ProcessTouch();
  void EndDrag();
  void Scroll(float distance);
  void OnEndTurn();
  Vec2 PointerInWorld() const;

  Handle<Backend::IBlockade> blockade;
  Handle<Camera> mainFocusCamera;
  std::vector<std::string> layerMask;
  bool allowDragging = false;
  float mouseScrollSpeed = 2;

  State state = State::None;
  // From the touched object to the pointer.
  Vec2 dragOffset{0};
  Vec2 scrollStart{0};
  float touchDepth = 0;
  bool matchInProgress = true;
};

}  // namespace Orvane::Solitaire::Klondike
