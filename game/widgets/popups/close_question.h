// Asks before the window closes while its object is active, as in the middle of a game whose fee is spent. The first
// close shows the question, whose button calls Close(); a second close while it is up closes the window at once.
#pragma once

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class CloseQuestion final : public Component {
 public:
  static void Describe(Type<CloseQuestion>& type);

  void Close();

 protected:
  void HandleCreated() override;

 private:
  bool Ask();

  Handle<SceneObject> question;
  // Asks only while this is active too, such as the button that gives the game up.
  Handle<SceneObject> during;
};

}  // namespace Orvane::Solitaire
