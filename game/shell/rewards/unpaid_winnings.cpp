/*
 * Holds a won level's coins in the player's record between Owe, which adds them, and Pay, which
 * clears them and raises the reward event. When a user's record connects, coins left there are
 * paid at once, unless a win in this run still awaits its results.
 */
#include "game/shell/rewards/unpaid_winnings.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/log.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(UnpaidWinnings);
void UnpaidWinnings::Describe(Type<UnpaidWinnings>& type) {
  type.Inject(&UnpaidWinnings::player)
      .Inject(&UnpaidWinnings::storage)
      .Inject(&UnpaidWinnings::eventService)
      .Inject(&UnpaidWinnings::futureUser)
      .Inject(&UnpaidWinnings::Initialize);
}

UnpaidWinnings::UnpaidWinnings() : account(std::make_unique<Object>()) {}

UnpaidWinnings::~UnpaidWinnings() = default;

void UnpaidWinnings::Initialize() {
  futureUser->Subscribe({this, &UnpaidWinnings::OnUserChanged});
  if (futureUser->HasValue()) OnUserChanged();
}

void UnpaidWinnings::OnUserChanged() {
  // Drops the last user's pending callback.
  account = std::make_unique<Object>();
  player->WhenConnected({account.get(), [this] {
                           if (resultsWaiting || player->UnpaidWinnings() <= 0) return;
                           Log::Info("Paying the {} coins of a level that was won before the game ended",
                                     player->UnpaidWinnings());
                           Pay();
                         }});
}

void UnpaidWinnings::Owe(FunctionRef<int()> decide) {
  // Set before the coins are stored, so a connection made meanwhile leaves them to the results.
  resultsWaiting = true;
  int coins = 0;
  storage->Award({}, [&] {
    coins = decide();
    // Adds to what is still owed: 30 unpaid and a win of 50 make 80.
    if (coins > 0) player->SetUnpaidWinnings(player->UnpaidWinnings() + coins);
  });
  Log::Info("The won level is worth {} coins", coins);
}

void UnpaidWinnings::Pay() {
  resultsWaiting = false;
  // Read before the record is cleared, as the event needs the amount.
  const int unpaid = player->UnpaidWinnings();
  if (unpaid <= 0) return;
  storage->Award({}, [&] {
    player->SetUnpaidWinnings(0);
    eventService->Raise(Backend::GiveRewardEvent({kCoins, unpaid}, RewardSource::Level));
  });
}

}  // namespace Orvane::Solitaire
