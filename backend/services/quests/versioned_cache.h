// Records from the database that are kept on the device until another version is asked for. The file is named after
// the subclass, which says how a record is fetched; each pair of DataType and KeyType can have one subclass.
#pragma once

#include <map>

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/storage/storage_service.h"

namespace Orvane::Backend {

struct VersionedData {
  static void Describe(Type<VersionedData>& type) { type.Field("version", &VersionedData::version).Key("v"); }

  int version = 0;
};

struct QuestIdentifier {
  static void Describe(Type<QuestIdentifier>& type) {
    type.Field("id", &QuestIdentifier::id).Key("i");
    type.Field("version", &QuestIdentifier::version).Key("v");
  }

  int id = 0;
  int version = 0;
};

template <std::derived_from<VersionedData> DataType, class KeyType>
class VersionedCache : public Object {
 public:
  using RecordMap = std::map<KeyType, DataType>;

  static void Describe(Type<VersionedCache>& type) {
    type.Inject(&VersionedCache::storage).Inject(&VersionedCache::operationFactory).Inject(&VersionedCache::Initialize);
  }

  const RecordMap& Records() const { return cache->Value(); }

  // Whichever version is kept.
  IAsyncOperation<DataType> Fetch(const KeyType& key) {
    if (Records().contains(key)) {
      return operationFactory->template CreateAndRun<NullOperation<DataType>>()->SetValue(Records().at(key));
    }
    const IAsyncOperation<DataType> fetch = FetchFromDatabase(key);
    fetch->OnSuccess({this, [this, key, result = fetch->Result()] { Keep(key, result->Value()); }});
    return fetch;
  }

  IAsyncOperation<DataType> Fetch(const KeyType& key, int version) {
    if (Records().contains(key) && Records().at(key).version != version) cache->Value().erase(key);
    return Fetch(key);
  }

 protected:
  virtual IAsyncOperation<DataType> FetchFromDatabase(const KeyType& key) = 0;
  IStorageService& Storage() const { return *storage; }

 private:
  void Initialize() { cache = storage->template GetLocalStorage<RecordMap>(NameOf(typeid(*this))); }

  void Keep(const KeyType& key, const DataType& record) {
    cache->Value()[key] = record;
    cache->Save();
  }

  Handle<IStorageService> storage;
  Handle<AsyncOperationFactory> operationFactory;
  Handle<LocalStorage<RecordMap>> cache;
};

}  // namespace Orvane::Backend
