// One card of a level on screen. It shows the side that its model asks for, hosts the overlays of the card's modifiers
// and turns a tap into PlayerTouchedCard. Its clips move a child, so that the object itself stays free for flights.
// It has no card until Initialize().
#pragma once

#include <memory>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"
#include "game/match/input/process_touch_input.h"
#include "game/model/surface/card_surface.h"

namespace Orvane {
class Animator;
class BoxCollider;
class Container;
class Sprite;
class SpriteRenderer;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class CardSetupData;
class ILevelSelectionService;

// Where a card belongs on the table, in the world.
struct CardOrigin {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  int sortingOrder = 0;
};

class CardView : public Backend::OVBehaviour, public IReceivesTouchInput, public ICardView {
 public:
  static void Describe(Type<CardView>& type);

  void Initialize(CardModel& card);
  CardModel* Model() const override { return model.Get(); }
  // That of its card in the layout, or 100 and up for a card of the stock.
  int Identity() const { return identity; }
  void SetIdentity(int newIdentity) { identity = newIdentity; }

  // Catches up with the model: turns over if need be, and can be touched or not.
  void UpdateObservables();
  // Puts the card in or out of play, for a moving track. This is not the object's activity.
  void SetActive(bool active);
  void OnTouched() override;

  int CurrentSortingOrder() const { return currentSortingOrder; }
  void SetSortingOrder(int sortingOrder);
  void RefreshSortingOrder() override { SetSortingOrder(currentSortingOrder); }
  // The shadows of a pile would add up to a black rim, so most of its cards go without.
  void SetCastsShadow(bool casts);

  const CardOrigin& Origin() const { return origin; }
  // From where it is now.
  void SetOrigin();
  void SetOrigin(const CardOrigin& newOrigin) { origin = newOrigin; }
  // Follows `parent`, if there is one, by as much as that has moved from the world's origin.
  void ResetToOrigin(const SceneObject* parent);

  // Turns face up on its way from the stock.
  void Draw();
  void Shake() override;
  void Appear();
  void Disappear();
  void CancelAnimation();
  void Hide() override;

  Handle<ICardOverlay> AddPicture(const CardPicture& picture) override;
  // Empty when the card art has no template for it.
  Handle<IBombOverlay> AddBomb(BombLook look) override;
  Handle<ILockOverlay> AddLock(LockLook look) override;
  Handle<IPortalOverlay> AddPortal(PortalLook look) override;
  Handle<ISpinnerOverlay> AddSpinner() override;

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  template <class Overlay>
  Handle<Overlay> AddOverlay(const Handle<SceneObject>& overlayTemplate);
  void LoadCardBack(int attempts);
  void ShowSide(bool faceUp);
  void UpdateCollider();
  void NormalizeRotation();
  void OnIntro();

  Handle<Container> container;
  Handle<CardSetupData> cardSetupData;
  Handle<Backend::IAssetService> assetService;
  Handle<ILevelSelectionService> levelSelectionService;

  Handle<SceneObject> cardFront, cardBack;
  Handle<SpriteRenderer> cardFrontSprite, cardBackSprite;
  // The face is up from the first frame of a flip; the clip shows this twin of the back until the card is edge-on.
  Handle<SpriteRenderer> turningSprite;
  Handle<SpriteRenderer> shadow;
  // Lies over the overlays, for the clips to dim a card that is out of play.
  Handle<SpriteRenderer> veil;
  Handle<BoxCollider> boxCollider2D;
  int identity = 0;

  Handle<Animator> animator;
  Handle<CardModel> model;
  // Kept, so that cards made later get their back at once.
  Backend::IAsyncOperation<std::shared_ptr<Sprite>> backLoad;
  CardOrigin origin;
  int currentSortingOrder = 0;
  bool wasShown = false;
  bool introComplete = false;
  bool trackIsMoving = false;
};

}  // namespace Orvane::Solitaire
