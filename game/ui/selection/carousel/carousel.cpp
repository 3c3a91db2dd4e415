/*
 * Keeps a row of drones lined up around currentIndex, the element in the centre. At the start and
 * at each scroll the index is set first, then SetDroneTargets gives each drone the home point for
 * its distance from the centre, and ShowSelection brings the caption and buttons into line. A
 * scroll also blocks input, and the drones' flight callbacks decide when to release it.
 */
#include "game/ui/selection/carousel/carousel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/shell/player/player_service.h"
#include "game/ui/selection/carousel/world_selection_button.h"
#include "game/ui/selection/carousel/world_selection_manager.h"
#include "game/widgets/transport/drone.h"

namespace Orvane::Solitaire {

void Carousel::HomePoint::Describe(Type<HomePoint>& type) {
  type.Field("index", &HomePoint::index).Field("point", &HomePoint::point);
}

ORVANE_TYPE(Carousel);
void Carousel::Describe(Type<Carousel>& type) {
  type.Base<Component>()
      .Inject(&Carousel::blockade)
      .Inject(&Carousel::playerService)
      .Field("worldSelectManager", &Carousel::worldSelectManager)
      .Field("carouselAnimator", &Carousel::carouselAnimator)
      .Field("droneContainer", &Carousel::droneContainer)
      .Field("selectionText", &Carousel::selectionText)
      .Field("homePoints", &Carousel::homePoints)
      .Field("scrollLeftButton", &Carousel::scrollLeftButton)
      .Field("scrollRightButton", &Carousel::scrollRightButton)
      .Field("enterButton", &Carousel::enterButton)
      .Method("ScrollLeft", &Carousel::ScrollLeft)
      .Method("ScrollRight", &Carousel::ScrollRight)
      .Method("Enter", &Carousel::Enter);
}

void Carousel::CheckContent() const {
  if (homePoints.empty()) throw std::invalid_argument("homePoints is empty");
}

// The order counts: the search for the last world looks through the drones, and their targets
// depend on the index that it finds.
void Carousel::HandleStarted() {
  drones = worldSelectManager->CreateDrones(*droneContainer);
  for (const auto& drone : drones) {
    drone->SetAnimator(carouselAnimator);
    drone->SetStartFlightCallback({this, &Carousel::BlockInput});
    drone->SetEndFlightCallback({this, &Carousel::UnblockInput});
  }
  SetCurrentWorldIndex();
  SetDroneTargets(true);
  ShowSelection();
}

// Dragging to the right brings in the element on the left. A drag that ends with no sideways
// movement does nothing.
void Carousel::OnEndDrag(const PointerEvent& event) {
  if (event.delta.x > 0) ScrollLeft();
  if (event.delta.x < 0) ScrollRight();
}

// Calls the click list directly, so the lock has to be tested here.
void Carousel::Enter() {
  const auto centre = ButtonAt(currentIndex);
  if (centre && !centre->Locked()) centre->OnClick()();
}

void Carousel::DoScroll(int targetIndex) {
  if (targetIndex < 0 || targetIndex >= std::ssize(drones) || blockade->IsBlocked(BlockadeType::Input)) return;
  currentIndex = targetIndex;
  SetDroneTargets(false);
  ShowSelection();
  // Only now, because setting off has just ended any earlier flights, and those must not count.
  callbackCount = droneBlockCount = 0;
  blockadeToken = blockade->Block(this, BlockadeType::Input);
}

// Compares arrivals with starts since the last reset: if five flights have started, the fifth
// arrival releases the input. The exchange leaves an empty token behind.
void Carousel::UnblockInput() {
  if (++callbackCount == droneBlockCount) std::exchange(blockadeToken, {}).Unblock();
}

// Without a match the index stays as it was, which at the start is 0, the first element.
void Carousel::SetCurrentWorldIndex() {
  const int lastWorld = playerService->GetPlayerData().LastPlayed().world;
  for (int i = 0; i < std::ssize(drones); ++i) {
    if (const auto button = ButtonAt(i); button && button->worldIndex == lastWorld) {
      currentIndex = i;
      return;
    }
  }
}

void Carousel::SetDroneTargets(bool setPositionImmediately) {
  for (int i = 0; i < std::ssize(drones); ++i) {
    const HomePoint& home = HomePointAt(i - currentIndex);
    // Uses the home point's index and not the distance. With points from -1 to 1, an element three
    // places to the right waits at point 1 with the trigger "1".
    const std::string trigger = std::to_string(home.index);
    if (setPositionImmediately) {
      drones[i]->SetPosition(*home.point, trigger);
    } else {
      drones[i]->StartFlight(*home.point, trigger, false);
    }
  }
}

void Carousel::ShowSelection() {
  const auto centre = ButtonAt(currentIndex);
  selectionText->SetText(centre ? centre->text : "Coming Soon!");
  enterButton->SetInteractable(centre && !centre->Locked());
  scrollLeftButton->SetActive(currentIndex > 0);
  scrollRightButton->SetActive(currentIndex + 1 < std::ssize(drones));
}

// A distance without a point of its own goes to an end of the list, by its sign. This relies on
// the points being sorted and, as CheckContent demands, not empty.
const Carousel::HomePoint& Carousel::HomePointAt(int distance) const {
  const auto own = std::ranges::find(homePoints, distance, &HomePoint::index);
  if (own != homePoints.end()) return *own;
  return distance < 0 ? homePoints.front() : homePoints.back();
}

Handle<WorldSelectionButton> Carousel::ButtonAt(int index) const {
  // Covers an empty row, where currentIndex is still 0.
  if (index >= std::ssize(drones)) return {};
  return drones[index]->Container().GetComponentInChildren<WorldSelectionButton>();
}

}  // namespace Orvane::Solitaire
