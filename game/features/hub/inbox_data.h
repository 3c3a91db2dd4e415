// The inbox: what waits for the player under a text key, such as a tournament's bonus that may be collected a while
// after the tournament. It is kept in the cloud database, and each item shows in the event hub as a Reward entry,
// with the template that the item names. One object lives for the whole run.
//
// Items added before the player's record has been delivered wait in a buffer, and replace stored items of their key
// when it comes. A stored key ignores a second AddItem: the first item's time and rewards stay.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "backend/services/reward/reward.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class InboxData final : public Backend::AbstractPersistentObject<InboxData> {
 public:
  struct Item {
    static void Describe(Type<Item>& type);
    bool operator==(const Item&) const = default;

    std::string key;
    // "name#guid", or empty for none.
    std::string asset;
    // Unix seconds from which it can be collected; 0 for at once.
    std::int64_t timestamp = 0;
    std::vector<Backend::Reward> items;
  };

  static void Describe(Type<InboxData>& type);

  void AddItem(const std::string& key, const Backend::AssetReference& asset) { AddItem(key, asset, 0, {}); }
  void AddItem(const std::string& key, const Backend::AssetReference& asset, std::int64_t timestamp,
               std::span<const Backend::Reward> attachedItems);
  void RemoveItem(const std::string& key);

  // 0 when the key is not stored.
  std::int64_t GetTimestamp(const std::string& key) const;
  // Empty when the key is not stored.
  std::vector<Backend::Reward> GetAttachedItems(const std::string& key) const;

  void Connect() override;
  void Disconnect() override;
  void Reset() override;

 private:
  void Register(const Item& item) const;
  void Withdraw(const std::string& key) const;

  Handle<Backend::IEventService> eventService;
  std::map<std::string, Item> items;
  std::map<std::string, Item> buffer;
};

}  // namespace Orvane::Solitaire
