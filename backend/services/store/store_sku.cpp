/*
 * Describes the catalog's assets field by field and flattens a tree of lists into one vector of
 * products. EnumerateItems starts with an empty result and an empty visited set, and Collect fills
 * both as it recurses.
 */
#include "backend/services/store/store_sku.h"

#include <set>

#include "engine/core/types/type.h"

namespace Orvane::Backend {
namespace {

void Collect(const StoreSKUList& list, ProductList& products, std::set<const StoreSKUList*>& visited) {
  // A list is marked before its children are walked, so one that contains itself ends the
  // recursion. Only lists are checked: a product that stands in two different lists comes out
  // twice.
  if (!visited.insert(&list).second) return;
  for (const auto& item : list.items) {
    if (item) products.push_back(item);
  }
  for (const auto& child : list.childLists) {
    if (child) Collect(*child, products, visited);
  }
}

}  // namespace

ORVANE_TYPE(StoreSKU);
void StoreSKU::Describe(Type<StoreSKU>& type) {
  type.Base<Asset>()
      .Implements<IProduct>()
      .Field("amazonAppsID", &StoreSKU::amazonAppsID)
      .Field("appleAppStoreID", &StoreSKU::appleAppStoreID)
      .Field("socialNetworkID", &StoreSKU::socialNetworkID)
      .Field("googlePlayID", &StoreSKU::googlePlayID)
      .Field("cost", &StoreSKU::cost)
      .Field("icon", &StoreSKU::icon)
      .Field("reward", &StoreSKU::reward)
      .Field("bundledItems", &StoreSKU::bundledItems);
}

ORVANE_TYPE(StoreSKUList);
void StoreSKUList::Describe(Type<StoreSKUList>& type) {
  type.Base<Asset>().Field("childLists", &StoreSKUList::childLists).Field("items", &StoreSKUList::items);
}

ProductList StoreSKUList::EnumerateItems() const {
  ProductList products;
  std::set<const StoreSKUList*> visited;
  Collect(*this, products, visited);
  return products;
}

}  // namespace Orvane::Backend
