/*
 * Asks the server for the quest list and passes reports on. Initialize waits for the player's
 * record and then for a user before Start makes the subscriptions and the first request. Later
 * requests come from a change of configuration or of user, and retrievalPending keeps a change of
 * user from asking while one is under way.
 */
#include "backend/services/quests/quest_service.h"

namespace Orvane::Backend {

ORVANE_TYPE(QuestServiceConfig);
void QuestServiceConfig::Describe(Type<QuestServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("enabled", &QuestServiceConfig::enabled)
      .Field("minimumLevel", &QuestServiceConfig::minimumLevel);
}

ORVANE_TYPE(QuestService);
void QuestService::Describe(Type<QuestService>& type) {
  type.Base<AbstractService>()
      .Implements<IQuestService>()
      .Inject(&QuestService::callFactory)
      .Inject(&QuestService::playerQuestData)
      .Inject(&QuestService::futureUser)
      .Inject(&QuestService::Initialize);
}

IQuestService::Reply<UpdateQuests> QuestService::UpdateQuests(const std::vector<QuestUpdateData>& results) {
  // The namespace is needed, since inside the class the plain name means this method.
  const auto call = callFactory->Create<Backend::UpdateQuests>();
  call->SetResults(results);
  return call->Execute()->Result();
}

void QuestService::Initialize() {
  playerQuestData->WhenConnected({this, [this] { futureUser->WithValue({this, &QuestService::Start}); }});
}

void QuestService::Start() {
  Config().Subscribe({this, &QuestService::RetrieveQuestList});
  playerQuestData->Subscribe({this, [this] { updated(); }});
  RetrieveQuestList();
  futureUser->Subscribe({this, &QuestService::OnNewUser});
}

void QuestService::OnNewUser() {
  const Handle<IUser>& user = futureUser->Value();
  if (!retrievalPending && user && user->IsSignedIn()) RetrieveQuestList();
}

void QuestService::RetrieveQuestList() {
  if (!Enabled()) return;
  // Set before the wait for the record, so that a sign-in during that wait does not ask a second
  // time.
  retrievalPending = true;
  playerQuestData->WhenConnected({this, &QuestService::RequestQuestList});
}

void QuestService::RequestQuestList() {
  const auto request = callFactory->Create<QuestList>()->Execute({this, &QuestService::OnQuestList});
  // Without this a failed request would leave the flag set, and later sign-ins would be ignored.
  request->OnFail({this, [this] { retrievalPending = false; }});
}

void QuestService::OnQuestList() {
  retrievalPending = false;
  newQuestList();
}

}  // namespace Orvane::Backend
