/*
 * Runs a carousel element's lock and fades, and adds up a world's stars. The lock object's active
 * state is the only record of being locked: SetLocked switches it together with the progress
 * display and the button, and Locked reads it back. The star counter needs its world set before
 * UpdateCounterText asks for the scores.
 */
#include "game/ui/selection/carousel/world_selection_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scores/score_service.h"

namespace Orvane::Solitaire {

namespace {
constexpr int kStarsPerLevel = 3;
}

ORVANE_TYPE(WorldSelectionButton);
void WorldSelectionButton::Describe(Type<WorldSelectionButton>& type) {
  type.Base<Component>()
      .Field("buttonBase", &WorldSelectionButton::buttonBase)
      .Field("worldLogo", &WorldSelectionButton::worldLogo)
      .Field("button", &WorldSelectionButton::button)
      .Field("worldLock", &WorldSelectionButton::worldLock)
      .Field("progress", &WorldSelectionButton::progress)
      .Field("unlockLevel", &WorldSelectionButton::unlockLevel)
      .Field("fadeSeconds", &WorldSelectionButton::fadeSeconds);
}

CallList<>& WorldSelectionButton::OnClick() const { return button->onClick; }

bool WorldSelectionButton::Locked() const { return worldLock->ActiveSelf(); }

void WorldSelectionButton::SetLocked(bool locked) {
  worldLock->SetActive(locked);
  progress->SetActive(!locked);
  button->SetInteractable(!locked);
}

// Takes its arguments by value, because the routine goes on after the caller has returned.
Routine WorldSelectionButton::FadeIn(Handle<Image> image, std::shared_ptr<Sprite> sprite) {
  image->sprite = sprite;
  for (float elapsed = 0; elapsed < fadeSeconds; elapsed += DeltaTime()) {
    image->SetAlpha(elapsed / fadeSeconds);
    co_yield NextFrame{};
  }
  // The loop stops short of full alpha: over 0.5 s with frames of 0.2 s it sets 0, 0.4 and 0.8.
  // With a fade time of 0 it is skipped, and the image shows at once.
  image->SetAlpha(1);
}

ORVANE_TYPE(WorldStarCounter);
void WorldStarCounter::Describe(Type<WorldStarCounter>& type) {
  type.Base<Component>()
      .Inject(&WorldStarCounter::levelSelectionService)
      .Inject(&WorldStarCounter::scoreService)
      .Field("text", &WorldStarCounter::text)
      .Field("setOnStart", &WorldStarCounter::setOnStart);
}

void WorldStarCounter::HandleStarted() {
  if (!setOnStart) return;
  SetWorld(levelSelectionService->SelectedWorld());
  UpdateCounterText();
}

void WorldStarCounter::UpdateCounterText() {
  // Takes the world from the scores and not from worldIndex, which may have changed by the time
  // they arrive.
  const auto count = [this](const WorldScoreQuery& scores) {
    const std::vector<City>& cities = levelSelectionService->GetWorld(scores.world)->cities;
    int earned = 0;
    int possible = 0;
    for (int city = 0; city < std::ssize(cities); ++city) {
      for (int level = 0; level < std::ssize(cities[city].levels); ++level) {
        earned += scores.Get(city, level).value_or(LevelScore{}).stars;
        // Levels without a score count here too, so two cities of ten levels make 60 possible
        // stars.
        possible += kStarsPerLevel;
      }
    }
    text.Set(earned, possible);
  };
  scoreService->GetScoresForWorld(worldIndex)->WithValue({this, count});
}

}  // namespace Orvane::Solitaire
