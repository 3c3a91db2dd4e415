// A described value that is kept on this device, as Backend/<name of T>.json.
//
//   settings = storage->GetLocalStorage<SoundSettings>();  // a Handle<LocalStorage<SoundSettings>>, already loaded
//   settings->Value().muted = true;
//   settings->Save();
//
// It can also be bound, with container.Bind<LocalStorage<T>>(); then its owner calls Load(). A file of the same name
// that comes with the program gives the first contents. If T has a method Merge(const T& packaged), that file is also
// merged into the saved copy at every load. Subscribers hear of each Load() and Save().
#pragma once

#include <filesystem>
#include <string>

#include "backend/foundation/utility/observable.h"
#include "backend/services/local/local_directory.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {

template <class T = void>
class LocalStorage;

template <class T = void>
using ILocalStorage = LocalStorage<T>;

template <class T>
concept IMergeable = requires(T& value, T& packaged) {
  value.Merge(packaged);
};

template <>
class LocalStorage<void> : public Object, public Observable<> {
 public:
  static void Describe(Type<LocalStorage>& type);

  // Members that the file does not name keep their values. A damaged file is logged, set aside as *.corrupt and
  // treated as missing.
  void Load();
  // False, with an error in the log, when the file could not be written; it then has its old contents.
  bool Save();

  // Without the extension.
  const std::string& Filename() const { return filename; }
  void SetFilename(std::string name) { filename = std::move(name); }
  std::filesystem::path GetPath() const;

 protected:
  explicit LocalStorage(std::string filename) : filename(std::move(filename)) {}

 private:
  virtual Orvane::Value Held() = 0;
  virtual void Merge(const std::string& json) = 0;

  bool LoadSavedCopy();
  void PopulateFrom(const std::string& json);

  Handle<ILocalDirectory> streamingAssets;
  Handle<ILocalDirectory> persistentData;
  std::string filename;
};

template <class T>
class LocalStorage final : public LocalStorage<void> {
 public:
  LocalStorage() : LocalStorage<void>(NameOf(typeid(T))) {}

  T& Value() { return value; }
  const T& Value() const { return value; }

 private:
  Orvane::Value Held() override { return ValueOf(value); }

  void Merge([[maybe_unused]] const std::string& json) override {
    if constexpr (IMergeable<T>) {
      T packaged{};
      PopulateFromText(packaged, json);
      value.Merge(packaged);
    }
  }

  T value{};
};

}  // namespace Orvane::Backend
