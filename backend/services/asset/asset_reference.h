// Names an asset that is loaded on demand, through IAssetService. Content writes just the id, which the content build
// checks: `templateAsset: popups/store`.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Orvane::Backend {

class AssetReference {
 public:
  static void Describe(Type<AssetReference>& type);

  AssetReference() = default;
  AssetReference(std::string name, std::string guid) : name(std::move(name)), guid(std::move(guid)) {}
  // Named after the last part of the id.
  explicit AssetReference(std::string id);

  // "name#guid", as the server's records write it. Throws std::invalid_argument for a text without "#".
  static AssetReference FromString(std::string_view text);
  std::string ToString() const { return name + '#' + guid; }

  // For people; loading goes by the id.
  const std::string& Name() const { return name; }
  const std::string& GUID() const { return guid; }

  // False when it names nothing.
  explicit operator bool() const { return !guid.empty(); }
  bool operator==(const AssetReference&) const = default;

 private:
  std::string name;
  std::string guid;
};

}  // namespace Orvane::Backend
