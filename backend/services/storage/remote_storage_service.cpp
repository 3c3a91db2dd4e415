/*
 * Ties the cloud database, the file bucket and on-device storage to whoever is signed in. Saves,
 * deletes and downloads are made into operations at once, but start through WithUser().
 * OnUserChanged() is the hub: it binds the persistent objects on first need, decides whether their
 * unanswered saves carry over, and gives each object a stream below the new user's path. Awards
 * are passed to UnansweredWrites, which does not exist before that first binding. Pausing or
 * quitting flushes the states, and a quit waits while writes are under way.
 */
#include "backend/services/storage/remote_storage_service.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/services/database/web_database_adapter.h"
#include "backend/services/local/local_directory.h"
#include "backend/services/storage/download_file_operation.h"
#include "backend/services/storage/persistent_object_state.h"
#include "backend/services/storage/unanswered_writes.h"
#include "engine/application/application.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

ORVANE_TYPE(RemoteStorageServiceConfig);
void RemoteStorageServiceConfig::Describe(Type<RemoteStorageServiceConfig>& type) {
  type.Base<BackendServiceConfig<>>()
      .Field("gameNamespace", &RemoteStorageServiceConfig::gameNamespace)
      .Field("bucketURL", &RemoteStorageServiceConfig::bucketURL)
      .Field("databaseWriteDelay", &RemoteStorageServiceConfig::databaseWriteDelay);
}

void RemoteStorageServiceConfig::InstallBindings(Container& container) {
  container.Bind<WebDatabaseAdapter>().FromMethod(
      [root = gameNamespace](Container& source) { return source.Create<WebDatabaseAdapter>(root); });
  // The setting is in milliseconds, the queue's delay in seconds: the default 500 becomes 0.5.
  // Dividing by an integer 1000 would give 0.
  container.Bind<DatabaseWriteQueue>().FromMethod(
      [delay = databaseWriteDelay / 1000.0](Container& source) { return source.Create<DatabaseWriteQueue>(delay); });
}

ORVANE_TYPE(RemoteStorageService);
void RemoteStorageService::Describe(Type<RemoteStorageService>& type) {
  type.Base<AbstractCloudService>()
      .Implements<IStorageService>()
      .Constructor<UserFuture&>()
      .Inject(&RemoteStorageService::container)
      .Inject(&RemoteStorageService::operationFactory)
      .Inject(&RemoteStorageService::inspectors)
      .Inject(&RemoteStorageService::databaseAdapter)
      .Inject(&RemoteStorageService::writeQueue)
      .Inject(&RemoteStorageService::persistentData, kPersistentDirectory)
      // Last, since these may use the service while they are made.
      .Inject(&RemoteStorageService::persistentObjects)
      .Inject(&RemoteStorageService::SaveBeforeLeaving);
}

// Subscribes ahead of the persistent objects and all who use them, so that nobody who hears of a new user finds the
// old one's data still connected.
RemoteStorageService::RemoteStorageService(UserFuture& futureUser) {
  futureUser.Subscribe({this, &RemoteStorageService::OnUserChanged});
}

// Defined here because the header only declares the types behind its unique_ptr members, and
// deleting them needs the full definitions.
RemoteStorageService::~RemoteStorageService() = default;

const std::string& RemoteStorageService::GameNamespace() const { return Config().gameNamespace; }

IPromise<std::string> RemoteStorageService::LoadJson(const std::string& path) { return databaseAdapter->Load(path); }

IAsyncOperation<> RemoteStorageService::SaveJson(std::string json, const std::string& path) {
  return RunWithUser(ToOperation(databaseAdapter->Save(std::move(json), path)));
}

IAsyncOperation<> RemoteStorageService::PushJson(std::string json, const std::string& path) {
  return RunWithUser(ToOperation(databaseAdapter->Push(std::move(json), path)));
}

IAsyncOperation<> RemoteStorageService::Delete(const std::string& path) {
  return RunWithUser(ToOperation(databaseAdapter->Delete(path)));
}

// The path plays no part in the key. The callback shares ownership of the future, so a caller may
// drop it before anybody has signed in.
std::shared_ptr<Future<std::string>> RemoteStorageService::GenerateKey(const std::string&) {
  const auto key = std::make_shared<Future<std::string>>();
  WithUser([this, key] { key->SetValue(databaseAdapter->GenerateKey()); });
  return key;
}

IPromise<> RemoteStorageService::Flush() {
  std::vector<IPromise<>> writes;
  for (const auto& state : states) writes.push_back(state->Flush());
  return Promise<>::All(writes);
}

