// The world's content: world.Get<ContentLibrary>(). It loads each asset or template once, by id, with everything that
// it refers to directly, and keeps it as long as the world. Direct references are looked for in the referring asset's
// own bundle, then in the built-in ones.
//
//   auto& library = world.Get<ContentLibrary>();
//   library.Open(programFolder / ContentLibrary::kFolderName);
//   library.StartProject();
//   world.LoadScene(library.Settings().firstScene);
//
// A bad field is logged and keeps its default; only an asset that cannot be made at all throws ContentError.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/archive.h"
#include "engine/content/template.h"
#include "engine/core/callback.h"

namespace Orvane {

class DataError;
class World;
enum class NameKind;

// What the content build writes beside the bundles: content/settings.yaml, and where things are.
struct ContentSettings {
  static constexpr std::string_view kFileName = "Content.json";
  static void Describe(Type<ContentSettings>& type);

  std::string firstScene;
  std::vector<std::string> layers{"Default"};
  // From the back to the front.
  std::vector<std::string> sortingLayers{"Default"};

  // Template ids by scene name.
  std::map<std::string, std::string> scenes;
  // The built-in bundles by name, relative to the content's folder.
  std::map<std::string, std::string> bundleFiles;
};

class ContentLibrary : public Object {
 public:
  // The folders that the content build makes beside the programs: the game's streaming assets, the on-demand bundles
  // for the server to hand out, and the streaming assets of scripted play, which also hold what only tests use.
  static constexpr std::string_view kFolderName = "StreamingAssets";
  static constexpr std::string_view kServerFolderName = "ServerBundles";
  static constexpr std::string_view kTestingFolderName = "TestingAssets";
  static constexpr std::string_view kProjectId = "project";

  explicit ContentLibrary(World& world);
  ~ContentLibrary() override;

  // Reads the settings, opens the built-in bundles and becomes the world's scene source. Throws ContentError.
  void Open(const std::filesystem::path& folder);
  const ContentSettings& Settings() const { return settings; }
  void StartProject();

  bool Contains(const std::string& id) const;
  std::shared_ptr<Asset> LoadAsset(const std::string& id);
  template <class T>
  std::shared_ptr<T> Load(const std::string& id) {
    if (auto asset = std::dynamic_pointer_cast<T>(LoadAsset(id))) return asset;
    RefuseClass(id, typeid(T));
  }
  SceneObject& LoadTemplate(const std::string& id) { return Load<Template>(id)->Root(); }

  // For a large template that nothing else refers to: it is read anew when it is next asked for, and a later call
  // destroys its objects once nobody holds the asset.
  void LetGo(std::shared_ptr<Template> asset);
  // The same for the loaded template whose root that is, such as one copied once for the whole run. Nothing when none
  // is.
  void LetGo(const SceneObject& root);

  // For Bundle and the content build.

  // One archive per file, however often it is opened.
  std::shared_ptr<Archive> OpenArchive(const std::filesystem::path& file);
  void AddBuiltIn(std::shared_ptr<Archive> archive) { builtIn.push_back(std::move(archive)); }
  std::shared_ptr<Asset> LoadFrom(const std::shared_ptr<Archive>& archive, const std::string& id);
  void Forget(const std::shared_ptr<Archive>& archive);

  // Hears of bad fields in place of the log. The error's path starts at the root of the asset's document.
  Callback<void(const std::string& id, const DataError& error)> onFault;
  // Asked about each name that a field merely mentions; see ReadContext::CheckName().
  Callback<void(NameKind kind, const std::string& name)> checkName;

 private:
  friend class AssetReader;

  struct Loaded {
    std::shared_ptr<Asset> asset;
    bool complete = false;
    // It was asked for while it was being read, so it may hold itself alive.
    bool inCycle = false;
  };

  [[noreturn]] static void RefuseClass(const std::string& id, const std::type_info& wanted);
  std::shared_ptr<Archive> BuiltInWith(const std::string& id) const;
  void LetGoOfScene(const std::string& name);
  void DestroyUnheldTemplates();

  World& world;
  ContentSettings settings;
  std::vector<std::shared_ptr<Archive>> builtIn;
  std::map<std::filesystem::path, std::shared_ptr<Archive>> archives;
  std::map<std::shared_ptr<Archive>, std::map<std::string, Loaded>> loaded;
  std::vector<std::shared_ptr<Template>> leaving;
};

}  // namespace Orvane
