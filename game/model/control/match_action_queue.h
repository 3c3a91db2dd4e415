// Plays the visual steps of a match, level or classic, one after another. Anyone adds a step by raising MatchAction.
// A step that wants to be waited for holds BlockadeType::MatchAction before it returns; the queue looks at that target
// only after a step, so one that arrives on an idle queue runs at once. A step that throws is logged and passed over.
#pragma once

#include <deque>

#include "engine/core/callback.h"

namespace Orvane::Backend {
class IBlockade;
class IEventService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

struct MatchAction;

class MatchActionQueue : public Object {
 public:
  static void Describe(Type<MatchActionQueue>& type);

  // Once goOn says no, which it does too when its owner is gone, the queue runs nothing more: its owner may be in the
  // middle of being torn down, and a step, the match's end among them, would run in a world that is going.
  void Initialize(Callback<bool()> goOn = [] { return true; });
  // Stops listening. Steps that are still queued never run.
  void Destroy();

  bool IsEmpty() const { return theQueue.empty(); }
  // Running a step, or waiting for one's animation.
  bool IsProcessing() const { return isProcessing; }

 private:
  void OnAddActionToQueue(const MatchAction& step);
  void ProcessNextAction();

  Handle<Backend::IEventService> eventService;
  Handle<Backend::IBlockade> blockade;
  Callback<bool()> goOn;
  std::deque<Callback<>> theQueue;
  bool isProcessing = false;
};

}  // namespace Orvane::Solitaire
