// The part of the shell that no designer configures.
#pragma once

#include <memory>

#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"

namespace Orvane::Solitaire {

class PlayerData;

// Binds the player's records and the services for scenes, level selection, the player and scores. They need the
// backend's services, a GlobalWorldConfig, a FeedbackConfig and the two loading screens.
void InstallShell(Container& container, const std::shared_ptr<PlayerData>& playerData);

// Binds the one local storage of T, whose value is injected once it has loaded.
template <class T>
void BindLocalStorage(Container& container) {
  container.Bind<Backend::LocalStorage<T>>().FromMethod([](Container& source) {
    const auto storage = source.Resolve<Backend::IStorageService>()->GetLocalStorage<T>();
    source.Inject(storage->Value());
    return storage;
  });
}

}  // namespace Orvane::Solitaire
