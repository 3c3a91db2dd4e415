// Player data that is kept in step with users/<ID>/<class name> in the cloud database:
//
//   class FlagData : public AbstractPersistentObject<FlagData> {
//    public:
//     static void Describe(Type<FlagData>& type) {
//       type.Base<AbstractPersistentObject>().Field("flags", &FlagData::flags).Key("f");
//     }
//     void Reset() override { flags.clear(); }
//     std::map<std::string, bool> flags;
//   };
//
//   container.BindAll<FlagData>();  // in the root container; BindInstance() for a PersistentAsset
//
// Change the fields, then call Save() and Notify(). The changes leave half a second later, and are sent again until the
// backend has answered. Changes made elsewhere are written into the fields: over edits that were never saved, but not
// over saves that are still on their way; except that a field marked kCounter, a balance, keeps both: the save that
// waits moves it from the other value by as much. A value that the backend has answered with is no change of the
// player's: save it with SaveStored().
//
// At every sign-in, even of the same account, the object is disconnected, reset and filled again. Until it is
// connected it holds its defaults, not the player's data, so do not count from them: use WhenConnected().
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/service/remote_config.h"
#include "backend/foundation/utility/property.h"

namespace Orvane::Backend {

// Where an object's saves go.
class IStorageAdapter {
 public:
  virtual ~IStorageAdapter() = default;
  virtual void Save() = 0;
  virtual void SaveStored() = 0;
  virtual IPromise<> Flush() = 0;
};

class IPersistentObject : public virtual IObservable {
 public:
  // Gives every stored field its default.
  virtual void Reset() = 0;
  // The name of its node; that of its class, unless overridden.
  virtual std::string StoredTypeName() const;

  // Does nothing before the first sign-in.
  virtual void Save();
  // For values that the backend has answered with, which its record holds already, such as the balance after a charge:
  // they are saved as well, but a counter among them counts from them rather than moving by the difference. A change
  // of such a counter that has not left yet is not in the record, so it stays on top of the value.
  void SaveStored();
  // Sends what has been saved without waiting out the delay. Resolves once the backend has stored it all, at once if
  // nothing waits. Rejects as soon as an attempt fails, though the write is still repeated if that can help.
  IPromise<> Flush();

  // True once the fields hold the player's data.
  const ObservableProperty<bool>& Connected() const { return connected; }
  // Calls back once: now, or at the next connection.
  void WhenConnected(Callback<> callback);

  // For the storage service, and for tests that do without it.
  void SetStorageAdapter(Handle<IStorageAdapter> adapter) { storageAdapter = std::move(adapter); }
  virtual void Connect();
  virtual void Disconnect();

 private:
  Handle<IStorageAdapter> storageAdapter;
  Property<bool> connected;
  std::vector<Callback<>> awaitingConnection;
};

// T is the object's own class.
template <class T>
class AbstractPersistentObject : public Object, public Observable<T>, public IPersistentObject {
 public:
  static void Describe(Type<AbstractPersistentObject>& type) { type.template Implements<IPersistentObject>(); }
};

// An asset that holds player data beside the designer's values. Mark those kJsonIgnore, or they are uploaded too.
template <class T>
class PersistentAsset : public ObservableAsset<T>, public IPersistentObject {
 public:
  static void Describe(Type<PersistentAsset>& type) {
    type.template Base<ObservableAsset<T>>().template Implements<IPersistentObject>();
  }

 protected:
  // For setters: saves and notifies when the value is new.
  template <class ValueType>
  void SetAndNotify(std::type_identity_t<ValueType> newValue, ValueType& field) {
    if (field == newValue) return;
    field = std::move(newValue);
    this->Save();
    this->Notify();
  }
  // The same for a value that the backend's record holds already (see SaveStored()).
  template <class ValueType>
  void AdoptAndNotify(std::type_identity_t<ValueType> storedValue, ValueType& field) {
    if (field == storedValue) return;
    field = std::move(storedValue);
    this->SaveStored();
    this->Notify();
  }
};

}  // namespace Orvane::Backend
