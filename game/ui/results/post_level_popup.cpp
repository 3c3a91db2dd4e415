/*
 * Turns the end of a match into the results popup, by setting flags and triggers on an animator
 * and the text of the button that leads onward. OnMatchEnd does the main work in a fixed order:
 * show the prize, record the win, announce it, advance the selection, then label the button. The
 * steps before the advance read the finished level from the selection, and the label reads the
 * next one. Pick'em and rate-us events arrive separately and move the animator on.
 */
#include "game/ui/results/post_level_popup.h"

#include "backend/services/quests/quest_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/model/events/match_events.h"
#include "game/shell/config/level_text_definition.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/ui/results/level_track_config.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PostLevelPopup);
void PostLevelPopup::Describe(Type<PostLevelPopup>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PostLevelPopup::levelText)
      .Inject(&PostLevelPopup::levelTrackConfig)
      .Inject(&PostLevelPopup::levelSelectionService)
      .Inject(&PostLevelPopup::playerService)
      .Inject(&PostLevelPopup::uiConfig)
      .Inject(&PostLevelPopup::questService)
      .Inject(&PostLevelPopup::storage)
      .Inject(&PostLevelPopup::minigames)
      .Field("stateMachine", &PostLevelPopup::stateMachine)
      .Field("turnLeftButton", &PostLevelPopup::turnLeftButton)
      .Field("turnRightButton", &PostLevelPopup::turnRightButton)
      .Field("endOfContentButtonFormat", &PostLevelPopup::endOfContentButtonFormat)
      .Field("levelPrizeContainer", &PostLevelPopup::levelPrizeContainer)
      .Field("onPrize", &PostLevelPopup::onPrize);
}

// Needs a prize set by ShowPrize, which happens on a first win of a level that has one.
Backend::IPromise<> PostLevelPopup::AwardPrize() { return prize->AwardPrize(); }

void PostLevelPopup::Close() {
  if (SceneObject* container = Owner().FindDescendant("ParentContainer")) container->SetActive(false);
  stateMachine->SetTrigger("Close");
}

void PostLevelPopup::HandleCreated() {
  eventService->AddListener<MatchEndEvent>(this, &PostLevelPopup::OnMatchEnd);
  eventService->AddListener<InitializePickemGameEvent>(this, &PostLevelPopup::OnStreakPickem);
  eventService->AddListener<CompletePickemGameEvent>(this, &PostLevelPopup::CompletePickem);
  eventService->AddListener<CompleteRateUsEvent>(this, &PostLevelPopup::CompleteRateUs);

  // Measured by the furthest level, not the one just played, so replaying an early level does not
  // hide the quests.
  const int furthest = levelSelectionService->GetLevelNumber(playerService->GetPlayerData().MaxPlayed());
  stateMachine->SetBool("ShowQuests", questService->Enabled() && furthest >= questService->MinimumLevel());
  PreparePrize();
}

// Runs at creation, before the result is known, so it may prepare a prize that a loss then never
// awards. It skips players who are replaying a level behind their furthest; ShowPrize makes the
// actual decision.
void PostLevelPopup::PreparePrize() {
  const PlayerData& player = playerService->GetPlayerData();
  if (player.MaxPlayed() > player.LastPlayed()) return;
  if (const auto* entry = levelTrackConfig->GetPrizeAtLevel(levelSelectionService->GetLevelNumber()))
    entry->prizeHandler->PreparePrize(*Owner().GetComponent<RectTransform>());
}

