/*
 * Connects the match's events, the results popup and the background's animator. When a match ends,
 * a loss goes straight to EndAnimation, while a win runs onMatchEnd first. In the popup, a button
 * hands out a waiting prize, or else sets off a turn or loads the world selection. The turns only
 * set a trigger, and the clip's callback does the loading. For the turn right and the portal, the
 * loading flag must be set before the trigger, because their callbacks do nothing without it.
 */
#include "game/match/flow/level_controller.h"

#include "backend/foundation/async/operations.h"
#include "backend/services/asset/asset_service.h"
#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/stage.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/match/flow/world_unlock_portal.h"
#include "game/model/events/level_flow_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/config/unique_effects_map.h"
#include "game/shell/config/world_config.h"
#include "game/shell/loading/loading_screen.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LevelController);
void LevelController::Describe(Type<LevelController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LevelController::levelSelectionService)
      .Inject(&LevelController::sceneService)
      .Inject(&LevelController::assetService)
      .Inject(&LevelController::uniqueEffectsMap)
      .Inject(&LevelController::loadingDoors)
      .Field("onMatchEnd", &LevelController::onMatchEnd)
      .Method("PlayIntro", &LevelController::PlayIntro)
      .Method("EndAnimation", &LevelController::EndAnimation)
      .Method("LoadLobby", &LevelController::LoadLobby)
      .Method("LoadWorldSelection", &LevelController::LoadWorldSelection)
      .Method("LoadWorld", &LevelController::LoadWorld)
      .Method("LoadLevel", &LevelController::LoadLevel);
}

void LevelController::HandleCreated() {
  animator = Owner().GetComponent<Animator>();
  eventService->AddListener<MatchEndEvent>(this, &LevelController::OnMatchEnd);
  eventService->AddListener<PostLevelUnlockWorldEvent>(this, &LevelController::OnWorldUnlock);
  eventService->AddListener<MatchStartingEvent>(this, [this] { animator->SetTrigger("Enter"); });
}

// OnMatchEnd copes without a popup, but the turns, the prize and the portal all use it directly,
// so this has to come before any of them.
void LevelController::Initialize(IPostLevelPopup& popup) {
  postLevelPopup = &popup;
  popup.TurnLeftButton().onClick += {this, &LevelController::Return};
  popup.TurnRightButton().onClick += {this, &LevelController::CompleteLevel};
}

void LevelController::PlayIntro() { eventService->Raise(PlayIntroEvent()); }

void LevelController::OnMatchEnd(const MatchEndEvent& event) {
  // At least the half second before the popup comes on, and the win's celebration, to decode its pictures in.
  if (postLevelPopup) GetWorld().Get<Stage>().Preload(postLevelPopup.As<Component>()->Owner());
  event.failed ? EndAnimation() : onMatchEnd();
}

void LevelController::EndAnimation() { eventService->Raise(LevelAnimationComplete()); }

// A waiting prize takes the place of the turn, so both buttons then lead to the map.
void LevelController::Return() { postLevelPopup->HasPrize() ? ShowPostLevelPrize() : TurnLeft(); }

void LevelController::CompleteLevel() { postLevelPopup->HasPrize() ? ShowPostLevelPrize() : TurnRight(); }

void LevelController::ShowPostLevelPrize() {
  // Both buttons go off first, so a second tap cannot ask for the prize again while the promise is
  // pending.
  postLevelPopup->TurnLeftButton().SetInteractable(false);
  postLevelPopup->TurnRightButton().SetInteractable(false);
  // Shared by success and failure. It loads the map directly, with no turn of the stage, so it
  // sets the doors' material itself.
  const auto leave = [this] {
    UseSelectedWorldsDoors();
    LoadLobby();
  };
  // With both buttons off, a prize that fails would leave the player no way out.
  postLevelPopup->AwardPrize().Then(this, leave, [leave](const std::exception_ptr& error) {
    Log::Error("The level's prize failed: {}", Log::MessageOf(error));
    leave();
  });
}

