/*
 * Finds tags, ids and references by plain search, without building a tree. A SymbolTable cuts each
 * symbol file into its outermost elements and indexes them by every id inside; Splice then follows
 * a picture's references through that index and appends what it finds. Nearly everything here is a
 * view into the text of an SvgFile, so those texts must neither move nor change while the table is
 * in use.
 */
#include "tools/content_build/art/svg.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/spelling.h"

namespace Orvane::ContentBuild {
namespace {

constexpr auto kNone = std::string_view::npos;

// Each "<...>" but comments and declarations.
std::vector<std::string_view> TagsOf(std::string_view svg) {
  std::vector<std::string_view> tags;
  for (std::size_t start = svg.find('<'); start != kNone;) {
    const std::string_view rest = svg.substr(start);
    // A comment may contain ">", so it is skipped up to its own end mark; otherwise tags that are
    // commented out would be listed.
    const std::size_t end = rest.find(rest.starts_with("<!--") ? "-->" : ">");
    if (end == kNone) break;
    // rest[1] exists, since a found end means at least one character after the "<".
    if (rest[1] != '!' && rest[1] != '?') tags.push_back(rest.substr(0, end + 1));
    start = svg.find('<', start + end);
  }
  return tags;
}

// The value of an attribute, or empty when it is missing. The name must follow white space and be
// followed by = and a quote, so "width" is not found inside stroke-width="2". The search starts at
// 1, so there is always a character before the match.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name, 1); at != kNone; at = tag.find(name, at + 1)) {
    const std::string_view rest = tag.substr(at + name.size());
    if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && (rest.starts_with("=\"") || rest.starts_with("='"))) {
      return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
  }
  return {};
}

std::vector<std::string_view> IdsIn(std::string_view svg) {
  std::vector<std::string_view> ids;
  for (const std::string_view tag : TagsOf(svg)) {
    if (const std::string_view id = AttributeOf(tag, "id"); !id.empty()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string_view> ReferencesIn(std::string_view svg) {
  std::vector<std::string_view> ids;
  for (const std::string_view tag : TagsOf(svg)) {
    for (std::size_t at = tag.find('#'); at != kNone; at = tag.find('#', at + 1)) {
      std::string_view before = tag.substr(0, at);
      if (before.ends_with('"') || before.ends_with('\'')) before.remove_suffix(1);
      // Tells references from colours: href="#a", url(#a) and url('#a') count, while in
      // fill="#0f0" the text before the sign ends with fill= and is passed over.
      if (before.ends_with("href=") || before.ends_with("url(")) {
        ids.push_back(tag.substr(at + 1, tag.find_first_of("\"')", at) - at - 1));
      }
    }
  }
  return ids;
}

bool IsWrapper(std::string_view tag) {
  tag.remove_prefix(tag[1] == '/' ? 2 : 1);
  return tag.starts_with("svg") || tag.starts_with("defs");
}

}  // namespace

std::string_view RootAttribute(std::string_view svg, std::string_view name) {
  const std::size_t start = svg.find("<svg");
  return start == kNone ? "" : AttributeOf(svg.substr(start, svg.find('>', start) - start), name);
}

// Only the outermost elements below svg and defs become definitions. In <svg><defs><g
// id="a"><path/></g></defs></svg> the first two tags are skipped at depth 0, g raises the depth to
// 1, path leaves it, and </g> brings it back to 0, which defines all from <g to </g>. An element
// that closes itself at depth 0 is a definition at once.
SymbolTable::SymbolTable(const std::vector<SvgFile>& files, Faults& faults) : faults(faults) {
  for (const SvgFile& file : files) {
    int depth = 0;
    const char* start = nullptr;
    for (const std::string_view tag : TagsOf(file.text)) {
      if (depth == 0 && IsWrapper(tag)) continue;
      if (depth == 0) start = tag.data();
      depth += tag[1] == '/' ? -1 : tag.ends_with("/>") ? 0 : 1;
      if (depth == 0) Define({&file, {start, tag.data() + tag.size()}});
    }
    if (depth != 0) faults.Add({file.file}, "the tags do not pair up");
  }
}

void SymbolTable::Define(const Fragment& definition) {
  for (const std::string_view id : IdsIn(definition.text)) {
    // definitions.size() is the place that this definition takes when it is pushed after the loop.
    // An id inside a larger element leads to the whole of that element.
    const auto [known, isNew] = byId.emplace(id, definitions.size());
    if (isNew) continue;
    // The first definition of an id stays in force. If the index is not in the list yet, the same
    // id came earlier within this very definition.
    const Fragment& other = known->second < definitions.size() ? definitions[known->second] : definition;
    faults.Add(Locate(definition, id), fmt::format("'{}' is also defined in {}", id, other.file->file));
  }
  definitions.push_back(definition);
}

std::string SymbolTable::Splice(const SvgFile& picture) const {
  const std::vector<std::string_view> local = IdsIn(picture.text);
  // Ordered by index, so definitions are appended in the order of the symbol files, however the
  // picture refers to them, and the text that serves as a cache key stays stable.
  std::set<std::size_t> needed;
  Gather({&picture, picture.text}, {local.begin(), local.end()}, needed);

  // At the end, so that the renderer's line numbers stay those of the file.
  const std::size_t end = picture.text.rfind("</svg>");
  if (needed.empty() || end == kNone) return picture.text;
  std::string svg = picture.text.substr(0, end) + "<defs>";
  for (const std::size_t index : needed) svg += definitions[index].text;
  return svg + "</defs></svg>\n";
}

void SymbolTable::Gather(const Fragment& user, const std::set<std::string_view>& local,
                         std::set<std::size_t>& needed) const {
  for (const std::string_view id : ReferencesIn(user.text)) {
    // The picture's own ids come before shared ones, also for references made inside a shared
    // definition.
    if (local.contains(id)) continue;
    if (const auto found = byId.find(id); found != byId.end()) {
      // Goes on only into a definition that is new to the set, so two symbols that refer to each
      // other do not recurse for ever.
      if (needed.insert(found->second).second) Gather(definitions[found->second], local, needed);
      continue;
    }
    // The suggestion may come from the picture's own ids or the shared ones. After the fault the
    // remaining references are still checked.
    std::vector<std::string> known(local.begin(), local.end());
    for (const auto& [other, index] : byId) known.emplace_back(other);
    faults.Add(Locate(user, id), fmt::format("unknown symbol '{}'{}", id, DidYouMean(id, known)));
  }
}

Location SymbolTable::Locate(const Fragment& fragment, std::string_view part) {
  return {fragment.file->file, 1 + static_cast<int>(std::count(fragment.file->text.data(), part.data(), '\n'))};
}

}  // namespace Orvane::ContentBuild
