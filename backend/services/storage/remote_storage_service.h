// Storage over the backend. Every set of the user future with a signed-in user reloads all persistent objects; their
// unanswered saves survive that only if it is the same account. After a sign-out they keep their values, but no longer
// save. Unanswered saves are also kept on this device, and sent at the account's next sign-in, in this run or a later
// one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/cloud/abstract_cloud_service.h"
#include "backend/services/storage/storage_service.h"

namespace Orvane {
class World;
}

namespace Orvane::Backend {

class DatabaseWriteQueue;
class IEngineEventNotifier;
class ILocalDirectory;
class IPersistentObject;
class PersistentObjectState;
class RemoteStorageServiceConfig;
class TypeInspectorFactory;
class UnansweredWrites;
class WebDatabaseAdapter;

class RemoteStorageService final : public AbstractCloudService<RemoteStorageServiceConfig>, public IStorageService {
 public:
  static void Describe(Type<RemoteStorageService>& type);

  explicit RemoteStorageService(UserFuture& futureUser);
  ~RemoteStorageService() override;

  const std::string& GameNamespace() const override;
  IAsyncOperation<> Delete(const std::string& path) override;
  std::shared_ptr<Future<std::string>> GenerateKey(const std::string& path) override;
  IPromise<> Flush() override;
  std::string Award(const std::string& id, FunctionRef<void()> apply) override;
  std::optional<bool> HoldsAward(const std::string& account, const std::string& id) const override;
  void ForgetAward(const std::string& account, const std::string& id) override;

  using IStorageService::Download;
  IAsyncOperation<> Download(const std::string& urlFragment, const std::filesystem::path& localPath,
                             std::int64_t expectedSize, const std::string& expectedChecksum) override;

 private:
  IPromise<std::string> LoadJson(const std::string& path) override;
  IAsyncOperation<> SaveJson(std::string json, const std::string& path) override;
  IAsyncOperation<> PushJson(std::string json, const std::string& path) override;
  IAsyncOperation<> RunWithUser(IAsyncOperation<> operation) override;
  LocalStorage<>& LocalStorageOf(const TypeInfo& storageType, const std::string& filename) override;

  void Initialize() override;
  void SaveBeforeLeaving(World& world, IEngineEventNotifier& notifier);
  void BindPersistentObjects();
  void OnUserChanged();

  Handle<Container> container;
  Handle<AsyncOperationFactory> operationFactory;
  Handle<TypeInspectorFactory> inspectors;
  Handle<WebDatabaseAdapter> databaseAdapter;
  Handle<DatabaseWriteQueue> writeQueue;
  Handle<ILocalDirectory> persistentData;
  std::vector<Handle<IPersistentObject>> persistentObjects;

  std::unique_ptr<UnansweredWrites> unanswered;
  // Empty until the first user is known.
  std::vector<std::unique_ptr<PersistentObjectState>> states;
  // Empty while nobody is signed in.
  std::string boundUserId;
  std::map<const TypeInfo*, std::shared_ptr<LocalStorage<>>> localStorage;
};

class RemoteStorageServiceConfig final : public BackendServiceConfig<RemoteStorageService> {
 public:
  static void Describe(Type<RemoteStorageServiceConfig>& type);

  void InstallBindings(Container& container) override;

  // The root of the game's data, and the first segment of its functions' names.
  std::string gameNamespace;
  // Without a slash at the end.
  std::string bucketURL;
  // In milliseconds.
  int databaseWriteDelay = 500;
};

}  // namespace Orvane::Backend
