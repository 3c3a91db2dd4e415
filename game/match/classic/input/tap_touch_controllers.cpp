/*
 * Plays the touched card at once, with no selection or drag, and returns whether the game changed,
 * which the base class uses to end the turn.
 */
#include "game/match/classic/input/tap_touch_controllers.h"

#include "engine/scene/scene_object.h"
#include "game/match/classic/views/card_view.h"
#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Solitaire::Klondike {
namespace {

// Sounds the refusal only when the model turns the card down.
bool PlayOrRefuse(AbstractMatchModel& model, CardView& card) {
  if (model.Play(card.Model())) return true;
  card.PlayRefusalSound();
  return false;
}

}  // namespace

ORVANE_TYPE(GolfTouchController);
bool GolfTouchController::HandleTouch(SceneObject& target) {
  const auto card = target.GetComponent<CardView>();
  if (!card) return false;
  // Stock cards draw instead of being played, and a draw that fails stays silent.
  return card->Model().Pile().Type() == CardPileType::Stock ? model->Draw() : PlayOrRefuse(*model, *card);
}

ORVANE_TYPE(ClockTouchController);
bool ClockTouchController::HandleTouch(SceneObject& target) {
  const auto card = target.GetComponent<CardView>();
  return card && PlayOrRefuse(*model, *card);
}

}  // namespace Orvane::Solitaire::Klondike
