// What a modifier drives on its card's view. The view owns the overlays, each of which is an Object; modifiers hold
// handles, and carry on when an overlay has gone.
#pragma once

namespace Orvane::Solitaire {

class CardModel;

class ICardOverlay {
 public:
  virtual ~ICardOverlay() = default;
  // The order of its lowest renderer; the modifier's offset is already in it.
  virtual void SetSortingOrder(int sortingOrder) = 0;
  // Takes it off the card for good.
  virtual void Remove() = 0;
};

enum class BombLook { Bomb, ClusterBomb };

class IBombOverlay : public ICardOverlay {
 public:
  virtual void SetProgress(int playsLeftToClear, int maxPlaysToClear) = 0;
  virtual void Explode() = 0;
  // A cluster bomb scatters its bombs.
  virtual void Spawn() = 0;
};

enum class LockLook { KeylessLock, Frost };

// It is never removed, so that it can be seen to open: at 0, and after a wild hit, it must end up looking gone.
class ILockOverlay : public ICardOverlay {
 public:
  virtual void SetPlaysToClear(int plays) = 0;
  virtual void SetHitWithWild(bool hit) = 0;
  virtual void OnShow() = 0;
  virtual void OnIntro() = 0;
};

enum class PortalLook { CardEater, CardEaterVariant, CardGenerator, FrostGenerator, FrostGeneratorVariant };

class IPortalOverlay : public ICardOverlay {
 public:
  virtual void SetProgress(int playsLeftToClear) = 0;
  virtual void SetPortalState(bool open) = 0;
  // A card eater has picked its card.
  virtual void SetTarget(CardModel& card) = 0;
};

class ISpinnerOverlay : public ICardOverlay {
 public:
  virtual void SetCounter(int playsLeftToClear) = 0;
  // To one of SpinnerModifier::kSides. Holds the action queue while the wheel turns.
  virtual void Spin(int side) = 0;
};

}  // namespace Orvane::Solitaire
