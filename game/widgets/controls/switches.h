// Components that hold one on-or-off state for a piece of UI.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Animator;
class Control;
class Image;
class Sprite;
}  // namespace Orvane

namespace Orvane::Solitaire {

// Shows one of two sprites.
class ButtonSpriteToggle : public Component {
 public:
  static void Describe(Type<ButtonSpriteToggle>& type);

  bool State() const { return state; }
  void SetState(bool isOn);
  void UpdateState();

 protected:
  void HandleStarted() override { UpdateState(); }

 private:
  Handle<Image> image;
  std::shared_ptr<Sprite> enabledSprite;
  std::shared_ptr<Sprite> disabledSprite;
  // If set, a second picture that tells the state apart by its shape as well, such as a crossed-out note for music.
  Handle<Image> icon;
  std::shared_ptr<Sprite> enabledIcon;
  std::shared_ptr<Sprite> disabledIcon;
  // If set, it can be pressed only while the state is on.
  Handle<Control> selectable;
  bool state = false;
};

class ControlGroup : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ControlGroup>& type);

  void EnableControls() { SetInteractable(true); }
  void DisableControls() { SetInteractable(false); }

 private:
  void SetInteractable(bool interactable);

  std::vector<Handle<Control>> items;
};

// Keeps its animator's bool "Shown" up to date.
class FoldoutMenu : public Component {
 public:
  static void Describe(Type<FoldoutMenu>& type);

  bool Shown() const { return shown; }
  void SetShown(bool isShown);
  void Toggle() { SetShown(!shown); }

 protected:
  void HandleCreated() override { SetShown(startShown); }

 private:
  Handle<Animator> animator;
  bool startShown = false;
  bool shown = false;
};

}  // namespace Orvane::Solitaire
