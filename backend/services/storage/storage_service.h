// The one door to stored data: records in the cloud database, files in the cloud, and files on this device. It also
// keeps every bound persistent object in step with the signed-in user; see persistent_object.h.
//
// Paths lie below the game's namespace: "stores/default". An operation is returned at once and starts when somebody has
// signed in. It fails, and is not retried, when there is no answer, when the backend refuses, when the reply does not
// fit, or when a segment of the path is empty, "." or "..".
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/foundation/async/operations.h"
#include "backend/services/local/local_storage.h"
#include "engine/core/function_ref.h"

namespace Orvane::Backend {

class IStorageService {
 public:
  virtual ~IStorageService() = default;

  virtual const std::string& GameNamespace() const = 0;

  // A missing record reads as T{}; to tell it from an empty one, load a std::optional.
  template <class T>
  IAsyncOperation<T> Load(const std::string& path) {
    const IAsyncOperation<T> operation = ToOperation(LoadJson(path).Then([](const std::string& json) {
      T value{};
      if (json != "null") PopulateFromText(value, json);
      return value;
    }));
    RunWithUser(operation);
    return operation;
  }

  // Replaces what is at the path.
  template <class T>
  IAsyncOperation<> Save(const T& data, const std::string& path) {
    return SaveJson(ToJsonText(data), path);
  }

  // Adds a child, under a key that the database chooses.
  template <class T>
  IAsyncOperation<> Push(const T& data, const std::string& path) {
    return PushJson(ToJsonText(data), path);
  }

  virtual IAsyncOperation<> Delete(const std::string& path) = 0;

  // Later keys sort after earlier ones; those of one millisecond are equal.
  virtual std::shared_ptr<Future<std::string>> GenerateKey(const std::string& path) = 0;

  // Flushes every persistent object; see IPersistentObject::Flush(). Pausing and quitting do so by themselves.
  virtual IPromise<> Flush() = 0;

  // For what must be given once, whatever moment the game dies at: runs `apply`, and keeps what it saves on this
  // device in one write with the award's id, which has to be unique. Returns the account that holds the award, or an
  // empty id when nobody is signed in. An empty id keeps no id: the saves are only written together, so that a crash
  // keeps all of them or none.
  virtual std::string Award(const std::string& id, FunctionRef<void()> apply) = 0;
  // Whether the account holds the award, its saves answered or not, until ForgetAward(); none when that account is not
  // the one signed in. An empty account stands for the one signed in.
  virtual std::optional<bool> HoldsAward(const std::string& account, const std::string& id) const = 0;
  virtual void ForgetAward(const std::string& account, const std::string& id) = 0;

  // Makes three attempts. The file appears only when it has passed both tests; a size of 0 or an empty checksum
  // (SHA-256, lower-case hexadecimal) skips that test.
  virtual IAsyncOperation<> Download(const std::string& urlFragment, const std::filesystem::path& localPath,
                                     std::int64_t expectedSize, const std::string& expectedChecksum) = 0;
  IAsyncOperation<> Download(const std::string& urlFragment, const std::filesystem::path& localPath) {
    return Download(urlFragment, localPath, 0, {});
  }

  // The one storage of that type, loaded on the first request. Only that request's file name counts.
  template <class T>
  Handle<LocalStorage<T>> GetLocalStorage(const std::string& filename = {}) {
    return &static_cast<LocalStorage<T>&>(LocalStorageOf(TypeOf<LocalStorage<T>>(), filename));
  }

 protected:
  virtual IPromise<std::string> LoadJson(const std::string& path) = 0;
  virtual IAsyncOperation<> SaveJson(std::string json, const std::string& path) = 0;
  virtual IAsyncOperation<> PushJson(std::string json, const std::string& path) = 0;
  virtual IAsyncOperation<> RunWithUser(IAsyncOperation<> operation) = 0;
  virtual LocalStorage<>& LocalStorageOf(const TypeInfo& storageType, const std::string& filename) = 0;
};

}  // namespace Orvane::Backend
