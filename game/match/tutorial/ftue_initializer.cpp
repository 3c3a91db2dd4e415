/*
 * Runs the tutorial match by counting the player's moves and showing the page and the card
 * highlight that belong to each count. Creation selects a level before the first and hides all
 * pages; the start of the match shows the first step, and each draw or play moves on by one.
 * TimeWarp closes the lesson once, whether it was skipped or finished, and EndTutorial then leads
 * on to the first real level or to world selection.
 */
#include "game/match/tutorial/ftue_initializer.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/loading/loading_screen.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kTutorialID = "ftue";
// One below level 0, so that the tutorial does not pass for a real level in the selection or the
// player's data.
constexpr int kBeforeFirstLevel = -1;
constexpr int kFirstWorldsDoors = 1;

}  // namespace

void FTUEInitializer::FTUEPageIndex::Describe(Type<FTUEPageIndex>& type) {
  type.Field("page", &FTUEPageIndex::page).Field("plays", &FTUEPageIndex::plays);
}

ORVANE_TYPE(FTUEInitializer);
void FTUEInitializer::Describe(Type<FTUEInitializer>& type) {
  type.Base<OVBehaviour>()
      .Inject(&FTUEInitializer::flags)
      .Inject(&FTUEInitializer::levelSelectionService)
      .Inject(&FTUEInitializer::loadingScreen)
      .Inject(&FTUEInitializer::playerService)
      .Inject(&FTUEInitializer::sceneService)
      .Field("labAnimator", &FTUEInitializer::labAnimator)
      .Field("matchContainer", &FTUEInitializer::matchContainer)
      .Field("skipButton", &FTUEInitializer::skipButton)
      .Field("pages", &FTUEInitializer::pages)
      .Field("cardIDsPlayOrder", &FTUEInitializer::cardIDsPlayOrder)
      .Method("SkipTutorial", &FTUEInitializer::SkipTutorial)
      .Method("TimeWarp", &FTUEInitializer::TimeWarp)
      .Method("EndTutorial", &FTUEInitializer::EndTutorial);
}

void FTUEInitializer::CheckContent() const {
  // The match starts with a count of 0, so without such a page the player would see none at first.
  if (std::ranges::find(pages, 0, &FTUEPageIndex::plays) == pages.end())
    throw DataError("the tutorial needs a page with 0 plays");
}

void FTUEInitializer::HandleCreated() {
  SelectLevel(kBeforeFirstLevel);
  playerService->GetPlayerData().SetLastPlayedLevel(0, 0, kBeforeFirstLevel);
  eventService->Raise(TutorialStartedEvent(kTutorialID));
  eventService->AddListener<MatchStartingEvent>(this, &FTUEInitializer::OnMatchStart);
  // ShowStep switches on one page at a time and hides only the page before it, so all must start
  // hidden.
  for (const FTUEPageIndex& entry : pages) entry.page->SetActive(false);
}

void FTUEInitializer::SelectLevel(int level) {
  levelSelectionService->SelectWorld(0);
  levelSelectionService->SelectCity(0);
  levelSelectionService->SelectLevel(level);
}

// The card that the deal turns up is no move, so moves are heard only from here on.
void FTUEInitializer::OnMatchStart() {
  eventService->AddListener<MVCCardActionEvent>(this, &FTUEInitializer::OnPlayCard);
  ShowStep();
}

void FTUEInitializer::OnPlayCard(const MVCCardActionEvent& event) {
  // Any other kind of action leaves the count and the page alone.
  if (event.action != PlayingCardAction::Draw && event.action != PlayingCardAction::Play) return;
  ++playIndex;
  ShowStep();
}

// A page is matched by the exact count and stays until another matches. With pages at 0 and 2
// plays, the first move changes nothing and the second swaps them.
void FTUEInitializer::ShowStep() {
  if (const auto entry = std::ranges::find(pages, playIndex, &FTUEPageIndex::plays); entry != pages.end()) {
    // The step is the page's place in the list, counted from 1, and not its number of plays. The
    // second page reports step 2 even if it waits for 5 plays.
    eventService->Raise(TutorialStepEvent(kTutorialID, static_cast<int>(entry - pages.begin()) + 1));
    if (currentPage) currentPage->SetActive(false);
    currentPage = entry->page;
    currentPage->SetActive(true);
  }
  // The entry at index 0 is lit before the first move, the one at 1 after it. Moves beyond the end
  // of the list light nothing.
  if (playIndex < std::ssize(cardIDsPlayOrder))
    eventService->Raise(ActivateFTUEHighlightEvent(cardIDsPlayOrder[playIndex]));
}

// A skip is reported first and then also counts as completed, since it ends through TimeWarp.
void FTUEInitializer::SkipTutorial() {
  eventService->Raise(TutorialSkippedEvent(kTutorialID));
  TimeWarp();
}

// The match can still end after a skip, if its last card was in the air.
void FTUEInitializer::TimeWarp() {
  // The exchange returns the old value, so a second call leaves here and the completion is
  // reported and saved once.
  if (std::exchange(ended, true)) return;
  eventService->Raise(TutorialCompletedEvent(kTutorialID));
  flags->Value().Set(kSeenTutorial, true);
  flags->Save();
  for (const auto& part : {matchContainer, currentPage, skipButton}) {
    // There is no current page if this runs before the match has started.
    if (part) part->SetActive(false);
  }
  labAnimator->SetTrigger("TimeWarp");
}

void FTUEInitializer::EndTutorial() {
  // Leaves the tutorial's own level behind, so that the calls below work with level 0 of the first
  // city.
  SelectLevel(0);
  // The lesson is over and its buttons are gone, so there is no staying here.
  if (!levelSelectionService->CheckHasEntryFee()) return sceneService->LoadScene(kWorldSelectionScene, false);
  levelSelectionService->EnterWorld();
  // Set before the load begins, so that the loading screen already has it.
  loadingScreen->SetMaterial(kFirstWorldsDoors);
  levelSelectionService->LoadSelectedLevel();
}

ORVANE_TYPE(FTUEPage);
void FTUEPage::Describe(Type<FTUEPage>& type) {
  type.Base<OVBehaviour>().Field("overlayTarget", &FTUEPage::overlayTarget);
}

// Happens anew each time the page is enabled, so a target that was switched on in between goes off
// again.
void FTUEPage::HandleEnabled() { overlayTarget->SetEnabled(false); }

}  // namespace Orvane::Solitaire