IAsyncOperation<> RemoteStorageService::Download(const std::string& urlFragment, const std::filesystem::path& localPath,
                                                 std::int64_t expectedSize, const std::string& expectedChecksum) {
  return RunWithUser(operationFactory->Create<DownloadFileOperation>(Config().bucketURL + '/' + urlFragment, localPath,
                                                                     expectedSize, expectedChecksum));
}

IAsyncOperation<> RemoteStorageService::RunWithUser(IAsyncOperation<> operation) {
  WithUser([this, operation] { operationFactory->Run(operation); });
  return operation;
}

// The reference is to the map's own slot, so the first request for a type fills it and later ones
// find it. The file name has to be set before Load(), which is why a name given later has no
// effect.
LocalStorage<>& RemoteStorageService::LocalStorageOf(const TypeInfo& storageType, const std::string& filename) {
  std::shared_ptr<LocalStorage<>>& storage = localStorage[&storageType];
  if (!storage) {
    storage = storageType.Create<LocalStorage<>>();
    container->Inject(*storage);
    if (!filename.empty()) storage->SetFilename(filename);
    storage->Load();
  }
  return *storage;
}

// Before the first binding there is no account to keep the award for, so the changes are applied
// and the empty id says that nobody holds it.
std::string RemoteStorageService::Award(const std::string& id, FunctionRef<void()> apply) {
  if (!unanswered) {
    apply();
    return {};
  }
  return unanswered->Award(id, apply);
}

std::optional<bool> RemoteStorageService::HoldsAward(const std::string& account, const std::string& id) const {
  if (!unanswered) return std::nullopt;
  return unanswered->HoldsAward(account, id);
}

void RemoteStorageService::ForgetAward(const std::string& account, const std::string& id) {
  if (unanswered) unanswered->ForgetAward(account, id);
}

void RemoteStorageService::Initialize() {
  // The user may have been known before this service was ready. Filled states show that
  // OnUserChanged() has already run, and a second run would reconnect every stream for nothing.
  if (FutureUser().HasValue() && states.empty()) OnUserChanged();
}

void RemoteStorageService::SaveBeforeLeaving(World& world, IEngineEventNotifier& notifier) {
  const auto onPause = [this](bool paused) {
    if (paused) Flush();
  };
  const auto onQuit = [this] {
    // Others hear of the quit after this service, and may still save.
    writeQueue->SetWriteDelay(0);
    Flush();
  };
  // Asked repeatedly while the game wants to quit. IsWriting() turns false after a failed attempt,
  // so a device without a connection is not kept from quitting by saves that cannot leave.
  const auto isWriting = [this, web = container->Resolve<IWebService>()] {
    return !web->IsIdle() || std::ranges::any_of(states, &PersistentObjectState::IsWriting);
  };
  notifier.applicationPause += {this, onPause};
  notifier.applicationQuit += {this, onQuit};
  world.Get<Application>().DelayQuitWhile({this, isWriting});
}

void RemoteStorageService::BindPersistentObjects() {
  // Made before the states, which each hold on to it. It is also declared ahead of them in the
  // class, so it is destroyed after them.
  unanswered = std::make_unique<UnansweredWrites>(*persistentData);
  for (const Handle<IPersistentObject>& object : persistentObjects) {
    states.push_back(std::make_unique<PersistentObjectState>(*object, *inspectors, *writeQueue, *unanswered));
  }
}

void RemoteStorageService::OnUserChanged() {
  if (states.empty()) BindPersistentObjects();
  const std::string userId = FutureUser().Value()->ID();
  // Compares with the previous id while storing the new one: "a" then "a" is the same account, but
  // "a", then a sign-out, then "a" is not, so the saves come back from the file through Restore().
  const bool sameAccount = std::exchange(boundUserId, userId) == userId;
  Json leftUnanswered;
  if (sameAccount) {
    Flush();
  } else {
    // What is dropped here stays in the old account's file.
    leftUnanswered = unanswered->Bind(userId);
    // Has to follow Bind(): from there on Keep() works for the new account, so nothing that the
    // states report while dropping can alter the old account's file. leftUnanswered is a copy and
    // stays as it was read.
    for (const auto& state : states) state->DropWrites();
  }

  databaseAdapter->Disconnect();
  if (userId.empty()) return;
  for (const auto& state : states) {
    const std::string name = state->Target().StoredTypeName();
    state->SetStream(databaseAdapter->GetStream(fmt::format("users/{0}/{1}", userId, name)));
    // The stored type name is both the last segment of the path and the key of the kept changes;
    // null stands for none. For the same account leftUnanswered is itself null, on which value()
    // would throw, so it is not touched.
    if (!sameAccount) state->Restore(leftUnanswered.value(name, Json()));
  }
}

}  // namespace Orvane::Backend
