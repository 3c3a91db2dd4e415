/*
 * Loads each planned item through the engine's ContentLibrary from bundles held in memory, and
 * turns whatever that throws, logs or reports into a fault at the YAML node it came from. Once
 * everything has been loaded, the loaded values are walked side by side with the written nodes, to
 * run the classes' own rules and to look up names. If no fault has turned up by then, the content
 * is loaded again without the test bundles. ReadSettings has to come first, since it collects the
 * scene names that are looked up here.
 */
#include "tools/content_build/check.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/asset_reader.h"
#include "engine/core/log.h"
#include "engine/core/spelling.h"
#include "engine/scene/call_list.h"
#include "engine/scene/world.h"
#include "tools/content_build/levels/generators.h"
#include "tools/content_build/source/read_node.h"

namespace Orvane::ContentBuild {
namespace {

// Fields of these names, in any class, hold one or several names of that kind.
const std::map<std::string, NameKind> kNamingFields{
    {"sortingLayer", NameKind::SortingLayer}, {"cullingMask", NameKind::Layer}, {"layerMask", NameKind::Layer}};

// A bundle that has not been written yet.
class DraftArchive final : public Archive {
 public:
  DraftArchive(const PlannedBundle& bundle, const Items& items) {
    // Points into the items instead of copying their JSON, so the items have to outlive the
    // archive. An id that the plan has and the items lack makes at throw.
    for (const std::string& id : bundle.ids) documents[DocumentEntry(id)] = &items.at(id).json;
  }

  bool Contains(const std::string& entry) const override { return documents.contains(entry); }

  std::string Read(const std::string& entry) const override {
    if (!Contains(entry)) throw ContentError(entry + " cannot be read while the content is being built");
    return *documents.at(entry);
  }

 private:
  std::map<std::string, const std::string*> documents;
};

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// Every method of an animator that takes a text names one of its states or parameters.
void CheckAnimatorCalls(const DesignerCalls& list) {
  for (const DesignerCall& call : list.Calls()) {
    const auto animator = call.target.As<Animator>();
    const auto* name = call.constant.Get().As<std::string>();
    // Calls on other targets, on an animator without a controller, or with a constant that is no
    // text have nothing to compare and pass. The first unknown name throws, so one list of calls
    // yields one fault at a time.
    if (!animator || !animator->Controller() || !name) continue;
    const bool namesState = call.method == "Play";
    if (namesState ? animator->Controller()->states.contains(*name) : animator->HasParameter(*name)) continue;
    throw DataError(fmt::format("the animator has no {} '{}'", namesState ? "state" : "parameter", *name));
  }
}

// Works on one World whose library loads from all bundles, test content included; misread carries
// what went wrong during loading over to the rule checks. The library's hooks capture this, so a
// Checker must stay where it was built.
class Checker {
 public:
  Checker(const Items& items, const BundlePlan& plan, const ContentSettings& settings, Faults& faults)
      : items(items),
        plan(plan),
        settings(settings),
        faults(faults),
        names{{NameKind::Asset, {"asset", KeysOf(items)}},
              {NameKind::Bundle, {"bundle", KeysOf(plan)}},
              {NameKind::Scene, {"scene", KeysOf(settings.scenes)}},
              {NameKind::Layer, {"layer", settings.layers}},
              {NameKind::SortingLayer, {"sorting layer", settings.sortingLayers}}} {
    // CheckName does a binary search, and the layers and sorting layers arrive in whatever order
    // the settings give them.
    for (auto& [kind, known] : names) std::ranges::sort(known.sorted);
    library.checkName = [this](NameKind kind, const std::string& name) { CheckName(kind, name); };
    library.onFault = [this](const std::string& id, const DataError& error) {
      misread.insert(id);
      this->faults.Add(this->items.at(id).document.Locate(error), error.Problem(), id);
    };
  }

  void Run() {
    // The archives of built-in bundles are all registered before the first load, because an item
    // may refer to one in a bundle that comes later in the plan. On-demand bundles are not
    // registered; their items are loaded straight from their own archive.
    std::map<std::string, std::shared_ptr<Archive>> archives;
    for (const auto& [name, bundle] : plan) {
      archives[name] = std::make_shared<DraftArchive>(bundle, items);
      if (!bundle.onDemand) library.AddBuiltIn(archives[name]);
    }

    std::map<std::string, std::shared_ptr<Asset>> assets;
    for (const auto& [name, bundle] : plan) {
      for (const std::string& id : bundle.ids) {
        const Node& document = items.at(id).document;
        const Node* type = document.Find("type");
        // The right side of an assignment is evaluated first, so a load that throws leaves no
        // entry in assets, and the loop below does not meet that id.
        Try(id, type ? *type : document, [&, &name = name] { assets[id] = library.LoadFrom(archives[name], id); });
      }
    }
    // Has to wait for the last load, because CheckHiddenModifiers is given all the loaded assets.
    for (const auto& [id, asset] : assets) {
      CheckRules(id, *asset);
      if (const Node* fields = items.at(id).document.Find("fields")) {
        Try(id, *fields, [&, &id = id] { CheckHiddenModifiers(id, assets); });
      }
    }
    // After a fault in the first pass, the second load would meet the same mistake and report it
    // twice.
    if (faults.Empty()) CheckWithoutTests();
  }

