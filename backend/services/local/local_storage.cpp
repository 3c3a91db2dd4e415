#include "backend/services/local/local_storage.h"

#include "engine/core/log.h"

namespace Orvane::Backend {

ORVANE_TYPE(LocalStorage<>);
void LocalStorage<void>::Describe(Type<LocalStorage>& type) {
  type.Inject(&LocalStorage::streamingAssets, kStreamingDirectory)
      .Inject(&LocalStorage::persistentData, kPersistentDirectory);
}

std::filesystem::path LocalStorage<void>::GetPath() const {
  return std::filesystem::path("Backend") / (filename + ".json");
}

void LocalStorage<void>::Load() {
  const bool wasSaved = LoadSavedCopy();
  if (streamingAssets->Exists(GetPath())) {
    Log::Guard("The packaged " + GetPath().string(), [&] {
      const std::string packaged = streamingAssets->ReadAllText(GetPath());
      if (!packaged.empty()) wasSaved ? Merge(packaged) : PopulateFrom(packaged);
    });
  }
  Notify();
}

bool LocalStorage<void>::Save() {
  const bool written = Log::Guard("Saving " + GetPath().string(), [this] {
    persistentData->WriteAllText(GetPath(), Orvane::Detail::Serialize(Held()));
  });
  Notify();
  return written;
}

bool LocalStorage<void>::LoadSavedCopy() {
  if (!persistentData->Exists(GetPath())) return false;
  const bool read = Log::Guard("Setting aside the damaged file " + GetPath().string(), [this] {
    const std::string saved = persistentData->ReadAllText(GetPath());
    if (!saved.empty()) PopulateFrom(saved);
  });
  if (!read) {
    const std::filesystem::path file = persistentData->GetAbsolutePath(GetPath());
    std::error_code overwrittenByTheNextSave;
    std::filesystem::rename(file, file.string() + ".corrupt", overwrittenByTheNextSave);
  }
  return read;
}

void LocalStorage<void>::PopulateFrom(const std::string& json) {
  // Tried on a scratch value first, so that a fault halfway through leaves nothing behind.
  const AnyValue scratch = Held().type->Make();
  Orvane::Detail::ParseInto(scratch.Get(), json);
  Orvane::Detail::ParseInto(Held(), json);
}

}  // namespace Orvane::Backend
