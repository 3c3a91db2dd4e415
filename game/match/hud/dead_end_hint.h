// Points out the ways on once the stock is empty and no card can be played. It only shows them: the match goes on.
#pragma once

#include <string>

#include "game/match/hud/match_hud_part.h"

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class DeadEndHint final : public MatchHudPart {
 public:
  static void Describe(Type<DeadEndHint>& type);

 private:
  void HandleLateUpdate() override;
  std::string Message() const;

  Handle<Backend::IBlockade> blockade;

  Handle<SceneObject> hint;
  // For the toaster, when no booster that the player could have now would help.
  std::string message;
  // When some would: {0} is their names, between `separator`s.
  std::string boosterMessage;
  std::string separator;
};

}  // namespace Orvane::Solitaire