 private:
  struct Names {
    std::string noun;
    std::vector<std::string> sorted;
  };

  // The game's own content is loaded once more, as the player's build has it: without what is there for tests.
  void CheckWithoutTests() {
    std::set<std::string> forTests;
    for (const auto& [name, bundle] : plan) {
      if (bundle.testOnly) forTests.insert(bundle.ids.begin(), bundle.ids.end());
    }
    if (forTests.empty()) return;

    // A World of its own gives a library with none of the bundles and hooks of the first pass.
    World shipped;
    auto& without = shipped.Get<ContentLibrary>();
    const auto refuse = [&](const std::string& id) {
      if (forTests.contains(id)) throw DataError("'" + id + "' is only in the tests' content");
    };
    // That the names exist was settled by the first pass; what matters now is whether they lead
    // into test content. A scene is written by its scene name and is translated to an id first:
    // with Arena mapped to scenes/arena, a test-only scenes/arena makes 'Arena' fail.
    without.checkName = [&](NameKind kind, const std::string& name) {
      if (kind == NameKind::Asset) refuse(name);
      if (kind == NameKind::Scene && settings.scenes.contains(name)) refuse(settings.scenes.at(name));
    };
    without.onFault = [this](const std::string& id, const DataError& error) {
      faults.Add(items.at(id).document.Locate(error), error.Problem(), id);
    };
    std::map<std::string, std::shared_ptr<Archive>> archives;
    for (const auto& [name, bundle] : plan) {
      if (bundle.testOnly) continue;
      archives[name] = std::make_shared<DraftArchive>(bundle, items);
      if (!bundle.onDemand) without.AddBuiltIn(archives[name]);
    }
    for (const auto& [name, archive] : archives) {
      for (const std::string& id : plan.at(name).ids) {
        Try(id, items.at(id).document, [&, &archive = archive] { without.LoadFrom(archive, id); });
      }
    }
  }

  // Throws instead of adding a fault, because it is called both by the library during a load and
  // from CheckInstance, and the caller knows the place to report. The kind needs an entry in
  // names, as at throws without one.
  void CheckName(NameKind kind, const std::string& name) const {
    const auto& [noun, sorted] = names.at(kind);
    if (std::ranges::binary_search(sorted, name)) return;
    throw DataError(fmt::format("there is no {} '{}'{}", noun, name, DidYouMean(name, sorted)));
  }

  // Whatever the action throws, or logs as an error, is a fault of that node.
  void Try(const std::string& id, const Node& node, FunctionRef<void()> action) {
    // The listener lives as long as this call, so errors logged by the action are tied to this
    // node and id. They get the node's own place, while a DataError can be located more closely
    // inside the node.
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
      if (level == Log::Level::Error) faults.Add(node.where, std::string(message), id);
      return level == Log::Level::Error;
    });
    try {
      action();
    } catch (const DataError& error) {
      faults.Add(node.Locate(error), error.Problem(), id);
    } catch (const std::exception& error) {
      faults.Add(node.where, error.what(), id);
    }
  }

  void CheckRules(const std::string& id, const Asset& asset) {
    // With a field left unset, a class's rules would only repeat the fault.
    if (misread.contains(id)) return;
    const Node& document = items.at(id).document;
    const auto* loadedTemplate = dynamic_cast<const Template*>(&asset);
    // A plain asset is a single instance with one set of fields; a template is taken apart below
    // into the components of its objects.
    if (!loadedTemplate) return CheckInstance(id, InstanceOf(asset), *document.Find("fields"));

    // Loaded objects and written nodes are paired by position alone: the document lists a parent
    // before its children, depth first, and Visit has to go the same way. Inactive objects must be
    // included, or the iterator would fall behind and later components would be checked against
    // the wrong nodes.
    auto written = document.Find("objects")->items.begin();
    loadedTemplate->Root().Visit(Search::IncludeInactive, [&](const SceneObject& object) {
      const std::vector<Node>& components = written++->Find("components")->items;
      for (std::size_t i = 0; i < components.size(); ++i) {
        CheckInstance(id, InstanceOf(*object.Components().at(i)), *components[i].Find("fields"));
      }
    });
  }

