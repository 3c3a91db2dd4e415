// An open bundle file, from which assets and templates (as Template) are loaded by name. The name is the asset's id,
// and an asset of a built-in bundle is the same object that the content library gives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/task.h"

namespace Orvane {

class Archive;
class ContentLibrary;
class World;

class Bundle {
 public:
  // The task fails when the file is missing or is no bundle.
  static Task<std::shared_ptr<Bundle>> OpenAsync(World& world, const std::filesystem::path& file);

  Bundle(World& world, std::shared_ptr<Archive> archive);

  // Calls back in the next frame: with null when the bundle is unloaded, lacks the asset or holds another class under
  // that name, and, after logging an error, when the entry is damaged.
  template <class T>
  void LoadAsync(const std::string& name, Callback<void(std::shared_ptr<T>)> loaded) {
    LoadAssetAsync(name, [loaded](std::shared_ptr<Asset> asset) { loaded(std::dynamic_pointer_cast<T>(asset)); });
  }
  void LoadAssetAsync(const std::string& name, Callback<void(std::shared_ptr<Asset>)> loaded);

  // What was loaded from the bundle stays usable.
  void Unload();
  // Also has the library forget those, so that the next load makes new ones.
  void UnloadAll();

 private:
  Handle<ContentLibrary> library;
  Handle<MainLoop> loop;
  std::shared_ptr<Archive> archive;
};

}  // namespace Orvane
