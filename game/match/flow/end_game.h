// Giving up a level or a classic game. The rules see no dead end, so this is the only way out of one. The button goes
// when the match has ended, in whatever way.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/bridges/game_event_type.h"

namespace Orvane::Solitaire {

class EndGame : public Backend::OVBehaviour {
 public:
  static void Describe(Type<EndGame>& type);

  // Raises the named event, then a failed MatchEndEvent. Does nothing once the match has ended.
  void EndMatch();

 protected:
  void HandleStarted() override;

 private:
  Handle<SceneObject> endGameButton;
  GameEventType eventName;
  bool ended = false;
};

}  // namespace Orvane::Solitaire