void LevelController::TurnLeft() {
  HideMatch();
  postLevelPopup.As<Component>()->Owner().SetActive(false);
  // The loading flag is not needed here, since LoadLobby, which ends this clip, does not test it.
  animator->SetTrigger("TurnLeft");
}

void LevelController::TurnRight() {
  const bool isLastLevel = postLevelPopup->ReturnToWorldSelection();
  // Checked before anything is hidden, so a refusal leaves the results and their buttons in place.
  // The last level skips the check, as it leads to the world selection and not to another level.
  if (!isLastLevel && !levelSelectionService->CheckHasEntryFee()) return;
  HideMatch();
  postLevelPopup->Close();
  if (isLastLevel) return LoadWorldSelection();
  loading = true;
  UseSelectedWorldsDoors();
  animator->SetTrigger("TurnRight");
}

void LevelController::OnWorldUnlock(const PostLevelUnlockWorldEvent& event) {
  const auto portalLoad = assetService->Load<Template>(uniqueEffectsMap->worldUnlockPortalAsset);
  const auto imageLoad = assetService->Load<Sprite>(event.newWorld->worldSelectImage);
  const auto both = portalLoad->Aggregate(imageLoad);
  // The two results are captured now, but their values are read only once both loads have
  // succeeded.
  both->OnSuccess({this, [this, source = portalLoad->Result(), image = imageLoad->Result()] {
                     SceneObject& copy =
                         Instantiate(source->Value()->Root(), GetWorld().FindObject("MainFocusBackgroundCamera"));
                     // From here on the portal is a root object and no longer a child of the
                     // camera it was created under.
                     copy.SetParent(nullptr);
                     const auto portal = copy.GetComponent<WorldUnlockPortal>();
                     // The picture has to be in place before TurnIntoPortal, which starts the
                     // portal's own animation.
                     portal->SetWorldSprite(image->Value());
                     UseSelectedWorldsDoors();
                     TurnIntoPortal(*portal);
                   }});
  // The new world is open all the same.
  both->OnFail({this, &LevelController::LoadLobby});
}

void LevelController::TurnIntoPortal(WorldUnlockPortal& portal) {
  HideMatch();
  postLevelPopup->Close();
  loading = true;
  animator->SetTrigger("TurnIntoPortal");
  portal.UnlockWorld();
}

void LevelController::LoadLobby() { sceneService->LoadScene(kWorldScene, true); }

void LevelController::LoadWorld() {
  // Reads and clears the flag in one step. The first call finds true and loads; a repeated one
  // finds false and does nothing.
  if (std::exchange(loading, false)) LoadLobby();
}

void LevelController::LoadLevel() {
  // The flag is cleared ahead of the fee check, so falling back to the map uses up the turn as
  // well.
  if (!std::exchange(loading, false)) return;
  // The fee was there when the results hid, but the coins may have gone since, as the server's count arrived or
  // another device spent them. A start refused now would leave the player before an empty table, so the map it is.
  if (!levelSelectionService->CheckHasEntryFee()) return LoadLobby();
  levelSelectionService->LoadSelectedLevel();
}

void LevelController::LoadWorldSelection() {
  levelSelectionService->LeaveWorld();
  sceneService->LoadScene(kWorldSelectionScene, true);
}

void LevelController::HideMatch() {
  // Found by name, so renaming the object in the scene would leave the match visible, without an
  // error.
  if (const auto matchContainer = GetWorld().FindObject("MatchContainer")) matchContainer->SetActive(false);
}

void LevelController::UseSelectedWorldsDoors() {
  // The materials run one ahead of the worlds: world 2 takes material 3.
  loadingDoors->SetMaterial(levelSelectionService->SelectedWorld() + 1);
}

ORVANE_TYPE(EndAnimationReceiver);
void EndAnimationReceiver::Describe(Type<EndAnimationReceiver>& type) {
  type.Base<Component>().Method("EndAnimation", &EndAnimationReceiver::EndAnimation);
}

// The controller is looked up again at each call, so the receiver needs no field for it, only a
// place beneath it in the scene.
void EndAnimationReceiver::EndAnimation() { Owner().GetComponentInParent<LevelController>()->EndAnimation(); }

}  // namespace Orvane::Solitaire