  // Runs the rules of one instance, then goes through its written fields. Nested values come back
  // here by way of CheckValue.
  void CheckInstance(const std::string& id, Instance instance, const Node& fields) {
    const auto* rules = dynamic_cast<const IContentCheck*>(instance.type->ToObject(instance.address));
    // Covers instances whose object does not yield the interface by dynamic_cast but whose
    // reflected type does.
    if (!rules) rules = instance.As<IContentCheck>();
    if (rules) Try(id, fields, [&] { rules->CheckContent(); });
    if (!fields.IsMap()) return;

    for (const Node& field : fields.items) {
      if (const auto naming = kNamingFields.find(field.key); naming != kNamingFields.end()) {
        // A single name is handled like a list of one. For layerMask: [Ground, Wall] both names
        // are looked up, and a wrong Wall is reported at its own node.
        for (const Node& name : field.AsList()) {
          if (!name.text.empty()) Try(id, name, [&] { CheckName(naming->second, name.text); });
        }
      }
      // A field without nested nodes has nothing to follow, and a key for which the type has no
      // member is passed over.
      const Member* member = field.items.empty() ? nullptr : instance.type->FindMember(field.key);
      if (member) member->Read(instance, [&](Value value) { CheckValue(id, value, field); });
    }
  }

  // Follows only what is written out in place: an asset named by its id has a turn of its own.
  void CheckValue(const std::string& id, Value value, const Node& node) {
    // Goes down the value and the written node together, and the form of the node decides as much
    // as the type. DesignerCalls is tested first because it is a record itself and would otherwise
    // be treated as an ordinary one.
    const auto* record = value.type->As<Shape::Record>();
    if (const auto* calls = record ? Instance{value.address, &record->info()}.As<DesignerCalls>() : nullptr) {
      Try(id, node, [&] { CheckAnimatorCalls(*calls); });
    } else if (const auto* list = value.type->As<Shape::List>(); list && node.IsList()) {
      // The loaded list need not be as long as the written one; stopping at the shorter keeps both
      // indexes in range.
      for (std::size_t i = 0; i < std::min(node.items.size(), list->size(value.address)); ++i) {
        CheckValue(id, {list->at(value.address, i), &list->element()}, node.items[i]);
      }
    } else if (!node.IsMap()) {
      return;
    } else if (record) {
      CheckInstance(id, {value.address, &record->info()}, node);
    } else if (const auto* shared = value.type->As<Shape::Shared>()) {
      if (const Instance target = shared->get(value.address)) CheckInstance(id, target, node);
    } else if (const auto* map = value.type->As<Shape::Map>()) {
      map->forEach(value.address, [&](const Scalar& key, void* element) {
        // Entries of the loaded map that were not written have no node to report at and are
        // skipped.
        if (const Node* entry = node.Find(KeyText(key))) CheckValue(id, {element, &map->element()}, *entry);
      });
    }
  }

  const Items& items;
  const BundlePlan& plan;
  const ContentSettings& settings;
  Faults& faults;
  std::map<NameKind, Names> names;
  // Ids that the library reported through onFault; CheckRules leaves them out.
  std::set<std::string> misread;
  World world;
  // Taken from world, so world has to be declared, and thereby built, before it.
  ContentLibrary& library = world.Get<ContentLibrary>();
};

}  // namespace

ContentSettings ReadSettings(const Node& written, const Items& items, Faults& faults) {
  ContentSettings settings;
  ReadNode(ValueOf(settings), written, faults);
  for (const auto& [id, item] : items) {
    const Node* objects = item.document.Find("objects");
    // An item with 'objects' is a template, and the templates under scenes/ are the scenes.
    if (!objects || !id.starts_with("scenes/")) continue;
    // The root is the first object in the list, and its name is the scene's. Unless the file sets
    // another, scenes/main_menu is named MainMenu.
    const Node& name = *objects->items.front().Find("name");
    // emplace keeps the first holder of a name. The later one gets the fault, which mentions the
    // id of the first.
    const auto [scene, isNew] = settings.scenes.emplace(name.text, id);
    if (!isNew) faults.Add(name.where, fmt::format("{} is named '{}' too", scene->second, name.text));
  }
  // Waits for the loop above, as the scenes are not all known before. A missing key adds no fault
  // here.
  if (const Node* first = written.Find("firstScene"); first && !settings.scenes.contains(first->text)) {
    faults.Add(first->where,
               "there is no scene '" + first->text + "'" + DidYouMean(first->text, KeysOf(settings.scenes)));
  }
  return settings;
}

void Check(const Items& items, const BundlePlan& plan, const ContentSettings& settings, Faults& faults) {
  Checker(items, plan, settings, faults).Run();
}

}  // namespace Orvane::ContentBuild
