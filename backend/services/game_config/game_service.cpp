#include "backend/services/game_config/game_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/utility/extensions.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

struct FetchGameConfig : AsyncCall<FetchGameConfig> {
  static void Describe(Type<FetchGameConfig>& type) {
    type.Base<AsyncCall>().Field("data", &FetchGameConfig::data).Key("d");
  }
  std::string GetCallURL() const override { return "game/config"; }

  // Each answer sits at its call's path.
  Json data;
};

ORVANE_TYPE(GameService);
void GameService::Describe(Type<GameService>& type) {
  type.Implements<IGameService>().Constructor<UserFuture&>().Inject(&GameService::callFactory);
}

GameService::GameService(UserFuture& futureUser) {
  // Made late, it must not take the next link for a sign-in.
  if (futureUser.HasValue()) userId = futureUser.Value()->ID();
  futureUser.Subscribe({this, &GameService::OnUserChanged});
}

IPromise<std::optional<std::string>> GameService::FindResponse(const std::string& path) {
  if (!response) response = callFactory->Create<FetchGameConfig>()->Send();
  return response.Then([path](const std::shared_ptr<FetchGameConfig>& config) -> std::optional<std::string> {
    if (const Json* answer = Walk(config->data, path)) return answer->dump();
    Log::Info("GameService: Unable to find response for `{}`; sending request to server", path);
    return std::nullopt;
  });
}

void GameService::OnUserChanged(UserFuture& futureUser) {
  const std::string id = futureUser.Value()->ID();
  if (!id.empty() && id == userId) return;
  if (id.empty() || !userId.empty()) {
    userId.clear();
    onUserSignOut();
  }
  if (id.empty()) return;
  userId = id;
  response = {};
  onUserSignIn();
}

}  // namespace Orvane::Backend
