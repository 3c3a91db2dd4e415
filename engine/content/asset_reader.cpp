/*
 * Builds an asset or template from its JSON document in two passes. Create() makes the objects and
 * components and must come first; Fill() then reads their fields, so a field can refer to a
 * component listed after its own. While fields are read, the reader is also the context that turns
 * names and paths into assets and objects, using the links of the component in hand. A DataError
 * in one property, component or field is reported with its place in the document, and reading goes
 * on with the rest.
 */
#include "engine/content/asset_reader.h"

#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/content/streamed_asset.h"
#include "engine/core/log.h"
#include "engine/core/spelling.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

bool IsA(const Object& object, const std::type_info& wanted) {
  const Instance instance = InstanceOfObject(object);
  return instance && instance.type->Is(wanted);
}

// The object itself when that will do, else its first component of the wanted class.
Object* PartOf(SceneObject& object, const std::string& path, const std::type_info& wanted) {
  // A field of either type takes the scene object itself, without a look at its components.
  if (wanted == typeid(SceneObject) || wanted == typeid(Object)) return &object;
  for (const auto& component : object.Components()) {
    if (IsA(*component, wanted)) return component.get();
  }
  throw DataError(fmt::format("'{}' has no {}", path, NameOf(wanted)));
}

}  // namespace

const TypeInfo& FindContentClass(const std::string& name, const std::type_info& base) {
  const TypeInfo* type = TypeInfo::Find(name);
  if (type && type->CanCreate() && type->Is(base)) return *type;
  // Suggestions are kept for unknown names; a class that exists but is abstract or of another base
  // is told apart here.
  if (type) throw DataError(fmt::format("'{}' is no {} that content can make", name, NameOf(base)));

  std::vector<std::string> known;
  for (const TypeInfo* candidate : TypeInfo::Concrete(base)) {
    // A candidate may bear the very name that Find() did not resolve. Its full name is offered
    // then, as repeating the same text would not help.
    known.push_back(candidate->Name() == name ? candidate->FullName() : candidate->Name());
  }
  throw DataError(fmt::format("unknown class '{}'{}", name, DidYouMean(name, known)));
}

// The document is read through the members, since the parameters have been moved from by then.
// This relies on `archive` and `id` being declared before `document` in the class.
AssetReader::AssetReader(ContentLibrary& library, std::shared_ptr<Archive> source, std::string assetId)
    : library(library),
      archive(std::move(source)),
      id(std::move(assetId)),
      document(std::make_unique<Json>(ParseJson(archive->Read(Archive::DocumentEntry(id))))) {}

AssetReader::~AssetReader() = default;

std::shared_ptr<Asset> AssetReader::Create() {
  if (document->contains("objects")) {
    for (const Json& object : document->at("objects")) CreateObject(object);
    // The first object listed is the root, and its name becomes the asset's. An empty list throws
    // here.
    asset = std::make_shared<Template>(*parts.at(0).object);
    asset->SetAssetName(parts.front().object->Name());
    return asset;
  }

  asset = FindContentClass(document->at("type").get<std::string>(), typeid(Asset)).Create<Asset>();
  asset->SetAssetName(document->at("name").get<std::string>());
  if (auto* file = dynamic_cast<FileAsset*>(asset.get())) {
    const std::string entry = Archive::BytesEntry(id);
    // The callbacks hold the archive themselves rather than this reader, so they still work once
    // the reader is gone.
    file->SetSource([archive = archive, entry] { return archive->Read(entry); },
                    [archive = archive, entry] { return archive->Share(entry); });
  }
  if (auto* streamed = dynamic_cast<StreamedAsset*>(asset.get())) streamed->SetEntry(archive, Archive::BytesEntry(id));
  return asset;
}

