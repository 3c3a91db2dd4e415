// Keeps the player's list of quests filled, reports progress and claims quests. Their state arrives through
// PlayerQuestData. While quests are enabled the list is asked for at the start, at each sign-in and whenever the
// configuration changes; a request that fails is not repeated before then.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/authentication/user.h"
#include "backend/services/quests/quest_calls.h"

namespace Orvane::Backend {

class QuestService;

class IQuestService {
 public:
  // Stays without a value when the call fails.
  template <class Call>
  using Reply = std::shared_ptr<Future<std::shared_ptr<Call>>>;

  virtual ~IQuestService() = default;

  virtual bool Enabled() const = 0;
  virtual int MinimumLevel() const = 0;
  virtual std::vector<Objective> GetAllActiveObjectives() const = 0;

  virtual Reply<Backend::UpdateQuests> UpdateQuests(const std::vector<QuestUpdateData>& results) = 0;

  // PlayerQuestData has changed.
  Event<> updated;
  // The server has answered a request for the list.
  Event<> newQuestList;
};

class QuestServiceConfig final : public RemoteBackendServiceConfig<QuestServiceConfig, QuestService> {
 public:
  static void Describe(Type<QuestServiceConfig>& type);

  void InstallBindings(Container& container) override { container.BindAll<PlayerQuestData>(); }

  bool enabled = false;
  int minimumLevel = 0;
};

class QuestService final : public AbstractService<QuestServiceConfig>, public IQuestService {
 public:
  static void Describe(Type<QuestService>& type);

  bool Enabled() const override { return Config().enabled; }
  int MinimumLevel() const override { return Config().minimumLevel; }
  std::vector<Objective> GetAllActiveObjectives() const override { return playerQuestData->GetObjectives(); }

  Reply<Backend::UpdateQuests> UpdateQuests(const std::vector<QuestUpdateData>& results) override;

 private:
  void Initialize();
  void Start();
  void OnNewUser();
  void RetrieveQuestList();
  void RequestQuestList();
  void OnQuestList();

  Handle<AsyncCallFactory> callFactory;
  Handle<PlayerQuestData> playerQuestData;
  Handle<UserFuture> futureUser;
  bool retrievalPending = false;
};

}  // namespace Orvane::Backend
