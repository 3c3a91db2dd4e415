// Moves a level's table under its MovingTrackCage, so that the player works through it piece by piece. A scrolling
// track shows itself from its end back to its start, and then advances whenever no unsolved card stands at the cage's
// stop edge. A phasic track drops in one table after another. No move can be undone once the table has moved.
//
// It holds the input during its intro and during each drop, and lets go if it is switched off before it arrives.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/types/enum.h"
#include "game/match/track/moving_track.h"
#include "game/model/cards/card_list.h"

namespace Orvane::Solitaire {

class MatchModel;
class MovingTrackCage;
struct MatchStartingEvent;
struct MovingTrackCageActivatedEvent;

class MatchViewMovingTrack : public Backend::OVBehaviour, public IMovingTrack, public IContentCheck {
 public:
  enum class Mode { Scrolling, Phasic };

  struct Phase {
    static void Describe(Type<Phase>& type);

    // By their identities in the layout.
    std::vector<int> cards;
  };

  static void Describe(Type<MatchViewMovingTrack>& type);

  void Initialize(SceneObject& pile) override;
  void SetupForIntro() override;
  // The table stays where it is until a card action finds the way free.
  void Stop();

  Mode TrackMode() const { return trackMode; }
  void CheckContent() const override;

 protected:
  void HandleFixedUpdate() override;
  void HandleLateUpdate() override;
  void HandleDisabled() override;

 private:
  void OnCageActivate(const MovingTrackCageActivatedEvent& event);
  void OnMatchStart(const MatchStartingEvent& event);
  void CheckForPan();
  void StartPhase();
  CardList GetCurrentPhaseCards() const;
  void ReleaseInput();
  void JumpTo(Vec3 position);

  Routine PanToStart();
  Routine PanToEnd();
  Routine BeginCurrentPhase();
  Routine PanToPosition(Vec3 target);

  Handle<Backend::IBlockade> blockade;

  // Units a second.
  float panSpeed = 30;
  // Local positions of the table: its start and its end, or one for each phase.
  std::vector<Vec3> anchorPoints{Vec3(0), Vec3(0)};
  Mode trackMode = Mode::Scrolling;
  std::vector<Phase> phaseData;

  Handle<MovingTrackCage> cage;
  Handle<SceneObject> tablePile;
  Handle<MatchModel> currentMatch;
  Backend::BlockadeToken blockadeToken;
  // Where the cage meets the table, and where it is drawn.
  Vec3 place{0}, shownPlace{0};
  std::size_t currentPhase = 0;
  bool advancing = false;
  bool finished = false;
};

ORVANE_ENUM(MatchViewMovingTrack::Mode, Scrolling, Phasic)

}  // namespace Orvane::Solitaire
