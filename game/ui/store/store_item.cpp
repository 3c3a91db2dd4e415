/*
 * Fills one store entry and resolves the data it needs. FindProductAndIcon() must have given the
 * sku its product before StoreItem::Initialize() runs, which sets the texts and picture and then
 * hands the entry to its decorators in turn. They reach back into the entry: one puts a badge in
 * its tag container, another takes its next free bundle line through GetNextBundledItem().
 */
#include "game/ui/store/store_item.h"

#include <algorithm>

#include "backend/services/store/store_service.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {
namespace {

// A product's icon goes by the last part of its id, as sprites are named.
std::string_view Stem(std::string_view id) { return id.substr(id.find_last_of('/') + 1); }

}  // namespace

// Null sprites are skipped. Of two sprites with the same last name part the first is kept, because
// emplace() does not overwrite.
StoreIcons IconsByName(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  StoreIcons icons;
  for (const auto& sprite : sprites) {
    if (sprite) icons.emplace(Stem(sprite->AssetName()), sprite);
  }
  return icons;
}

bool FindProductAndIcon(StoreItemSKU& sku, const Backend::IStoreService& store, const StoreIcons& icons) {
  sku.product = store.FindProduct(sku.sku);
  if (!sku.product) {
    Log::Error("Unable to find product definition for '{}'", sku.sku);
    return false;
  }
  // Only the last part of the name counts, so "a/b/coins" finds the sprite "coins"; a name without
  // a slash is compared whole.
  const auto icon = icons.find(Stem(sku.product->Icon().Name()));
  // A missing picture does not keep the product out of the store: the icon stays null and the
  // result is still true.
  sku.icon = icon == icons.end() ? nullptr : icon->second;
  return true;
}

void StoreItem::BundledItem::Describe(Type<BundledItem>& type) {
  type.Field("icon", &BundledItem::icon).Field("text", &BundledItem::text);
}

ORVANE_TYPE(StoreItem);
void StoreItem::Describe(Type<StoreItem>& type) {
  type.Base<Component>()
      .Field("quantity", &StoreItem::quantity)
      .Field("price", &StoreItem::price)
      .Field("icon", &StoreItem::icon)
      .Field("tagContainer", &StoreItem::tagContainer)
      .Field("bundledItems", &StoreItem::bundledItems);
}

// The lines start hidden, and a decorator shows the one it fills. This has to come before
// Initialize(), or it would hide lines already filled.
void StoreItem::HandleCreated() {
  for (const BundledItem& slot : bundledItems) {
    if (slot.icon) slot.icon->Owner().SetActive(false);
    if (slot.text) slot.text->Owner().SetActive(false);
  }
}

void StoreItem::Initialize(const StoreItemSKU& sku,
                           const std::vector<std::shared_ptr<StoreItemDecorator>>& decorators) {
  quantity.Set(sku.product->Reward().quantity);
  price.Set(sku.product->Cost());
  if (icon) icon->SetSprite(sku.icon);
  // Cleared before the decorators run, as they add their badges to this container.
  if (tagContainer) tagContainer->DestroyChildren();
  for (const auto& decorator : decorators) {
    if (decorator) decorator->Decorate(*this, sku);
  }
}

// The index only moves forward, so two decorators never get the same line, and their order decides
// which line each one fills.
std::optional<StoreItem::BundledItem> StoreItem::GetNextBundledItem() {
  if (bundledItemIndex >= bundledItems.size()) return std::nullopt;
  return bundledItems[bundledItemIndex++];
}

void StoreItemDecorator::Describe(Type<StoreItemDecorator>& type) { type.Base<Asset>(); }

ORVANE_TYPE(TagDecorator);
void TagDecorator::Describe(Type<TagDecorator>& type) {
  type.Base<StoreItemDecorator>().Field("tag", &TagDecorator::tag).Field("template", &TagDecorator::badge);
}

void TagDecorator::Decorate(StoreItem& item, const StoreItemSKU& sku) const {
  // The tags are bit masks, and all wanted bits must be present: with a wanted 3, an entry with 1
  // gives 1 & 3 = 1 and gets no badge, while one with 7 gives 3 and gets it.
  const int wanted = static_cast<int>(tag);
  if ((static_cast<int>(sku.tags) & wanted) != wanted || !item.TagContainer() || !badge) return;
  Instantiate(*badge, item.TagContainer());
}

ORVANE_TYPE(BundledItemDecorator);
void BundledItemDecorator::Describe(Type<BundledItemDecorator>& type) {
  type.Base<StoreItemDecorator>()
      .Field("itemType", &BundledItemDecorator::itemType)
      .Field("format", &BundledItemDecorator::format)
      .Field("sprite", &BundledItemDecorator::sprite);
}

void BundledItemDecorator::Decorate(StoreItem& item, const StoreItemSKU& sku) const {
  const auto& bundled = sku.product->BundledItems();
  const auto reward = std::ranges::find(bundled, itemType, &Backend::Reward::name);
  // Checked before a line is taken, so a product without this reward leaves no gap in the bundle's
  // lines.
  if (reward == bundled.end()) return;
  const auto slot = item.GetNextBundledItem();
  if (!slot) return;
  if (slot->icon) {
    slot->icon->SetSprite(sprite);
    slot->icon->Owner().SetActive(true);
  }
  if (slot->text) {
    // With the default format a quantity of 3 reads "×3".
    slot->text->SetText(Unescape(Format(format, reward->quantity)));
    slot->text->Owner().SetActive(true);
  }
}

}  // namespace Orvane::Solitaire
