#include "backend/services/asset/asset_reference.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"

namespace Orvane::Backend {
namespace {

bool ReadId(AssetReference& reference, const Json& json, ReadContext& context) {
  if (!json.is_string()) return false;
  const auto& id = json.get_ref<const std::string&>();
  if (!id.empty()) context.CheckName(NameKind::Asset, id);
  reference = AssetReference(id);
  return true;
}

}  // namespace

void AssetReference::Describe(Type<AssetReference>& type) {
  type.Field("name", &AssetReference::name).Field("guid", &AssetReference::guid).Shorthand(&ReadId);
}

AssetReference::AssetReference(std::string id) : name(id.substr(id.rfind('/') + 1)), guid(std::move(id)) {}

AssetReference AssetReference::FromString(std::string_view text) {
  const std::size_t mark = text.find('#');
  if (mark == std::string_view::npos) throw std::invalid_argument(fmt::format("'{}' is not an asset reference", text));
  return {std::string(text.substr(0, mark)), std::string(text.substr(mark + 1))};
}

}  // namespace Orvane::Backend
