// Serves calls from the answers that the backend has prepared for the player, and tells of changes of account.
//
// The answers are fetched once per sign-in, by the first Get(). If that fails, so does every Get() until the next
// sign-in.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/services/authentication/user.h"
#include "backend/services/functions/async_call.h"

namespace Orvane::Backend {

class IGameService {
 public:
  virtual ~IGameService() = default;

  // A filled call of that class: from its prepared answer if there is one, else from the backend.
  template <class T>
  IPromise<std::shared_ptr<T>> Get() {
    const std::shared_ptr<T> call = callFactory->Create<T>();
    return FindResponse(call->GetCallURL()).Then([call](const std::optional<std::string>& json) {
      if (!json) return call->Send();
      PopulateFromText(*call, *json);
      return Promise<std::shared_ptr<T>>::Resolved(call);
    });
  }

  // Going from one account to another raises both; linking raises neither.
  Event<> onUserSignOut;
  Event<> onUserSignIn;

 protected:
  Handle<AsyncCallFactory> callFactory;

 private:
  virtual IPromise<std::optional<std::string>> FindResponse(const std::string& path) = 0;
};

struct FetchGameConfig;

class GameService final : public Object, public IGameService {
 public:
  static void Describe(Type<GameService>& type);

  explicit GameService(UserFuture& futureUser);

 private:
  IPromise<std::optional<std::string>> FindResponse(const std::string& path) override;
  void OnUserChanged(UserFuture& futureUser);

  std::string userId;
  IPromise<std::shared_ptr<FetchGameConfig>> response;
};

}  // namespace Orvane::Backend
