// What the overlays of a level's modifiers share. An overlay lies on its card's face and decides nothing: it shows what
// its modifier tells it.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"

namespace Orvane {
class Animator;
class Renderer;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class ModifierView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ModifierView>& type);

 protected:
  // One order for each renderer, from `lowest` up.
  void SortRenderers(int lowest);
  void HideRenderers();
  // The overlay vanishes at once, but its object stays until the effects below it have played out.
  void Dismiss();
  void ShowCount(Text& label, int playsLeft);
  // False on a face-down card, and while the scene is torn down.
  bool CanBeSeen() const;

  void HandleDisabled() override;

 private:
  Routine Linger();

  // In drawing order. Effects that fly beyond the card are not among them.
  std::vector<Handle<Renderer>> renderers;
  // Lifts it over overlays that the rules would sort above it.
  int sortingOffset = 0;
  // Of an overlay that counts: gets the integer "PlaysLeft", and the trigger "Tick" when that changes in plain sight.
  Handle<Animator> pulse;
  CallList<> onRemove;
  float lingerSeconds = 0;

  bool dismissed = false;
};

}  // namespace Orvane::Solitaire
