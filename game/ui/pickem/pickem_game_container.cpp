/*
 * Builds a board of items and reveals a reward on each pick. The popup calls Initialize and then
 * AddGenericItems; from there a press runs Select, which asks OnPickItem, which takes the next
 * reward and writes it back into the item. The blocker or the last reward leads to
 * ShowRemainingPrizes, and after a delay to the close button, whose press runs the handler from
 * Initialize.
 */
#include "game/ui/pickem/pickem_game_container.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"

namespace Orvane::Solitaire {

namespace {
constexpr const char* kBlocker = "blocker";
}

ORVANE_TYPE(PickemGameContainer);
void PickemGameContainer::Describe(Type<PickemGameContainer>& type) {
  type.Base<Component>()
      .Inject(&PickemGameContainer::container)
      .Inject(&PickemGameContainer::random)
      .Field("itemContainers", &PickemGameContainer::itemContainers)
      .Field("closeButton", &PickemGameContainer::closeButton)
      .Field("closeButtonDelay", &PickemGameContainer::closeButtonDelay)
      .Method("Close", &PickemGameContainer::Close);
}

void PickemGameContainer::Initialize(Callback<> onClose) {
  closeHandler = std::move(onClose);
  itemContainerIndex = 0;
}

void PickemGameContainer::AddGenericItems(const std::vector<Backend::Reward>& rewards,
                                          const std::vector<Handle<PickemGameItem>>& templates) {
  remainingRewards = rewards;
  if (templates.empty() || itemContainers.empty()) return;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // The look is drawn at random and tells nothing of the reward: an item has none until it is
    // picked or the game ends.
    const PickemGameItem& source =
        *templates[static_cast<std::size_t>(random->Next(static_cast<int>(templates.size())))];
    PickemGameItem& item = Instantiate(*container, source, itemContainers[itemContainerIndex]);
    item.Initialize([this](PickemGameItem& picked) { return OnPickItem(picked); });
    remainingItems.emplace_back(&item);
    // Slots are reused in turn: five items in three slots go to 0, 1, 2, 0, 1.
    itemContainerIndex = (itemContainerIndex + 1) % itemContainers.size();
  }
}

void PickemGameContainer::Close() {
  // Taken first, so that a second press finds nothing to do.
  const Callback<> then = std::exchange(closeHandler, {});
  if (closeButton) closeButton->SetActive(false);
  then();
}

bool PickemGameContainer::OnPickItem(PickemGameItem& item) {
  if (blockerFound || remainingRewards.empty()) return false;
  // The picked item leaves the list before the rest are revealed, or ShowRemainingPrizes would
  // give it a second reward.
  std::erase_if(remainingItems, [&item](const Handle<PickemGameItem>& each) { return each.Get() == &item; });
  // A copy, because the erase below destroys the element.
  const Backend::Reward reward = remainingRewards.front();
  remainingRewards.erase(remainingRewards.begin());
  blockerFound = reward.name == kBlocker;
  item.SetReward(reward);
  // A board without a blocker ends with its last pick, so the player can still leave.
  if (blockerFound || remainingRewards.empty()) ShowRemainingPrizes();
  return true;
}

void PickemGameContainer::ShowRemainingPrizes() {
  // Also set when the board ran out without a blocker, so that OnPickItem refuses from here on in
  // either case.
  blockerFound = true;
  // The leftover rewards were never tied to items, so they are spread over them at random.
  random->Shuffle(remainingRewards);
  for (const Handle<PickemGameItem>& item : remainingItems) {
    if (remainingRewards.empty()) break;
    // An item that is gone is skipped, but its reward is still used up, which keeps the two lists
    // in step.
    if (item) item->ShowUnpickedReward(remainingRewards.front());
    remainingRewards.erase(remainingRewards.begin());
  }
  remainingItems.clear();
  StartRoutine(ShowCloseButton());
}

Routine PickemGameContainer::ShowCloseButton() {
  co_yield WaitForSeconds{closeButtonDelay};
  if (closeButton) closeButton->SetActive(true);
}

ORVANE_TYPE(PickemGameItem);
void PickemGameItem::Describe(Type<PickemGameItem>& type) {
  type.Base<Component>()
      .Field("animator", &PickemGameItem::animator)
      .Field("rewardText", &PickemGameItem::rewardText)
      .Field("pickButton", &PickemGameItem::pickButton)
      .Field("onShow", &PickemGameItem::onShow)
      .Field("onPick", &PickemGameItem::onPick)
      .Method("Select", &PickemGameItem::Select);
}

// The parameter hides the call list of the same name in here; Select runs both, the board's
// function first.
void PickemGameItem::Initialize(std::function<bool(PickemGameItem&)> onPick) { pickAction = std::move(onPick); }

void PickemGameItem::Select() {
  // A refused pick changes nothing on the item, and its button stays.
  if (!pickAction || !pickAction(*this)) return;
  if (pickButton) pickButton->Owner().SetActive(false);
  if (animator) animator->SetTrigger("select");
  onPick();
  Show();
}

void PickemGameItem::SetReward(const Backend::Reward& reward) {
  // The reward's name doubles as the trigger's name, so the animator needs a trigger for each
  // reward a board can hold, "blocker" included.
  if (animator) animator->SetTrigger(reward.name);
  if (rewardText.target && reward.name != kBlocker) rewardText.Set(reward.quantity);
}

// Goes round pickAction and onPick, as this is no pick: only the reward and the onShow calls are
// shared with Select.
void PickemGameItem::ShowUnpickedReward(const Backend::Reward& reward) {
  if (pickButton) pickButton->Owner().SetActive(false);
  if (animator) animator->SetTrigger("gameOver");
  SetReward(reward);
  Show();
}

void PickemGameItem::Show() { onShow(); }

}  // namespace Orvane::Solitaire
