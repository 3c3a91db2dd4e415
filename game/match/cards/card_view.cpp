/*
 * Shows one card model on the table and passes changes on to its modifiers. HandleCreated sets up
 * art and listeners before a model is known, so the handlers check for one; Initialize then binds
 * the card. After that UpdateObservables compares the model with what is on show, turns the card
 * and tells the modifiers. The Add methods create the overlays that pictures and modifiers put on
 * the card.
 */
#include "game/match/cards/card_view.h"

#include "backend/services/asset/asset_service.h"
#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/instantiate.h"
#include "game/match/cards/picture_overlay.h"
#include "game/match/track/moving_track_events.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/level_flow_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {
namespace {

constexpr int kCardBackAttempts = 3;

}  // namespace

ORVANE_TYPE(CardView);
void CardView::Describe(Type<CardView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&CardView::container)
      .Inject(&CardView::cardSetupData)
      .Inject(&CardView::assetService)
      .Inject(&CardView::levelSelectionService)
      .Field("cardFront", &CardView::cardFront)
      .Field("cardBack", &CardView::cardBack)
      .Field("cardFrontSprite", &CardView::cardFrontSprite)
      .Field("cardBackSprite", &CardView::cardBackSprite)
      .Field("turningSprite", &CardView::turningSprite)
      .Field("shadow", &CardView::shadow)
      .Field("veil", &CardView::veil)
      .Field("boxCollider2D", &CardView::boxCollider2D)
      .Field("identity", &CardView::identity);
}

void CardView::HandleCreated() {
  animator = Owner().GetComponent<Animator>();
  // Without an event service only the animator is set, and neither art nor listeners follow.
  if (!eventService) return;
  cardFrontSprite->sprite = cardSetupData->cardFrontDefault;
  LoadCardBack(kCardBackAttempts);

  eventService->AddListener<PlayIntroEvent>(this, &CardView::OnIntro);
  eventService->AddListener<MovingTrackStartMovingEvent>(this, [this] {
    trackIsMoving = true;
    UpdateCollider();
  });
  eventService->AddListener<MovingTrackFinishLineEvent>(this, [this] { SetActive(true); });
  eventService->AddListener<MovingTrackEndMovingEvent>(this, [this] {
    trackIsMoving = false;
    UpdateObservables();
  });
  // The event reaches every view, so each one picks out its own card.
  eventService->AddListener<MovingTrackSetCardActive>(this, [this](const MovingTrackSetCardActive& event) {
    if (model == event.card) SetActive(event.active);
  });
}

void CardView::HandleDestroyed() {
  if (model) model->RemoveAllModifiers();
  OVBehaviour::HandleDestroyed();
}

// A failed load and a load without a sprite each use up one attempt: 3, 2, 1, and at 0 the card
// stays without a loaded back.
void CardView::LoadCardBack(int attempts) {
  if (attempts <= 0) return;
  const auto load =
      assetService->Load<Sprite>(cardSetupData->worldCardArt.at(levelSelectionService->SelectedWorld()).cardBack);
  // Stored before the callbacks are attached, because the success callback reads its result
  // through this member.
  backLoad = load;
  load->OnFail({this, [this, attempts] { LoadCardBack(attempts - 1); }});
  load->OnSuccess({this, [this, attempts] {
                     // A wild or bonus card has brought a back of its own meanwhile.
                     if (cardBackSprite->sprite) return;
                     cardBackSprite->sprite = backLoad->Result()->Value();
                     if (!cardBackSprite->sprite) LoadCardBack(attempts - 1);
                   }});
}

void CardView::Initialize(CardModel& card) {
  model = &card;
  AttachView(*this, *eventService);
  NormalizeRotation();
  // Setting the side first means UpdateObservables finds the front as it should be and plays no
  // turn for a freshly dealt card.
  ShowSide(card.isShown);
  UpdateObservables();
}

void CardView::OnIntro() {
  introComplete = true;
  if (!model) return;
  // The copy keeps the loop valid when a modifier changes the card's list during its call.
  for (BaseCardModifier* mod : std::vector(model->Modifiers())) mod->OnIntro();
}

void CardView::UpdateObservables() {
  if (!model) return;
  const bool shown = model->isShown;
  // The front's active state decides about the turn, while wasShown below decides about the
  // modifiers. After Draw() the front is up already, so no turn is played, yet the modifiers still
  // hear of the change.
  if (shown != cardFront->ActiveSelf()) {
    ShowSide(shown);
    animator->SetTrigger(shown ? "TurnUp" : "TurnDown");
  }
  // The exchange stands left of the && so that wasShown follows the card before the intro too.
  // Changes from that time are not reported afterwards.
  if (std::exchange(wasShown, shown) != shown && introComplete) {
    for (BaseCardModifier* mod : std::vector(model->Modifiers())) shown ? mod->OnShow() : mod->OnHide();
  }
  UpdateCollider();
}

// The edges of a track's cage have to meet covered cards too, also when a move is made on the way.
void CardView::UpdateCollider() {
  if (!model) return;
  const bool onItsWay = trackIsMoving && !model->isSolved && !model->CameFromStock();
  boxCollider2D->SetEnabled(model->isPlayable || onItsWay);
}

