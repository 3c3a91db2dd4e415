// Testers' shortcuts through a level: AutoWin turns every card of the table wild and plays them one a frame until the
// level is won; SetAllCardsWild only turns the cards on the table wild, for the tester to play them.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/routine_runner.h"

namespace Orvane::Solitaire {
class CardModifierFactory;
class MatchModel;
struct ModelEndOfPlayEvent;
}  // namespace Orvane::Solitaire

namespace Orvane::Solitaire::DebugTools {

class AutoWin final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<AutoWin>& type);

  // Does nothing before the level's first play has ended, as the match is not known until then, or while it runs.
  void Win();

 protected:
  void HandleStarted() override;

 private:
  void OnEndOfPlay(const ModelEndOfPlayEvent& event);
  Routine PlayToTheEnd();

  Handle<MatchModel> match;
  RoutineHandle playing;
};

class SetAllCardsWild final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<SetAllCardsWild>& type);

  void SetAllCardsToWild();

 private:
  Handle<CardModifierFactory> modFactory;
  // Holds the level's card views. When it is not set, the scene's object named MatchContainer does.
  Handle<SceneObject> matchContainer;
};

}  // namespace Orvane::Solitaire::DebugTools