void AssetReader::CreateObject(const Json& source) {
  const auto& name = source.at("name").get_ref<const std::string&>();
  // A parent must already be in `parts`; an index that points further on throws.
  SceneObject& object = parts.empty() ? library.world.CreateTemplate(name)
                                      : parts.at(source.at("parent").get<std::size_t>()).object->AddChild(name);
  const std::string index = std::to_string(parts.size());
  // The reference stays valid because nothing more is added to `parts` within this call.
  Part& part = parts.emplace_back(Part{&object, {}});

  // Each property has its own try, so a bad scale does not cost the object its position. Keys that
  // ReadProperty() does not know, such as "name" and "parent", pass through without effect.
  for (auto property = source.begin(); property != source.end(); ++property) {
    try {
      ReadProperty(object, property.key(), *property);
    } catch (const DataError& error) {
      Report(error, {"objects", index, property.key()});
    }
  }
  for (const Json& entry : source.at("components")) {
    try {
      const TypeInfo& type = FindContentClass(entry.at("type").get_ref<const std::string&>(), typeid(Component));
      part.components.push_back(&object.Attach(type.Create<Component>()));
    } catch (const DataError& error) {
      Report(error, {"objects", index, "components", std::to_string(part.components.size()), "type"});
      // The null keeps the indices in step with the document. Fill() and the links both count
      // components by their place there, and the index reported above relies on one element per
      // entry.
      part.components.push_back(nullptr);
    }
  }
}

void AssetReader::ReadProperty(SceneObject& object, const std::string& key, const Json& value) {
  // The argument's type decides what is read: Vec3(0) asks for a vector, true for a flag.
  const auto read = [&](auto result) {
    ReadValue(ValueOf(result), value, *this);
    return result;
  };
  if (key == "position") {
    object.SetLocalPosition(read(Vec3(0)));
  } else if (key == "rotation") {
    // A single number is a turn about z, so 90 is read as (0, 0, 90).
    object.SetLocalEulerAngles(value.is_number() ? Vec3(0, 0, read(0.f)) : read(Vec3(0)));
  } else if (key == "scale") {
    object.SetLocalScale(read(Vec3(1)));
  } else if (key == "active") {
    object.SetActive(read(true));
  } else if (key == "layer") {
    object.SetLayer(read(std::string()));
    CheckName(NameKind::Layer, object.Layer());
  }
}

void AssetReader::Fill() {
  // No parts means a plain asset, whose fields stand at the top of the document.
  if (parts.empty()) ReadFields(InstanceOf(*asset), document->at("fields"), {"fields"});
  for (std::size_t o = 0; o < parts.size(); ++o) {
    Json& entries = document->at("objects").at(o).at("components");
    for (std::size_t c = 0; c < parts[o].components.size(); ++c) {
      if (!parts[o].components[c]) continue;
      // Set before the fields are read, as FindObject() looks up their paths in this entry's
      // links.
      component = &entries.at(c);
      ReadFields(InstanceOf(*parts[o].components[c]), entries.at(c).at("fields"),
                 {"objects", std::to_string(o), "components", std::to_string(c), "fields"});
    }
  }
  // Comes last, so that the asset sees its fields already set.
  asset->HandleEnabled();
}

// After a bad field it starts again without that one, so the rest is still set, or reported.
void AssetReader::ReadFields(Instance target, Json& fields, const Path& path) {
  for (;;) {
    try {
      return ReadMembers(target, fields, *this);
    } catch (const DataError& error) {
      Report(error, path);
      // Each round erases one field or returns, so the loop ends. With a bad b among a, b and c,
      // the second round reads a and c. Report() works on a copy, so the path here still begins
      // with the field's own name.
      if (error.Path().empty() || !fields.is_object() || fields.erase(error.Path().front()) == 0) return;
    }
  }
}

