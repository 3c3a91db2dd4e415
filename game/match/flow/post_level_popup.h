// The results of a level, as the level's controller sees them. It is a component on the root of the popup's template.
#pragma once

#include "backend/foundation/async/promise.h"

namespace Orvane {
class Button;
}

namespace Orvane::Solitaire {

class IPostLevelPopup {
 public:
  virtual ~IPostLevelPopup() = default;

  // Back to the map, and on to the next level or the same one again.
  virtual Button& TurnLeftButton() const = 0;
  virtual Button& TurnRightButton() const = 0;

  // There is no next level.
  virtual bool ReturnToWorldSelection() const = 0;
  // The win has earned a prize of the level track, which is handed over before the player leaves.
  virtual bool HasPrize() const = 0;
  virtual Backend::IPromise<> AwardPrize() = 0;

  virtual void Close() = 0;
};

}  // namespace Orvane::Solitaire
