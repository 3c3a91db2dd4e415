// Makes one asset or template from its document, for the content library. The content build writes the documents:
//
//   {"type": class, "name": text, "fields": {...}}
//   {"objects": [{"name", "parent": index, "active", "layer", "position", "rotation", "scale",
//                 "components": [{"type": class, "fields": {...}, "links": {...}}]}]}
//
// Objects are listed parents first. A path in a field counts from the file that wrote it, which only the build knows,
// so `links` tells for each text that could be a path where it leads: to [object] or [object, component]. When equal
// texts lead to different places, it holds a map from each one's JSON pointer to its place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/serialization.h"

namespace Orvane {

class Archive;
class Component;
class ContentLibrary;
class SceneObject;

// What content means by a class name. Throws DataError unless it is a `base` that can be created.
const TypeInfo& FindContentClass(const std::string& name, const std::type_info& base);

class AssetReader final : public ReadContext {
 public:
  AssetReader(ContentLibrary& library, std::shared_ptr<Archive> archive, std::string id);
  ~AssetReader() override;

  // The asset, or all objects and components of the template, with their defaults.
  std::shared_ptr<Asset> Create();
  // Sets the fields, reporting the bad ones to the library.
  void Fill();

  bool IsContent() const override { return true; }
  std::shared_ptr<Asset> FindAsset(const std::string& name, const TypeInfo& wanted) override;
  Object* FindObject(const std::string& path, const std::type_info& wanted) override;
  void CheckName(NameKind kind, const std::string& name) override;

 private:
  using Path = std::vector<std::string>;

  struct Part {
    SceneObject* object;
    // Null where the class is unknown.
    std::vector<Component*> components;
  };

  void CreateObject(const Json& source);
  void ReadProperty(SceneObject& object, const std::string& key, const Json& value);
  void ReadFields(Instance target, Json& fields, const Path& path);
  const Json* LinkOf(const std::string& path) const;
  std::vector<std::string> PathsOtherThan(const std::string& path) const;
  void Report(DataError error, const Path& path) const;

  ContentLibrary& library;
  std::shared_ptr<Archive> archive;
  std::string id;
  std::unique_ptr<Json> document;
  std::shared_ptr<Asset> asset;
  std::vector<Part> parts;
  // The entry of the component being read.
  const Json* component = nullptr;
};

}  // namespace Orvane
