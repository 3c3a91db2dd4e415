#include "tools/content_build/compile/compiler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/spelling.h"
#include "engine/core/text.h"
#include "tools/content_build/compile/draft_object.h"
#include "tools/content_build/compile/expander.h"

namespace Orvane::ContentBuild {
namespace {

const std::vector<std::string> kProperties{"active", "layer", "position", "rotation", "scale"};
// Read by ApplyChildren and ApplyChild. Apply passes over them on an object with a parent and
// refuses them on the root.
const std::vector<std::string> kChildKeys{"before", "after", "each"};
// Serves the suggestions in RefuseKey; Apply itself does not consult this list, so a new key has
// to be added in both places.
const std::vector<std::string> kOtherKeys{"name",     "use",  "with",       "params",
                                          "abstract", "rect", "components", "children"};

bool IsOneOf(const std::vector<std::string>& keys, const std::string& key) { return std::ranges::count(keys, key) > 0; }

std::string ToPascalCase(const std::string& stem) {
  std::string name;
  for (std::string word : Split(stem, '_')) {
    // main_menu becomes MainMenu. An empty word, as between two underscores, has no first letter
    // to change.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    name += word;
  }
  return name;
}

class TemplateCompiler {
 public:
  explicit TemplateCompiler(Expander& expander) : expander(expander) {}

  Node Compile(const std::string& name, Location where) {
    DraftObject root;
    root.properties.where = where;
    // Set ahead of the layers, so that a 'name' in the file itself replaces it.
    root.properties.Set("name", Node::Text(name, where));
    expander.ExpandFile(&root, [&](const Node& body, bool isUsed) { Apply(root, body, isUsed); });
    return ToDocument(root);
  }

 private:
  void Apply(DraftObject& object, const Node& body, bool isUsed) {
    for (const Node& entry : body.items) {
      const std::string& key = entry.key;
      if (IsExpansionKey(key) || (object.parent && IsOneOf(kChildKeys, key))) continue;
      if (key == "name") {
        // A name in a used file is not taken over, so an object built on another keeps its own.
        if (!isUsed) object.properties.Set(key, Node::Text(entry.text, entry.where));
      } else if (IsOneOf(kProperties, key)) {
        object.properties.Set(key, entry);
      } else if (key == "rect") {
        ApplyComponent(object, "RectTransform", entry);
      } else if (key == "components") {
        for (const Node& component : EntriesOf(entry)) ApplyComponent(object, component.key, component);
      } else if (key == "children") {
        for (const Node& child : EntriesOf(entry)) ApplyChildren(object, child);
      } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
        // A capital letter marks a component, so Image written directly in an object means the
        // same as Image under 'components'.
        ApplyComponent(object, key, entry);
      } else {
        RefuseKey(entry);
      }
    }
  }

  void ApplyComponent(DraftObject& object, const std::string& key, const Node& written) {
    Node* old = object.components.Find(key);
    if (written.tag == Node::Tag::Remove) {
      if (!old) expander.Fault(written.keyWhere, "there is no component '" + key + "' to remove");
      return object.components.Erase(key);
    }

    Node fields = expander.ExpandValue(written);
    // Needed for 'rect', whose entry carries a different key from the RectTransform that it fills.
    fields.key = key;
    // A component written without fields is still added, as an empty map.
    if (fields.kind == Node::Kind::Null) fields.kind = Node::Kind::Map;
    if (!old) return object.components.items.emplace_back().Merge(std::move(fields));
    // An override adds to `rect: fill` as it would to `rect: {anchor: fill}`.
    if (key == "RectTransform" && old->IsScalar()) {
      Node spelledOut{.kind = Node::Kind::Map, .where = old->where, .key = key, .keyWhere = old->keyWhere};
      spelledOut.Set("anchor", *old);
      *old = std::move(spelledOut);
    }
    old->Merge(std::move(fields));
  }

  // With `each`, one entry stands for a numbered child per row.
  void ApplyChildren(DraftObject& object, const Node& written) {
    const Node* each = written.Find("each");
    if (!each) return ApplyChild(object, written);

    // Slot with each: 3 gives Slot1, Slot2 and Slot3. A list of three rows gives the same keys,
    // each with its row merged over the shared part. A text that is no number leaves count empty.
    const auto count = each->IsList() ? each->items.size() : ParseNumber<std::size_t>(each->text);
    if (!count) return expander.Fault(each->where, "'each' holds a count or a list of overrides");
    for (std::size_t i = 0; i < *count; ++i) {
      Node child = written;
      child.Erase("each");
      if (each->IsList()) child.Merge(each->items[i]);
      child.key = written.key + std::to_string(i + 1);
      ApplyChild(object, child);
    }
  }

