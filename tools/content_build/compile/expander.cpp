/*
 * Resolves what YAML files build on with 'use' and passes the result to a callback as layers,
 * bases before what uses them and with variables already replaced. Arguments travel down the chain
 * of files, and the record of which were declared travels back up, so that an unknown parameter is
 * reported at the 'with' that wrote it. Nodes also receive a scope, the object from which their
 * paths are read. The chain of open files is kept to stop a file from using itself.
 */
#include "tools/content_build/compile/expander.h"

#include <algorithm>
#include <cctype>

#include "engine/core/spelling.h"

namespace Orvane::ContentBuild {
namespace {

// Deeper than any real chain of files; it only ends a circle.
constexpr int kLongestChain = 32;

bool IsNameStart(char letter) { return std::isalpha(static_cast<unsigned char>(letter)); }
bool IsNamePart(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// True for $size, which can stand for a node of any kind. ${size} and '$size px' are not whole
// variables and go through Interpolate as text.
bool IsWholeVariable(const Node& node) {
  const std::string& text = node.text;
  return node.IsScalar() && text.size() > 1 && text[0] == '$' && IsNameStart(text[1]) &&
         std::all_of(text.begin() + 1, text.end(), IsNamePart);
}

void SetMissingScope(Node& node, const DraftObject* root) {
  // A value handed in through 'with' keeps the scope of the file that wrote it, so its paths still
  // start there.
  if (!node.scope) node.scope = root;
  for (Node& item : node.items) SetMissingScope(item, root);
}

}  // namespace

bool IsExpansionKey(std::string_view key) {
  return key == "use" || key == "with" || key == "params" || key == "abstract" || key == "anchors";
}

Expander::Expander(const Sources& sources, std::string id, Faults& faults)
    : sources(sources), id(std::move(id)), faults(faults) {}

bool Expander::IsAsset(const Node& file) const {
  const Node* current = &file;
  // Runs without the circle check in ApplyBases, so the limit is what ends a circle here. Of
  // several bases, the first alone is followed.
  for (int step = 0; step < kLongestChain; ++step) {
    if (current->Find("type")) return true;
    const Node* use = current->Find("use");
    if (!use || use->AsList().empty()) break;
    const auto base = sources.documents.find(use->AsList().front().text);
    if (base == sources.documents.end()) break;
    current = &base->second;
  }
  return false;
}

void Expander::ExpandFile(const DraftObject* root, Layer apply) {
  Arguments none;
  Open(id, none, root, apply);
}

void Expander::ExpandBody(const Node& body, const DraftObject* root, Layer apply) {
  Arguments none;
  // Layers from the bases are passed on as used, whatever flag they arrive with; the body itself
  // is not used but written in place.
  ApplyBases(body, none, root, [&](const Node& base, bool) { apply(base, true); });
  apply(body, false);
}

void Expander::Open(const std::string& fileId, Arguments& arguments, const DraftObject* root, Layer apply) {
  const Node& file = sources.documents.at(fileId);
  Node parameters = Node::Map();
  if (const Node* declared = file.Find("params")) {
    if (!declared->IsMap()) Fault(declared->where, "'params' holds names and their defaults");
    for (const Node& parameter : declared->items) {
      const Node* given = arguments.values.Find(parameter.key);
      // A default sees the parameters declared above it: with width: 10 and height: $width,
      // passing width 20 makes both 20.
      parameters.Set(parameter.key, given ? *given : Substitute(parameter, parameters, root));
      arguments.offered.push_back(parameter.key);
      if (given) arguments.claimed.insert(parameter.key);
    }
  }

  Node body = Node::Map(file.where);
  for (const Node& entry : file.items) {
    // 'use' and 'with' are substituted as well, so a parameter can choose the base or be handed on
    // to it.
    if (entry.key != "params" && entry.key != "anchors") body.items.push_back(Substitute(entry, parameters, root));
  }

  // What this file does not declare goes on to the files that it builds on.
  Arguments passed;
  for (const Node& argument : arguments.values.items) {
    if (!parameters.Find(argument.key)) passed.values.items.push_back(argument);
  }
  // Stays on the chain while the layers are applied, so a child or field in this file that uses
  // the file again is caught too. For the outermost file the chain has one entry, and its body is
  // not marked as used.
  chain.push_back(fileId);
  ApplyBases(body, passed, root, apply);
  apply(body, chain.size() > 1);
  chain.pop_back();
  // Hands what the bases declared back to the caller, in addition to this file's own parameters.
  arguments.claimed.merge(passed.claimed);
  arguments.offered.insert(arguments.offered.end(), passed.offered.begin(), passed.offered.end());
}

void Expander::ApplyBases(const Node& body, Arguments& outer, const DraftObject* root, Layer apply) {
  const Node* use = body.Find("use");
  const Node* with = body.Find("with");
  if (with && (!use || !with->IsMap())) {
    return Fault(with->keyWhere, "'with' holds parameters and their values, for a 'use' beside it");
  }
  if (!use) return;

  Arguments arguments{.values = with ? *with : Node::Map()};
  // Arguments from outside win over this 'with': if a file in the middle passes size 1 and its
  // user passes size 2, the base gets 2.
  for (const Node& argument : outer.values.items) arguments.values.Set(argument.key, argument);
  for (const Node& base : use->AsList()) {
    if (!sources.documents.contains(base.text)) {
      std::vector<std::string> known;
      for (const auto& [other, file] : sources.documents) known.push_back(other);
      return Fault(base.where, "there is no file '" + base.text + "' to use" + DidYouMean(base.text, known));
    }
    if (std::ranges::count(chain, base.text) > 0) return Fault(base.where, "'" + base.text + "' ends up using itself");
    // Bases are opened in the order written, so a later one lies over an earlier one. They share
    // one Arguments, in which their claims add up.
    Open(base.text, arguments, root, apply);
  }

  // Waits for all the bases, since one of several may declare the parameter. Arguments from
  // outside are not judged here but at the 'with' that wrote them.
  for (const Node& argument : with ? std::span(with->items) : std::span<const Node>()) {
    if (arguments.claimed.contains(argument.key)) continue;
    Fault(argument.keyWhere, "unknown parameter '" + argument.key + "'" + DidYouMean(argument.key, arguments.offered));
  }
  outer.claimed = std::move(arguments.claimed);
  outer.offered = std::move(arguments.offered);
}

Node Expander::ExpandAsset() {
  Node asset = Node::Map(sources.documents.at(id).where);
  // An asset file has no root object, so its own texts get a null scope.
  ExpandFile(nullptr, [&](const Node& body, bool isUsed) { MergeAsset(asset, body, isUsed); });
  return asset;
}

Node Expander::ExpandValue(Node value) {
  if (!value.Find("use")) {
    for (Node& item : value.items) item = ExpandValue(std::move(item));
    // A call without a target goes to the root of the file that wrote it.
    if (const Node* call = value.Find("call"); call && call->scope && !value.Find("target")) {
      // In DraftObject::Find, '/' stays at the object where the search starts, and that is the
      // scope given here.
      value.Set("target", {.kind = Node::Kind::Quoted, .text = "/", .where = call->where, .scope = call->scope});
    }
    return value;
  }
  Node asset = Node::Map(value.where);
  ExpandBody(value, value.scope, [&](const Node& body, bool isUsed) { MergeAsset(asset, body, isUsed); });
  asset.tag = Node::Tag::Replace;
  // MergeAsset fills in the entries alone, so the place among the surrounding fields has to be
  // restored from the value.
  asset.key = value.key;
  asset.keyWhere = value.keyWhere;
  return asset;
}

// Key by key, so that naming a derived class keeps the base's fields.
void Expander::MergeAsset(Node& asset, const Node& body, bool isUsed) {
  for (const Node& entry : body.items) {
    // An asset built on another inherits its type and fields but not its assetName.
    if (IsExpansionKey(entry.key) || (isUsed && entry.key == "assetName")) continue;
    if (entry.tag == Node::Tag::Remove) {
      asset.Erase(entry.key);
    } else {
      Node* old = asset.Find(entry.key);
      (old ? *old : asset.items.emplace_back()).Merge(ExpandValue(entry));
    }
  }
}

Node Expander::Substitute(const Node& node, const Node& parameters, const DraftObject* root) const {
  Node result{.kind = node.kind, .where = node.where, .scope = root};
  if (!IsWholeVariable(node)) {
    result.text = Interpolate(node.text, node.where, parameters);
    result.items.reserve(node.items.size());
    for (const Node& item : node.items) result.items.push_back(Substitute(item, parameters, root));
  } else if (const Node* value = Variable(node.text.substr(1), node.where, parameters)) {
    // Takes over the value with its kind, so a list or map can be passed whole. A scalar put where
    // the variable was quoted becomes quoted too. If the variable is unknown, the node stays empty
    // after the fault.
    result = *value;
    if (node.kind == Node::Kind::Quoted && result.IsScalar()) result.kind = Node::Kind::Quoted;
    SetMissingScope(result, root);
  }
  if (node.tag != Node::Tag::None) result.tag = node.tag;
  // Comes after the copy above, which brings the parameter's own key along.
  result.key = Interpolate(node.key, node.keyWhere, parameters);
  result.keyWhere = node.keyWhere;
  return result;
}

std::string Expander::Interpolate(const std::string& text, Location where, const Node& parameters) const {
  if (text.find('$') == std::string::npos) return text;
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const bool braced = text.compare(at, 2, "${") == 0;
    const std::size_t start = at + (braced ? 2 : 1);
    // A dollar sign without a name after it is kept, and two in a row give one, so $$name comes
    // out as $name. At the end of the text, text[start] is the terminating null, which starts no
    // name.
    if (text[at] != '$' || !IsNameStart(text[start])) {
      result += text[at];
      at += text.compare(at, 2, "$$") == 0 ? 2 : 1;
      continue;
    }
    std::size_t end = start;
    while (IsNamePart(text[end])) ++end;
    const std::string name = text.substr(start, end - start);
    if (const Node* value = Variable(name, where, parameters)) {
      if (value->IsList() || value->IsMap()) Fault(where, "'$" + name + "' cannot be part of a text");
      result += value->text;
    }
    // With size 4, ${size}px gives 4px. The closing brace is skipped if it is there.
    at = end + (braced && text[end] == '}' ? 1 : 0);
  }
  return result;
}

const Node* Expander::Variable(const std::string& name, Location where, const Node& parameters) const {
  std::vector<std::string> known;
  // Parameters are searched first and so hide a constant of the same name. The result points into
  // the node that was searched and holds as long as that node is left unchanged.
  for (const Node* names : {&parameters, &sources.constants}) {
    if (const Node* value = names->Find(name)) return value;
  }
  for (const Node* names : {&parameters, &sources.constants}) {
    for (const Node& entry : names->items) known.push_back(entry.key);
  }
  Fault(where, "'$" + name + "' is neither a parameter nor a constant" + DidYouMean(name, known));
  return nullptr;
}

}  // namespace Orvane::ContentBuild