void PostLevelPopup::OnMatchEnd(const MatchEndEvent& event) {
  stateMachine->SetBool("MatchWon", !event.failed);
  // A loss ends here: nothing is recorded or owed, the selection stays, and the button offers the
  // same level again with its entry fee.
  if (event.failed) {
    return SetTurnRightText(
        levelText->GetRetryLevelText(levelSelectionService->GetLevelNumber(), levelSelectionService->GetEntryFee()));
  }
  stateMachine->SetInteger("StarAmount", uiConfig->GetStreakLevel(event.maxStreak));
  // Recording the win makes the level a repeat, and advancing selects another.
  if (!playerService->IsRepeatLevel()) ShowPrize();
  // The prize game is owed from the write that records the win, so that a game that ends before the results award it
  // offers it at the next start, and a win that was not recorded can earn it again.
  bool achieved = false;
  // The flag is captured by reference and read right after, so the function must have run by the
  // time Award returns. ShowPrize has to come first, since the prize it sets decides whether a
  // game is owed.
  storage->Award({}, [&] {
    if (const auto game = prize ? prize->Game() : std::nullopt) minigames->OweGame(*game);
    achieved = RecordCompletion();
  });
  // Raised after the write, so listeners find the win recorded, and before the advance, while
  // GetLevelNumber still gives the finished level.
  if (achieved) eventService->Raise(AchievedLevelEvent(levelSelectionService->GetLevelNumber()));
  // No further level to select means the button leads back to the world selection instead.
  returnToWorldSelection = !levelSelectionService->AdvanceSelectedLevel();
  SetNavigationText();
}

void PostLevelPopup::ShowPrize() {
  const auto* entry = levelTrackConfig->GetPrizeAtLevel(levelSelectionService->GetLevelNumber());
  if (!entry) return;
  prize = entry->prizeHandler;
  const SceneObject& icon = Instantiate(*entry->iconTemplate, levelPrizeContainer);
  if (const auto animator = icon.GetComponent<Animator>()) animator->SetBool("Completed", true);
  // The button stays blank as long as a prize is set, because SetNavigationText then returns
  // early, even when CompletePickem calls it.
  SetTurnRightText("");
  onPrize();
}

// The result tells OnMatchEnd whether to raise AchievedLevelEvent.
bool PostLevelPopup::RecordCompletion() {
  const ILevelSelectionService& selection = *levelSelectionService;
  return playerService->GetPlayerData().SetLastCompletedLevel(selection.SelectedWorld(), selection.SelectedCity(),
                                                              selection.SelectedLevel());
}

void PostLevelPopup::SetNavigationText() {
  if (prize) return;
  if (returnToWorldSelection) return SetTurnRightText(Unescape(endOfContentButtonFormat));
  // Number and fee come from the current selection, so for a won match this must run after the
  // advance.
  SetTurnRightText(
      levelText->GetNextLevelText(levelSelectionService->GetLevelNumber(), levelSelectionService->GetEntryFee()));
}

void PostLevelPopup::SetTurnRightText(std::string text) {
  // Inactive children are searched too, so the label is found while it is switched off.
  turnRightButton->Owner().GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(std::move(text));
}

// The flag stays set until CompletePickem clears it.
void PostLevelPopup::OnStreakPickem() { stateMachine->SetBool("ShowStreakPickem", true); }

// The game may have given a free play, which changes the button's price.
void PostLevelPopup::CompletePickem() {
  SetNavigationText();
  stateMachine->SetBool("ShowStreakPickem", false);
  stateMachine->SetTrigger("StreakPickemComplete");
}

void PostLevelPopup::CompleteRateUs() { stateMachine->SetTrigger("RateUsComplete"); }

ORVANE_TYPE(PostLevelCompletionHeader);
void PostLevelCompletionHeader::Describe(Type<PostLevelCompletionHeader>& type) {
  type.Base<OVBehaviour>()
      .Field("successText", &PostLevelCompletionHeader::successText)
      .Field("failText", &PostLevelCompletionHeader::failText);
}

void PostLevelCompletionHeader::HandleCreated() {
  // One event sets both headings, so after a match exactly one of them is switched on.
  eventService->AddListener<MatchEndEvent>(this, [this](const MatchEndEvent& event) {
    successText->SetActive(!event.failed);
    failText->SetActive(event.failed);
  });
}

}  // namespace Orvane::Solitaire
