#include "game/shell/shell_bindings.h"

#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"
#include "game/shell/advertising/rewarded_video_claims.h"
#include "game/shell/analytics/social_app_event_tracker.h"
#include "game/shell/feedback/rate_us_data.h"
#include "game/shell/player/local_persistent_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/unpaid_winnings.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"
#include "game/shell/scores/score_gateway.h"
#include "game/shell/scores/score_service.h"
#include "game/shell/social/social_game_service.h"
#include "game/shell/startup/version_check.h"

namespace Orvane::Solitaire {

void InstallShell(Container& container, const std::shared_ptr<PlayerData>& playerData) {
  container.Bind<ISceneService>().To<SceneService>();
  // Eager, to settle an entry fee that the last run left unanswered.
  container.Bind<ILevelSelectionService>().To<LevelSelectionService>().Eager();
  container.Bind<SocialGameService>();
  container.Bind<IPlayerService>().To<LocalPlayerService>();
  container.Bind<IScoreGateway>().To<StorageScoreGateway>().For<IScoreService>();
  container.Bind<IScoreService>().To<ScoreService>().Eager();
  // Eager, to pay the winnings that the last run left unpaid.
  container.Bind<UnpaidWinnings>().Eager();
  // Eager, to give the rewards of the claims that the last run left unanswered.
  container.Bind<RewardClaims>().Eager();
  // Eager, so that a video's claim that the last run left is asked again.
  container.Bind<Advertising::RewardedVideoClaims>().Eager();
  container.Bind<SocialAppEventTracker>().Eager();

  container.BindAll<PlayerData>().FromMethod([playerData](Container& source) {
    source.Inject(*playerData);
    return playerData;
  });
  container.BindAll<InventoryData>();
  container.BindAll<FlagData>();
  container.BindAll<RewardedAdsData>();
  container.BindAll<RateUsData>();
  container.BindAll<MinigameData>();
  container.BindInstance(CreateAsset<AppVersionConfig>());
  BindLocalStorage<LocalPersistentData>(container);
  container.BindAll<UnlockableData>().Eager();
}

}  // namespace Orvane::Solitaire
