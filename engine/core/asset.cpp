#include "engine/core/asset.h"

#include "engine/core/types/type.h"

namespace Orvane {

// The name is not stored: an asset that doubles as a player's record must not upload it.
void Asset::Describe(Type<Asset>& type) { type.Field("assetName", &Asset::assetName).Unstored(); }

SharedBytes ShareCopy(std::string bytes) {
  struct Copy {
    explicit Copy(std::string text) : bytes(std::move(text)), view(bytes) {}
    std::string bytes;
    std::string_view view;
  };
  const auto copy = std::make_shared<const Copy>(std::move(bytes));
  return {copy, &copy->view};
}

std::shared_ptr<Asset> CopyAsset(const Asset& source) {
  const Instance original = InstanceOfObject(source);
  if (!original) throw std::invalid_argument(NameOf(typeid(source)) + " is not registered, so it cannot be copied");
  auto copy = original.type->Create<Asset>();
  CopyMembers(InstanceOfObject(*copy), original);
  copy->SetAssetName(source.AssetName() + std::string(Asset::kCopySuffix));
  copy->HandleEnabled();
  return copy;
}

}  // namespace Orvane
