// The catalog of what is sold for money: products, in a tree of lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "backend/services/reward/reward.h"
#include "engine/core/asset.h"

namespace Orvane::Backend {

class IProduct {
 public:
  virtual ~IProduct() = default;

  // The name that the game and the server know it by.
  virtual const std::string& GenericID() const = 0;
  // What each store calls it; empty where it is not sold.
  virtual const std::string& AppleAppStoreID() const = 0;
  virtual const std::string& SocialNetworkID() const = 0;
  virtual const std::string& GooglePlayID() const = 0;
  virtual const std::string& AmazonAppsID() const = 0;
  virtual const std::string& CurrentPlatformID() const = 0;

  // In dollars.
  virtual double Cost() const = 0;
  // A Sprite.
  virtual const AssetReference& Icon() const = 0;
  virtual const Backend::Reward& Reward() const = 0;
  // Given after the main reward, in order.
  virtual const std::vector<Backend::Reward>& BundledItems() const = 0;
};

using ProductList = std::vector<std::shared_ptr<const IProduct>>;

// Its GenericID is the asset's name.
class StoreSKU final : public Asset, public IProduct {
 public:
  static void Describe(Type<StoreSKU>& type);

  const std::string& GenericID() const override { return AssetName(); }
  const std::string& AppleAppStoreID() const override { return appleAppStoreID; }
  const std::string& SocialNetworkID() const override { return socialNetworkID; }
  const std::string& GooglePlayID() const override { return googlePlayID; }
  const std::string& AmazonAppsID() const override { return amazonAppsID; }
  const std::string& CurrentPlatformID() const override { return googlePlayID; }

  double Cost() const override { return cost; }
  const AssetReference& Icon() const override { return icon; }
  const Backend::Reward& Reward() const override { return reward; }
  const std::vector<Backend::Reward>& BundledItems() const override { return bundledItems; }

 private:
  std::string amazonAppsID;
  std::string appleAppStoreID;
  std::string socialNetworkID;
  std::string googlePlayID;
  double cost = 0;
  AssetReference icon;
  Backend::Reward reward;
  std::vector<Backend::Reward> bundledItems;
};

class StoreSKUList final : public Asset {
 public:
  static void Describe(Type<StoreSKUList>& type);

  // Its own items, then those of each child list, depth first. A list that is reached twice counts once.
  ProductList EnumerateItems() const;

  std::vector<std::shared_ptr<StoreSKUList>> childLists;
  std::vector<std::shared_ptr<StoreSKU>> items;
};

}  // namespace Orvane::Backend