std::shared_ptr<Asset> AssetReader::FindAsset(const std::string& name, const TypeInfo& wanted) {
  CheckName(NameKind::Asset, name);
  // An asset in the same bundle comes before a built-in one of that name.
  const auto holder = archive->Contains(Archive::DocumentEntry(name)) ? archive : library.BuiltInWith(name);
  if (!holder) throw DataError(fmt::format("'{}' is neither built in nor in the same bundle", name));

  std::shared_ptr<Asset> found;
  try {
    found = library.LoadFrom(holder, name);
  } catch (const ContentError& error) {
    // As a DataError it is reported against the field that named the asset, and the other fields
    // are still read.
    throw DataError(error.what());
  }
  if (!IsA(*found, wanted.Id())) {
    throw DataError(fmt::format("'{}' is a {}, not a {}", name, InstanceOf(*found).type->Name(), wanted.Name()));
  }
  return found;
}

Object* AssetReader::FindObject(const std::string& path, const std::type_info& wanted) {
  if (path.starts_with('@')) {
    const std::size_t colon = path.find(':');
    // "@door:Hinge" gives "door", and so does "@door", where the missing colon leaves the text
    // whole. The cast holds because FindAsset() throws for anything but a template.
    SceneObject& root = static_cast<Template&>(*FindAsset(path.substr(0, colon).substr(1), TypeOf<Template>())).Root();
    if (colon == std::string::npos) return PartOf(root, path, wanted);
    // The class after the colon must itself be a `wanted`, so whatever component is found fits the
    // field.
    return PartOf(root, path, FindContentClass(path.substr(colon + 1), wanted).Id());
  }
  if (!component) throw DataError(fmt::format("an asset can refer only to a template, as in \"@{}\"", path));

  const Json* link = LinkOf(path);
  if (!link) throw DataError(fmt::format("there is no object '{}'{}", path, DidYouMean(path, PathsOtherThan(path))));
  const Part& part = parts.at(link->at(0).get<std::size_t>());
  // A link of one element leads to an object, from which the fitting part is picked; a second
  // element names one component by index.
  if (link->size() == 1) return PartOf(*part.object, path, wanted);

  Component* named = part.components.at(link->at(1).get<std::size_t>());
  if (!named || (wanted != typeid(Object) && !IsA(*named, wanted))) {
    throw DataError(fmt::format("'{}' is no {}", path, NameOf(wanted)));
  }
  return named;
}

// `path` must be the document's own string, not a copy, because equal texts are told apart by
// address. Null means that the path leads nowhere.
const Json* AssetReader::LinkOf(const std::string& path) const {
  const auto links = component->find("links");
  if (links == component->end()) return nullptr;
  const auto link = links->find(path);
  if (link == links->end()) return nullptr;
  if (link->is_array()) return &*link;

  // Equal texts are told apart by their address in the document.
  const Json& fields = component->at("fields");
  for (auto use = link->begin(); use != link->end(); ++use) {
    const Json::json_pointer pointer(use.key());
    // The field may have been erased by ReadFields() after an error, so the pointer is tested
    // before it is followed.
    if (fields.contains(pointer) && fields[pointer].get_ptr<const std::string*>() == &path) {
      return use->is_null() ? nullptr : &*use;
    }
  }
  throw DataError(fmt::format("cannot tell which file's '{}' is meant; write one of them another way", path));
}

// Every path from any object to one below it.
std::vector<std::string> AssetReader::PathsOtherThan(const std::string& path) const {
  std::vector<std::string> paths;
  for (const Part& part : parts) {
    std::string steps;
    // Climbs from the object towards the root, which is left out. For c under b under a, it gives
    // "c", "b/c" and "a/b/c".
    for (const SceneObject* object = part.object; object != parts.front().object; object = object->Parent()) {
      steps = steps.empty() ? object->Name() : object->Name() + '/' + steps;
      if (steps != path) paths.push_back(steps);
    }
  }
  return paths;
}

void AssetReader::CheckName(NameKind kind, const std::string& name) { library.checkName(kind, name); }

void AssetReader::Report(DataError error, const Path& path) const {
  // Keys are added from the innermost outwards, as each goes in front of the path so far:
  // "position", then "0", then "objects".
  for (const std::string& key : path | std::views::reverse) error.Under(key);
  if (library.onFault) return library.onFault(id, error);
  Log::Error("{}: {}", id, error.what());
}

}  // namespace Orvane
