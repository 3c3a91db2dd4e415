// A level card's view, as the rules see it. Whatever implements it is an Object and owns all art. A few rules wait for
// the views, so that they take effect when the player sees them; the functions below are those rules, for every kind
// of view to call.
#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/object.h"
#include "game/model/surface/card_picture.h"
#include "game/model/surface/overlays.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

struct SpawnedModifiers;

class ICardView {
 public:
  virtual ~ICardView() = default;

  // Null before the view has a card, and once the match is gone.
  virtual CardModel* Model() const = 0;

  virtual Handle<ICardOverlay> AddPicture(const CardPicture& picture) = 0;
  virtual Handle<IBombOverlay> AddBomb(BombLook look) = 0;
  virtual Handle<ILockOverlay> AddLock(LockLook look) = 0;
  virtual Handle<IPortalOverlay> AddPortal(PortalLook look) = 0;
  virtual Handle<ISpinnerOverlay> AddSpinner() = 0;

  // Hands the view's current order to every modifier of the card again.
  virtual void RefreshSortingOrder() = 0;
  virtual void Shake() = 0;
  // The whole card disappears.
  virtual void Hide() = 0;

  // The tutorial switches it off on every card but the one that it asks for.
  bool inputEnabled = true;
};

// For a view that has just got its card: applies the modifiers, which is when frost freezes, and has the valid moves
// follow the card's Active switch.
void AttachView(ICardView& view, Backend::IEventService& events);

// Raises PlayerTouchedCard, if the card can be touched.
void TouchCard(ICardView& view, Backend::IEventService& events);

// The queued step of PlayingCardAction::SpawnChildrenMods.
void RevealSpawn(const SpawnedModifiers& spawn, FunctionRef<ICardView&(CardModel&)> viewOf,
                 Backend::IEventService& events);

}  // namespace Orvane::Solitaire