void CardView::ShowSide(bool faceUp) {
  cardFront->SetActive(faceUp);
  cardBack->SetActive(!faceUp);
  // Copies the back's art as it is now; a back that arrives later gets here with the next call.
  turningSprite->sprite = cardBackSprite->sprite;
}

void CardView::SetActive(bool active) {
  if (model) model->SetActive(active);
  animator->SetBool("Active", active);
}

void CardView::OnTouched() { TouchCard(*this, *eventService); }

void CardView::SetSortingOrder(int sortingOrder) {
  currentSortingOrder = sortingOrder;
  for (const auto& sprite : {shadow, cardFrontSprite, cardBackSprite, turningSprite})
    sprite->sortingOrder = sortingOrder;
  // One below the next layer: a card at 100 has its veil at 100 + 30 - 1 = 129, and the card above
  // starts at 130.
  veil->sortingOrder = sortingOrder + CardSetupData::kCardLayerInterval - 1;
  if (!model) return;
  for (BaseCardModifier* mod : model->Modifiers()) mod->SetSortingOrder(sortingOrder);
}

void CardView::SetCastsShadow(bool casts) { shadow->SetEnabled(casts); }

// A card looks the same upside down, but its rank does not.
void CardView::NormalizeRotation() {
  // Half turns are taken off until the angle is 90 or less: 200 becomes 20 and 270 becomes 90.
  Vec3 angles = Owner().EulerAngles();
  while (angles.z > 90) angles.z -= 180;
  Owner().SetEulerAngles(angles);
}

void CardView::SetOrigin() {
  NormalizeRotation();
  origin = {Owner().Position(), Owner().Rotation(), currentSortingOrder};
}

void CardView::ResetToOrigin(const SceneObject* parent) {
  // Only x and y of the parent count, and the card keeps its own depth. An origin of (1, 2, 0)
  // under a parent at (10, 0, 5) gives (11, 2, 0).
  const Vec2 offset = parent ? Vec2(parent->Position()) : Vec2(0);
  Owner().SetPosition(origin.position + Vec3(offset, 0));
  Owner().SetRotation(origin.rotation);
  SetSortingOrder(origin.sortingOrder);
  SetCastsShadow(true);
}

void CardView::Draw() {
  // Turns the front up ahead of the model's update, which would otherwise add a "TurnUp" to the
  // "Draw".
  ShowSide(true);
  animator->SetTrigger("Draw");
}

void CardView::Shake() { animator->SetTrigger("Shake"); }
void CardView::Appear() { animator->SetTrigger("Appear"); }
void CardView::Disappear() { animator->SetTrigger("Disappear"); }
void CardView::CancelAnimation() { animator->SetTrigger("Cancel"); }

void CardView::Hide() {
  // Takes no touches while it disappears, until UpdateCollider next decides from the model.
  boxCollider2D->SetEnabled(false);
  Disappear();
}

Handle<ICardOverlay> CardView::AddPicture(const CardPicture& picture) {
  const PictureArt art = PictureArt::Of(picture, *cardSetupData);
  if (art.front) cardFrontSprite->sprite = art.front;
  // A back set here also makes a pending LoadCardBack leave the sprite alone.
  if (art.back) cardBackSprite->sprite = art.back;
  // ShowSide switches cardFront off with all its children, so a picture for both sides has to hang
  // from the parent instead.
  SceneObject& parent = art.onBothSides ? *cardFront->Parent() : *cardFront;
  return &PictureOverlay::Create(art, *cardSetupData->defaultCardSpriteTemplate, parent);
}

template <class Overlay>
Handle<Overlay> CardView::AddOverlay(const Handle<SceneObject>& overlayTemplate) {
  // A template that is not set gives a null overlay, which the Add methods pass on to their
  // caller.
  if (!overlayTemplate) return nullptr;
  return Instantiate(*container, *overlayTemplate, cardFront).template GetComponent<Overlay>();
}

Handle<IBombOverlay> CardView::AddBomb(BombLook look) {
  return AddOverlay<IBombOverlay>(look == BombLook::Bomb ? cardSetupData->bombIcon
                                                         : cardSetupData->clusterBombTemplate);
}

Handle<ILockOverlay> CardView::AddLock(LockLook look) {
  return AddOverlay<ILockOverlay>(look == LockLook::Frost ? cardSetupData->frostView : cardSetupData->keylessLockIcon);
}

Handle<IPortalOverlay> CardView::AddPortal(PortalLook look) {
  const CardSetupData& data = *cardSetupData;
  switch (look) {
    case PortalLook::CardEater:
      return AddOverlay<IPortalOverlay>(data.cardEaterIcon);
    case PortalLook::CardEaterVariant:
      return AddOverlay<IPortalOverlay>(data.cardEaterRandomVariant);
    case PortalLook::CardGenerator:
      return AddOverlay<IPortalOverlay>(data.cardGenerator);
    case PortalLook::FrostGenerator:
      return AddOverlay<IPortalOverlay>(data.frostGenerator);
    case PortalLook::FrostGeneratorVariant:
      return AddOverlay<IPortalOverlay>(data.frostGeneratorGeneratorVariant);
  }
  // Reached only by a value outside the enumeration's listed looks.
  return nullptr;
}

Handle<ISpinnerOverlay> CardView::AddSpinner() { return AddOverlay<ISpinnerOverlay>(cardSetupData->spinnerIcon); }

}  // namespace Orvane::Solitaire
