/*
 * Keeps loaded assets in a map by archive and id, so that a second request gives the same object.
 * Open() reads the settings and adds the built-in archives, which must be there before anything is
 * loaded by id. LoadFrom() fills the map and marks assets that lead back to themselves; Forget()
 * and the destructor reset the fields of those, as their shared_ptrs would otherwise keep them
 * alive. Templates that were let go wait in a separate list until nobody else holds them.
 */
#include "engine/content/content_library.h"

#include <fmt/format.h>

#include "engine/content/asset_reader.h"
#include "engine/core/files.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

// Gives the asset's fields their defaults, so that it lets go of the assets that hold it.
void BreakCycle(Asset& asset) {
  // Copies the members of a newly made instance of the same type over the asset's. A type that
  // cannot be created has no such instance, so its assets stay as they are.
  const Instance instance = InstanceOf(asset);
  if (!instance.type->CanCreate()) return;
  CopyMembers(instance, InstanceOf(*instance.type->Create<Asset>()));
}

}  // namespace

ORVANE_TYPE(Template);

void ContentSettings::Describe(Type<ContentSettings>& type) {
  type.Field("firstScene", &ContentSettings::firstScene)
      .Field("layers", &ContentSettings::layers)
      .Field("sortingLayers", &ContentSettings::sortingLayers)
      .Field("scenes", &ContentSettings::scenes)
      .Field("bundleFiles", &ContentSettings::bundleFiles);
}

ContentLibrary::ContentLibrary(World& world) : world(world) {}

ContentLibrary::~ContentLibrary() {
  for (const auto& [archive, assets] : loaded) {
    for (const auto& [id, entry] : assets) {
      if (entry.inCycle) BreakCycle(*entry.asset);
    }
  }
}

void ContentLibrary::Open(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / ContentSettings::kFileName;
  const auto text = ReadFile(file);
  if (!text) throw ContentError(fmt::format("The game's content is missing: cannot read {}", file.string()));
  try {
    PopulateFromText(settings, *text);
  } catch (const DataError& error) {
    throw ContentError(fmt::format("{} is damaged: {}", file.string(), error.what()));
  }

  // The map gives the bundles in order of name and BuiltInWith() takes the first match, so of two
  // bundles with the same id inside, the one earlier by name wins.
  for (const auto& [name, bundleFile] : settings.bundleFiles) AddBuiltIn(OpenArchive(folder / bundleFile));
  world.SetSceneSource({this, [this](const std::string& name) -> Handle<SceneObject> {
                          const auto scene = settings.scenes.find(name);
                          if (scene == settings.scenes.end()) throw ContentError("There is no scene '" + name + "'");
                          return &LoadTemplate(scene->second);
                        }});
  // The first scene shows once as the game starts, and seldom again.
  world.sceneLoaded += {this, [this](const std::string& name) {
                          if (name == settings.firstScene) LetGoOfScene(name);
                        }};
}

void ContentLibrary::LetGoOfScene(const std::string& name) {
  const auto scene = settings.scenes.find(name);
  const auto archive = scene == settings.scenes.end() ? nullptr : BuiltInWith(scene->second);
  if (!archive) return;
  // Looks only at what is already loaded, so a scene that is not cached is never read just to be
  // dropped.
  const auto& assets = loaded[archive];
  if (const auto known = assets.find(scene->second); known != assets.end()) {
    if (auto asset = std::dynamic_pointer_cast<Template>(known->second.asset)) LetGo(std::move(asset));
  }
}

void ContentLibrary::StartProject() { world.StartProject(LoadTemplate(std::string(kProjectId))); }

bool ContentLibrary::Contains(const std::string& id) const { return BuiltInWith(id) != nullptr; }

std::shared_ptr<Asset> ContentLibrary::LoadAsset(const std::string& id) {
  const auto archive = BuiltInWith(id);
  if (!archive) throw ContentError("There is no asset '" + id + "'");
  return LoadFrom(archive, id);
}

void ContentLibrary::LetGo(std::shared_ptr<Template> asset) {
  // Runs before the asset joins the list, so a template is destroyed by the next LetGo() at the
  // earliest.
  DestroyUnheldTemplates();
  for (auto& [archive, assets] : loaded) {
    // Only an asset that was still cached joins the list. A second entry for it would hold its use
    // count at 2, and it would never be destroyed.
    if (std::erase_if(assets, [&](const auto& known) { return known.second.asset == asset; })) leaving.push_back(asset);
  }
}

void ContentLibrary::LetGo(const SceneObject& root) {
  for (const auto& [archive, assets] : loaded) {
    for (const auto& [id, known] : assets) {
      auto asset = std::dynamic_pointer_cast<Template>(known.asset);
      // Exists() comes first because Root() follows the handle. The loop must end here, since
      // LetGo() erases from the map being walked.
      if (asset && asset->Exists() && &asset->Root() == &root) return LetGo(std::move(asset));
    }
  }
}

void ContentLibrary::DestroyUnheldTemplates() {
  std::erase_if(leaving, [](const std::shared_ptr<Template>& asset) {
    // The list's own reference counts as one, so a count of 1 means that nobody else holds the
    // asset.
    if (asset.use_count() > 1) return false;
    asset->Root().Destroy();
    return true;
  });
}

std::shared_ptr<Archive> ContentLibrary::OpenArchive(const std::filesystem::path& file) {
  // The normalized key lets data/../ui.zip and ui.zip share one archive. If OpenZip() throws, the
  // entry stays null and the next call tries again.
  auto& archive = archives[std::filesystem::absolute(file).lexically_normal()];
  if (!archive) archive = Archive::OpenZip(file);
  return archive;
}

std::shared_ptr<Asset> ContentLibrary::LoadFrom(const std::shared_ptr<Archive>& archive, const std::string& id) {
  auto& assets = loaded[archive];
  if (const auto known = assets.find(id); known != assets.end()) {
    // If A refers to B and B back to A, loading A loads B, which finds A here incomplete: A is
    // marked and handed out half filled. B stays unmarked, as resetting A alone cuts the circle.
    known->second.inCycle |= !known->second.complete;
    return known->second.asset;
  }

  try {
    AssetReader reader(*this, archive, id);
    // Known before its fields are read, because they may lead back to it.
    Loaded& entry = assets[id] = {reader.Create()};
    // May load other assets into the same map; std::map keeps the entry reference valid through
    // that.
    reader.Fill();
    entry.complete = true;
    return entry.asset;
  } catch (const ContentError&) {
    // A later request then reads the asset afresh instead of finding a half-filled one.
    assets.erase(id);
    throw;
  } catch (const std::exception& error) {
    assets.erase(id);
    throw ContentError(fmt::format("Cannot load '{}': {}", id, error.what()));
  }
}

void ContentLibrary::Forget(const std::shared_ptr<Archive>& archive) {
  // Whoever still holds an asset from a cycle sees its fields return to their defaults. The
  // archive stays known to OpenArchive(), so opening the file again gives the same one.
  for (const auto& [id, entry] : loaded[archive]) {
    if (entry.inCycle) BreakCycle(*entry.asset);
  }
  loaded.erase(archive);
}

void ContentLibrary::RefuseClass(const std::string& id, const std::type_info& wanted) {
  throw ContentError(fmt::format("'{}' is no {}", id, NameOf(wanted)));
}

std::shared_ptr<Archive> ContentLibrary::BuiltInWith(const std::string& id) const {
  const std::string entry = Archive::DocumentEntry(id);
  for (const auto& archive : builtIn) {
    if (archive->Contains(entry)) return archive;
  }
  return nullptr;
}

}  // namespace Orvane
