/*
 * Turns a won match into stars, a list of coin lines and a total that is owed to the player. The
 * end of the match runs Initialize, which hands Decide to the unpaid winnings; the lines come from
 * AddLines and, for a multiplier item, from DefaultGetLevelRewardMultiplier. These steps share
 * resultsContainer->totalReward, which is first zero, then the plain sum and at last the
 * multiplied total, so their order matters.
 */
#include "game/ui/results/post_level_results_container_initializer.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/core/format.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/instantiate.h"
#include "game/model/events/match_events.h"
#include "game/shell/config/level_reward_config.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/unpaid_winnings.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scores/score_service.h"
#include "game/ui/results/post_level_results_container.h"

namespace Orvane::Solitaire {
namespace {

using Initializer = PostLevelResultsContainerInitializer;

constexpr Backend::JoinPoint<int> kGetLevelRewardMultiplier("GetLevelRewardMultiplier");

}  // namespace

void Initializer::Multiplier::Describe(Type<Multiplier>& type) {
  type.Field("inventoryItemType", &Multiplier::inventoryItemType).Field("scalar", &Multiplier::scalar);
}

void Initializer::Icons::Describe(Type<Icons>& type) {
  type.Field("completion", &Icons::completion)
      .Field("streaks", &Icons::streaks)
      .Field("stockpile", &Icons::stockpile)
      .Field("time", &Icons::time)
      .Field("multiplier", &Icons::multiplier);
}

ORVANE_TYPE(PostLevelResultsContainerInitializer);
void Initializer::Describe(Type<Initializer>& type) {
  type.Base<OVBehaviour>()
      .Attach(kGetLevelRewardMultiplier.Declaration())
      .Inject(&Initializer::levelSelectionService)
      .Inject(&Initializer::playerService)
      .Inject(&Initializer::uiConfig)
      .Inject(&Initializer::scoreService)
      .Inject(&Initializer::aspects)
      .Inject(&Initializer::unpaidWinnings)
      .Inject(&Initializer::container)
      .Field("resultsContainer", &Initializer::resultsContainer)
      .Field("itemTemplate", &Initializer::itemTemplate)
      .Field("totalTemplate", &Initializer::totalTemplate)
      .Field("icons", &Initializer::icons)
      .Field("rewards", &Initializer::rewards)
      .Field("multiplierFormat", &Initializer::multiplierFormat)
      .Field("multipliers", &Initializer::multipliers);
}

void Initializer::HandleCreated() {
  eventService->AddListener<MatchEndEvent>(this, &Initializer::Initialize);
  isRepeatLevel = playerService->IsRepeatLevel();
  entryFee = levelSelectionService->GetEntryFee();
}

// Pays a win whose results were never switched on. After a loss the total is zero, so nothing is
// paid.
void Initializer::HandleApplicationQuit() { resultsContainer->PayIfUnshown(); }

void Initializer::Initialize(const MatchEndEvent& event) {
  // Cleared before the check for failure, so that a lost match leaves nothing for PayIfUnshown to
  // pay.
  resultsContainer->totalReward = 0;
  if (event.failed) return;
  // Kept with the stars and the multiplier that it uses, so that a crash before the results loses none of it.
  unpaidWinnings->Owe([&] { return Decide(event); });
}

int Initializer::Decide(const MatchEndEvent& event) {
  const LevelWin win{.entryFee = entryFee,
                     .streakLevel = uiConfig->GetStreakLevel(event.maxStreak),
                     .stockpileCardCount = event.stockpileCount,
                     .secondsLeft = event.secondsLeft,
                     .repeat = isRepeatLevel};
  // The selection may have moved on to the next level by now.
  const Progression played = playerService->GetPlayerData().LastPlayed();
  scoreService->SetScore(played.world, played.city, played.level, {win.Stars()});

  const int sum = AddLines(win);
  // Stored before the multiplier is worked out, because DefaultGetLevelRewardMultiplier reads it
  // to find the amount of its own line.
  resultsContainer->totalReward = sum;
  const int total =
      sum * kGetLevelRewardMultiplier.Execute(aspects, [this] { return DefaultGetLevelRewardMultiplier(); });
  resultsContainer->totalReward = total;
  // The item that is next in line may be a larger one than that which was used.
  AddItem(*totalTemplate, "Total Win").CountUp(std::min(sum * GetLevelRewardMultiplierValue(), total), total);
  return total;
}

// The sum comes from the winnings and not from the lines, so leaving out a line here doesn't
// change what is paid.
int Initializer::AddLines(const LevelWin& win) {
  const LevelWinnings winnings = rewards->WinningsFor(win);
  if (!win.repeat) AddLine("Completion", icons.completion, winnings.completion);
  AddLine("Streaks", icons.streaks, winnings.streak);
  AddLine("Stockpile", icons.stockpile, winnings.stockpile);
  if (win.secondsLeft > 0) AddLine("Time", icons.time, winnings.time);
  return winnings.Total();
}

void Initializer::AddLine(std::string label, const std::shared_ptr<Sprite>& icon, int amount) {
  PostLevelResultsItemContainer& line = AddItem(*itemTemplate, std::move(label));
  line.SetIconSprite(icon);
  line.SetReward(amount);
}

// Puts the new item under the results container. An item's sibling index sets how long it waits
// before it appears, so the order of these calls is also the order of the reveal.
PostLevelResultsItemContainer& Initializer::AddItem(const PostLevelResultsItemContainer& source, std::string label) {
  PostLevelResultsItemContainer& item = Instantiate(*container, source, resultsContainer->Owner());
  item.SetLabelText(std::move(label));
  return item;
}

// The order of the list decides which item wins when the player holds several. The pointer leads
// into multipliers, so it stays valid while that list is unchanged, even after the item has been
// consumed.
const Initializer::Multiplier* Initializer::HeldMultiplier() const {
  const auto held = std::ranges::find_if(
      multipliers, [this](const Multiplier& item) { return playerService->CanAfford(item.inventoryItemType); });
  return held == multipliers.end() ? nullptr : &*held;
}

// Has side effects, a line and a used item, so it must run once for each win. The line shows only
// what the factor adds: with a sum of 500 and a factor of 3 it is 500 * 2 = 1000, and the lines
// then add up to the total of 1500.
int Initializer::DefaultGetLevelRewardMultiplier() {
  const Multiplier* held = HeldMultiplier();
  if (!held) return 1;
  InventoryData& inventory = playerService->GetInventoryData();
  AddLine(Format(multiplierFormat, held->scalar, inventory.GetItemQuantity(held->inventoryItemType)), icons.multiplier,
          resultsContainer->totalReward * (held->scalar - 1));
  // Consumed only after the line's text is made, so that the text gives the quantity from before
  // the win.
  inventory.ConsumeItem(held->inventoryItemType);
  return held->scalar;
}

// Changes nothing, unlike the default above. Decide calls it after an item may have been consumed,
// so it goes by what is still held. With a sum of 500 and a total of 1000, holding nothing more
// makes the total line start at 500 and count on to 1000.
int Initializer::GetLevelRewardMultiplierValue() const {
  const Multiplier* held = HeldMultiplier();
  return held ? held->scalar : 1;
}

}  // namespace Orvane::Solitaire
