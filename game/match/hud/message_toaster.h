// Shows the text of each InGameMessageEvent for a while, one at a time: another waits for its turn, while the same
// one again starts the time again.
#pragma once

#include <deque>
#include <string>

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
  void Show(const std::string& message);
  Routine Hold();

  void HandleCreated() override;

  // Seconds.
  float timeToHold = 0;
  float timeBetween = 0;
  Handle<Text> text;
  // Takes the triggers "Show" and "Hide".
  Handle<Animator> animator;

  bool showing = false;
  std::deque<std::string> waiting;
};

}  // namespace Orvane::Solitaire
