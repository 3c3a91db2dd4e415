// Shows the text of each InGameMessageEvent for a while. A later one replaces it and starts the time again.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Animator;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

struct InGameMessageEvent;

class MessageToaster final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<MessageToaster>& type);

 private:
  void ShowMessage(const InGameMessageEvent& event);
  Routine Hold();

  void HandleCreated() override;

  // Seconds.
  float timeToHold = 0;
  Handle<Text> text;
  // Takes the triggers "Show" and "Hide".
  Handle<Animator> animator;
};

}  // namespace Orvane::Solitaire
