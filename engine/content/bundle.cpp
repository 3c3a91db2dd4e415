/*
 * Wraps one opened archive and loads assets from it through the world's content library, which
 * does the caching. Opening runs within the call, so its task is finished on return, while loads
 * are posted to the main loop.
 */
#include "engine/content/bundle.h"

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Orvane {

Task<std::shared_ptr<Bundle>> Bundle::OpenAsync(World& world, const std::filesystem::path& file) {
  const Task<std::shared_ptr<Bundle>> task(world.GetMainLoop());
  try {
    task.Complete(std::make_shared<Bundle>(world, world.Get<ContentLibrary>().OpenArchive(file)));
  } catch (const ContentError& error) {
    task.Fail(error.what());
  }
  return task;
}

Bundle::Bundle(World& world, std::shared_ptr<Archive> archive)
    : library(&world.Get<ContentLibrary>()), loop(&world.GetMainLoop()), archive(std::move(archive)) {}

void Bundle::LoadAssetAsync(const std::string& name, Callback<void(std::shared_ptr<Asset>)> loaded) {
  // Captures the archive rather than the bundle, so a load already asked for still reads it if
  // Unload() comes first.
  loop->Post([library = library, archive = archive, name, loaded] {
    std::shared_ptr<Asset> asset;
    if (library && archive && archive->Contains(Archive::DocumentEntry(name))) {
      Log::Guard(name, [&] { asset = library->LoadFrom(archive, name); });
    }
    loaded(asset);
  });
}

void Bundle::Unload() { archive.reset(); }

void Bundle::UnloadAll() {
  // Must precede Unload(), which drops the archive that Forget() looks up.
  if (library && archive) library->Forget(archive);
  Unload();
}

}  // namespace Orvane
