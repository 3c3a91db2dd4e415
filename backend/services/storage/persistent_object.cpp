/*
 * Passes saves on to the storage adapter, without which they do nothing and Flush() counts as
 * done, and holds callbacks until Connect() runs them.
 */
#include "backend/services/storage/persistent_object.h"

#include "engine/core/log.h"

namespace Orvane::Backend {

std::string IPersistentObject::StoredTypeName() const { return NameOf(typeid(*this)); }

void IPersistentObject::Save() {
  if (storageAdapter) storageAdapter->Save();
}

void IPersistentObject::SaveStored() {
  if (storageAdapter) storageAdapter->SaveStored();
}

IPromise<> IPersistentObject::Flush() { return storageAdapter ? storageAdapter->Flush() : Promise<>::Resolved(); }

void IPersistentObject::WhenConnected(Callback<> callback) {
  if (connected.Value()) return callback();
  awaitingConnection.push_back(std::move(callback));
}

void IPersistentObject::Connect() {
  connected.Set(true);
  // The list is swapped out first, so a callback that disconnects and waits again joins a new
  // list, not the one being walked.
  for (const Callback<>& callback : std::exchange(awaitingConnection, {})) Log::Guard("WhenConnected", callback);
}

void IPersistentObject::Disconnect() { connected.Set(false); }

}  // namespace Orvane::Backend
