// Just enough of SVG to read a picture's root attributes and to splice shared symbols into it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content_build/source/sources.h"

namespace Orvane::ContentBuild {

// Empty when the <svg> element has no such attribute.
std::string_view RootAttribute(std::string_view svg, std::string_view name);

// The definitions in the symbol files, which must outlive it.
class SymbolTable {
 public:
  SymbolTable(const std::vector<SvgFile>& files, Faults& faults);

  // The picture with the definitions that it needs and no others, so that changing one redraws only its users.
  std::string Splice(const SvgFile& picture) const;

 private:
  // A piece of one file's text.
  struct Fragment {
    const SvgFile* file;
    std::string_view text;
  };

  void Define(const Fragment& definition);
  void Gather(const Fragment& user, const std::set<std::string_view>& local, std::set<std::size_t>& needed) const;
  static Location Locate(const Fragment& fragment, std::string_view part);

  Faults& faults;
  std::vector<Fragment> definitions;
  std::map<std::string_view, std::size_t> byId;
};

}  // namespace Orvane::ContentBuild
