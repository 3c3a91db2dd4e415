// One entry of a store: what it gives, its price, its picture, its badges and the lines of a bundle. Decorators add
// the badges and lines, each by its own rule, in the order that the store lists them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "game/shell/config/store_config.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Image;
class Sprite;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class IStoreService;
}

namespace Orvane::Solitaire {

class StoreItemDecorator;

// The pictures of a store's entries, by name. A product's icon is the one named like its own icon asset.
using StoreIcons = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;
StoreIcons IconsByName(const std::vector<std::shared_ptr<Sprite>>& sprites);
// Gives the sku its product and icon. False, and logged, when the store does not sell it.
bool FindProductAndIcon(StoreItemSKU& sku, const Backend::IStoreService& store, const StoreIcons& icons);

class StoreItem : public Component {
 public:
  // A line of a bundle: a picture and a text, either of which may be missing.
  struct BundledItem {
    static void Describe(Type<BundledItem>& type);

    Handle<Image> icon;
    Handle<Text> text;
  };

  static void Describe(Type<StoreItem>& type);

  // The sku has its product.
  void Initialize(const StoreItemSKU& sku, const std::vector<std::shared_ptr<StoreItemDecorator>>& decorators);
  // Each line once, in order; none once all are taken.
  std::optional<BundledItem> GetNextBundledItem();

  Handle<Text> QuantityText() const { return quantity.target; }
  Handle<Text> PriceText() const { return price.target; }
  Handle<SceneObject> TagContainer() const { return tagContainer; }
  Handle<Image> Icon() const { return icon; }

 protected:
  void HandleCreated() override;

 private:
  FormattedText quantity;
  FormattedText price;
  Handle<Image> icon;
  // Optional.
  Handle<SceneObject> tagContainer;
  std::vector<BundledItem> bundledItems;
  std::size_t bundledItemIndex = 0;
};

class StoreItemDecorator : public Asset {
 public:
  static void Describe(Type<StoreItemDecorator>& type);

  virtual void Decorate(StoreItem& item, const StoreItemSKU& sku) const = 0;
};

// A badge, for an entry whose tags hold all of this one's.
class TagDecorator final : public StoreItemDecorator {
 public:
  static void Describe(Type<TagDecorator>& type);

  void Decorate(StoreItem& item, const StoreItemSKU& sku) const override;

 private:
  StoreItemTag tag = StoreItemTag::None;
  Handle<SceneObject> badge;
};

// Fills the entry's next bundle line with the first of the product's bundled rewards of one kind.
class BundledItemDecorator final : public StoreItemDecorator {
 public:
  static void Describe(Type<BundledItemDecorator>& type);

  void Decorate(StoreItem& item, const StoreItemSKU& sku) const override;

 private:
  // A reward provider's name.
  std::string itemType;
  // Gets the quantity; backslash escapes become their characters.
  std::string format = "×{0}";
  std::shared_ptr<Sprite> sprite;
};

}  // namespace Orvane::Solitaire
