/*
 * Flattens a tree of DraftObjects into a document, a list of objects that refer to one another by
 * index instead of by pointer. All objects are numbered before anything is written, because a text
 * in a component's fields may lead to an object further down. The classes of the fields are not
 * consulted: texts are simply tried as paths, and those that lead somewhere are recorded as the
 * component's links. DraftObject::Find follows the paths, here and for the compiler.
 */
#include "tools/content_build/compile/draft_object.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/text.h"

namespace Orvane::ContentBuild {
namespace {

class DocumentWriter {
 public:
  explicit DocumentWriter(const DraftObject& root) { Number(root); }

  Node Write() const {
    Node document = Node::Map(objects.front()->properties.where);
    Node& list = document.Set("objects", Node::List());
    for (const DraftObject* object : objects) {
      Node& entry = list.items.emplace_back(object->properties);
      if (object->parent) entry.Set("parent", Node::Number(indexes.at(object->parent)));
      Node& components = entry.Set("components", Node::List());
      for (const Node& fields : object->components.items) components.items.push_back(WriteComponent(*object, fields));
    }
    return document;
  }

 private:
  // Where each text leads, by text and then by JSON pointer.
  using Uses = std::map<std::string, Node>;

  // Depth first, so a parent's index is lower than its children's: a root with children A and B,
  // where A holds C, gives root 0, A 1, C 2 and B 3.
  void Number(const DraftObject& object) {
    indexes[&object] = static_cast<int>(objects.size());
    objects.push_back(&object);
    for (const DraftObject& child : object.children) Number(child);
  }

  Node WriteComponent(const DraftObject& owner, const Node& fields) const {
    Node component = Node::Map(fields.keyWhere);
    component.Set("type", Node::Text(WithoutMark(fields.key), fields.keyWhere));
    component.Set("fields", fields);

    Uses uses;
    CollectUses(owner, fields, "", uses);
    Node links = Node::Map();
    for (auto& [text, places] : uses) {
      const Node& first = places.items.front();
      // One text can lead to different places when its uses have different scopes. If all agree on
      // a place, it is written once, as [3]; if not, as a map from pointer to place, nulls
      // included. A text that leads nowhere in all its uses is left out.
      const bool agree =
          std::ranges::all_of(places.items, [&](const Node& place) { return place.ToJson() == first.ToJson(); });
      if (!agree || first.IsList()) links.Set(text, agree ? first : places);
    }
    if (!links.items.empty()) component.Set("links", std::move(links));
    return component;
  }

  void CollectUses(const DraftObject& owner, const Node& node, const std::string& pointer, Uses& uses) const {
    if (node.IsScalar() && !node.text.empty() && !ParseNumber<double>(node.text)) {
      uses.try_emplace(node.text, Node::Map()).first->second.Set(pointer, Resolve(owner, node));
    }
    for (std::size_t i = 0; i < node.items.size(); ++i) {
      const Node& item = node.items[i];
      // The tilde is escaped before the slash; the other way round, a/b would become a~1b and then
      // a~01b.
      const std::string step =
          node.IsMap() ? ReplaceAll(ReplaceAll(item.key, "~", "~0"), "/", "~1") : std::to_string(i);
      CollectUses(owner, item, pointer + '/' + step, uses);
    }
  }

  // [object], [object, component] or null.
  Node Resolve(const DraftObject& owner, const Node& path) const {
    // Body/Arm:Image splits into an object path and a component key. A leading dot starts from the
    // object that owns the component; otherwise the path starts from the node's scope, and without
    // a scope it leads nowhere.
    const std::size_t colon = path.text.find(':');
    const DraftObject* start = path.text.starts_with('.') ? &owner : path.scope;
    const DraftObject* target = start ? start->Find(std::string_view(path.text).substr(0, colon)) : nullptr;
    if (!target) return {};

    Node place = Node::List();
    place.items.push_back(Node::Number(indexes.at(target)));
    if (colon == std::string::npos) return place;
    const Node* component = target->components.Find(std::string_view(path.text).substr(colon + 1));
    if (!component) return {};
    // The distance from the first item is the component's index, which holds in the document
    // because Write keeps this order.
    place.items.push_back(Node::Number(static_cast<double>(component - target->components.items.data())));
    return place;
  }

  std::vector<const DraftObject*> objects;
  std::unordered_map<const DraftObject*, int> indexes;
};

}  // namespace

const DraftObject* DraftObject::Find(std::string_view path) const {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // The last step has no slash after it, and substr throws when it starts past the end, hence the
  // min.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  // An empty step stays at the same object, so a leading slash changes nothing and '/' alone is
  // the object itself.
  if (step.empty() || step == ".") return Find(rest);
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  const auto child = std::ranges::find(children, step, &DraftObject::key);
  return child == children.end() ? nullptr : child->Find(rest);
}

DraftObject* DraftObject::Find(std::string_view path) {
  // as_const selects the const overload; without it this call would recurse into itself.
  return const_cast<DraftObject*>(std::as_const(*this).Find(path));
}

std::string WithoutMark(const std::string& key) { return key.substr(0, key.find('#')); }

Node ToDocument(const DraftObject& root) { return DocumentWriter(root).Write(); }

}  // namespace Orvane::ContentBuild
