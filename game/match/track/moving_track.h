// A moving track and its cage, as the set-up of a level sees them.
#pragma once

namespace Orvane {
class Animator;
class SceneObject;
}  // namespace Orvane

namespace Orvane::Solitaire {

// On the root of a level's template. The track takes the place of the ordinary intro.
class IMovingTrack {
 public:
  virtual ~IMovingTrack() = default;
  virtual void Initialize(SceneObject& tablePile) = 0;
  // Just before MatchStartingEvent.
  virtual void SetupForIntro() = 0;
};

class IMovingTrackCage {
 public:
  virtual ~IMovingTrackCage() = default;
  virtual void SetEffectsAnimator(Animator& fxAnimator) = 0;
};

}  // namespace Orvane::Solitaire