  void ApplyChild(DraftObject& object, const Node& written) {
    // Body/Arm#left splits into the path Body and the key Arm#left. Without a slash, npos + 1
    // wraps round to 0 and the whole text is the key.
    const std::size_t slash = written.key.rfind('/');
    const std::string parentPath = slash == std::string::npos ? "" : written.key.substr(0, slash);
    const std::string key = written.key.substr(slash + 1);
    if (key.empty() || key == "." || written.key.find("..") != std::string::npos) {
      return expander.Fault(written.keyWhere, "'" + written.key + "' names no child");
    }
    // Parents are not created on the way: the path has to lead to an object that an earlier layer
    // or entry has made.
    DraftObject* parent = object.Find(parentPath);
    if (!parent) return RefusePath(object, parentPath, written.keyWhere);

    auto& siblings = parent->children;
    auto child = std::ranges::find(siblings, key, &DraftObject::key);
    // A tagged entry needs a child to act on. Replacing erases it with everything beneath it and
    // puts a new one in the same position, so the order of the siblings stays.
    if (written.tag != Node::Tag::None) {
      if (child == siblings.end()) return RefusePath(object, written.key, written.keyWhere);
      const auto next = siblings.erase(child);
      if (written.tag == Node::Tag::Remove) return;
      child = siblings.insert(next, NewChild(*parent, key, written.keyWhere));
    } else if (child == siblings.end()) {
      child = siblings.insert(child, NewChild(*parent, key, written.keyWhere));
    }
    if (EntriesOf(written).empty()) return;

    // The files that the child uses are laid down before its own body, and the paths in them start
    // from the child as their root.
    expander.ExpandBody(written, &*child, [&](const Node& body, bool isUsed) { Apply(*child, body, isUsed); });
    for (const bool after : {false, true}) {
      const Node* name = written.Find(after ? "after" : "before");
      if (!name) continue;
      // Siblings are looked up as they stand now, so a new one written further down is not found
      // yet. From A, B, C, 'before: A' on C makes C, A, B; with both keys, 'after' has the last
      // word. splice moves the list node itself, so pointers to the child stay valid.
      const auto sibling = std::ranges::find(siblings, name->text, &DraftObject::key);
      if (sibling == siblings.end()) return RefusePath(*parent, name->text, name->where);
      siblings.splice(after ? std::next(sibling) : sibling, siblings, child);
    }
  }

  static DraftObject NewChild(DraftObject& parent, const std::string& key, Location where) {
    DraftObject child{.key = key, .parent = &parent, .properties = Node::Map(where)};
    // Arm#left is found by its full key but gets the name Arm.
    child.properties.Set("name", Node::Text(WithoutMark(key), where));
    return child;
  }

  // Null counts as no entries, and so does a scalar or a list, after a fault. The span looks into
  // the node, which has to outlive it.
  std::span<const Node> EntriesOf(const Node& node) const {
    if (node.IsMap()) return node.items;
    if (node.kind != Node::Kind::Null) expander.Fault(node.where, "'" + node.key + "' holds keys and their values");
    return {};
  }

  void RefuseKey(const Node& entry) const {
    std::vector<std::string> known = kOtherKeys;
    for (const auto* more : {&kProperties, &kChildKeys}) known.insert(known.end(), more->begin(), more->end());
    // A key that is known but not allowed here, such as 'before' on the root, must not be
    // suggested as its own correction.
    std::erase(known, entry.key);
    expander.Fault(entry.keyWhere, "an object has no '" + entry.key + "'" + DidYouMean(entry.key, known));
  }

  void RefusePath(const DraftObject& object, const std::string& path, Location where) const {
    std::vector<std::string> known;
    ListPaths(object, "", known);
    expander.Fault(where, "there is no object '" + path + "'" + DidYouMean(path, known));
  }

  // Paths are relative to the object first passed in and have the form that DraftObject::Find
  // reads: Body, then Body/Arm.
  static void ListPaths(const DraftObject& object, const std::string& prefix, std::vector<std::string>& paths) {
    for (const DraftObject& child : object.children) {
      paths.push_back(prefix + child.key);
      ListPaths(child, prefix + child.key + '/', paths);
    }
  }

  Expander& expander;
};

}  // namespace

Item Compile(const Sources& sources, const std::string& id, Faults& faults) {
  const Node& file = sources.documents.at(id);
  Expander expander(sources, id, faults);
  if (!expander.IsAsset(file))
    return {.document = TemplateCompiler(expander).Compile(ToPascalCase(StemOf(id)), file.where)};

  Node fields = expander.ExpandAsset();
  // Copied before the Erase calls below: type and assetName describe the item and must not end up
  // among its fields.
  const Node type = fields.Find("type") ? *fields.Find("type") : Node::Text("", file.where);
  const std::string name = fields.Find("assetName") ? fields.Find("assetName")->text : StemOf(id);
  fields.Erase("type");
  fields.Erase("assetName");
  return Item::Asset(type, name, std::move(fields));
}

}  // namespace Orvane::ContentBuild
