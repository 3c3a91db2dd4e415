/*
 * Shows one card of the model: its art, the side that is up, its shadow and whether it can be
 * touched. Initialize paints it and brings it in line with the model at once; later changes to the
 * model go through the action queue to UpdateObservables. That method reads the model afresh, so
 * it needs no record of what changed. The pile view sets the place and sorting order from outside.
 */
#include "game/match/classic/views/card_view.h"

#include "backend/services/asset/asset_service.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "game/match/cards/card_setup_data.h"
#include "game/model/classic/card.h"
#include "game/model/classic/card_pile.h"
#include "game/model/events/match_events.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/sound/sound_config.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(CardView);
void CardView::Describe(Type<CardView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&CardView::levelSelectionService)
      .Inject(&CardView::assetService)
      .Inject(&CardView::sounds)
      .Field("cardSetupData", &CardView::cardSetupData)
      .Field("front", &CardView::front)
      .Field("back", &CardView::back)
      .Field("suitPip", &CardView::suitPip)
      .Field("rankPip", &CardView::rankPip)
      .Field("shadow", &CardView::shadow)
      .Field("touchCollider", &CardView::touchCollider)
      .Field("flipSound", &CardView::flipSound)
      .Field("pickUpSound", &CardView::pickUpSound)
      .Field("refusalSound", &CardView::refusalSound)
      .Field("selectedScale", &CardView::selectedScale)
      .Field("selectedMark", &CardView::selectedMark)
      .Field("playableMark", &CardView::playableMark)
      .Field("coveredColor", &CardView::coveredColor)
      .Method("ShowSide", &CardView::ShowSide);
}

void CardView::Initialize(Card& card) {
  model = &card;
  Owner().SetName(card.ToString());
  Paint();
  // Set before UpdateObservables, so that Turn finds nothing to change and a new card neither
  // animates nor plays the flip sound.
  faceUp = card.IsShown();
  ShowSide();
  UpdateObservables();

  // Queued to keep a flip in turn with the moves around it. A move that changes both properties
  // queues two updates; the second finds the card already turned.
  const auto queueUpdate = [this] { eventService->Raise(MatchAction({this, &CardView::UpdateObservables})); };
  card.IsShown().onChanged += {this, queueUpdate};
  card.IsPlayable().onChanged += {this, queueUpdate};
}

int CardView::GetSortingOrder() const { return Owner().GetComponent<SortingGroup>()->sortingOrder; }

void CardView::SetSortingOrder(int order) { Owner().GetComponent<SortingGroup>()->sortingOrder = order; }

void CardView::SetSelected(bool selected) {
  const float scale = selected ? selectedScale : 1;
  // Set outright, not multiplied, so selecting a card twice does not enlarge it further.
  Owner().SetLocalScale({scale, scale, 1});
  if (selectedMark) selectedMark->SetActive(selected);
}

void CardView::PlayPickUpSound() const { sounds->Play(pickUpSound); }

void CardView::PlayRefusalSound() const { sounds->Play(refusalSound); }

void CardView::ShowShadow(bool shown) { shadow->SetEnabled(shown); }

void CardView::Paint() {
  front->sprite = cardSetupData->FrontOf(model->Suit());
  // Throws std::out_of_range if the setup data has no sprite for the suit.
  suitPip->sprite = cardSetupData->suits.at(static_cast<int>(model->Suit()));
  rankPip->sprite = cardSetupData->RankSprite(model->Attributes());

  // With no world selected, or until its back arrives, the template's own serves.
  const int world = levelSelectionService->SelectedWorld();
  if (world < 0 || world >= std::ssize(cardSetupData->worldCardArt)) return;
  assetService->Load<Sprite>(cardSetupData->worldCardArt[world].cardBack,
                             {this, [this](const std::shared_ptr<Sprite>& sprite) { back->sprite = sprite; }});
}

void CardView::UpdateObservables() {
  Turn(model->IsShown());
  touchCollider->SetEnabled(model->IsPlayable());
  // The mark is optional, and so is selectedMark; the collider is not tested and has to be
  // assigned.
  if (playableMark) playableMark->SetActive(model->IsPlayable());
  UpdateCovered();
}

// Also called by the pile view when it places a card, since a card can change piles while both
// observed properties stay the same.
void CardView::UpdateCovered() {
  // Tints a face-up card on a table pile that cannot be played at the moment. Elsewhere the faces
  // go back to the default colour.
  const bool covered = model->IsShown() && !model->IsPlayable() && model->Pile().Type() == CardPileType::Table;
  const Color tint = covered ? coveredColor : Color();
  for (SpriteRenderer* face : {front.Get(), suitPip.Get(), rankPip.Get()}) face->color = tint;
}

void CardView::Turn(bool up) {
  // An update that concerns only playability ends here, without a second flip.
  if (faceUp == up) return;
  faceUp = up;
  // The visible sides are left alone here. They change when ShowSide runs, which Describe
  // registers by name, and it reads the faceUp value set above. The sound is for turning up, not
  // down.
  Owner().GetComponent<Animator>()->SetTrigger("Draw");
  if (up) sounds->Play(flipSound);
}

void CardView::ShowSide() {
  front->Owner().SetActive(faceUp);
  back->Owner().SetActive(!faceUp);
}

}  // namespace Orvane::Solitaire::Klondike
