// Two kinds of forgetting: when nobody else holds a value, and when its time has come.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Backend {

// Does not keep its values alive.
template <class K, class V>
class WeakCache {
 public:
  void Add(const K& key, const std::shared_ptr<V>& value) { references[key] = value; }
  void Remove(const K& key) { references.erase(key); }
  void Clear() { references.clear(); }

  // Null when the value is missing, gone or not a U.
  template <class U = V>
  std::shared_ptr<U> Get(const K& key) {
    const auto found = references.find(key);
    if (found == references.end()) return nullptr;
    const std::shared_ptr<V> value = found->second.lock();
    if (!value) references.erase(found);
    return std::dynamic_pointer_cast<U>(value);
  }

 private:
  std::map<K, std::weak_ptr<V>> references;
};

// A schedule of keys, in whatever unit of time the caller likes.
template <class Key>
class CacheExpiry {
 public:
  // A key that is set to the expiration it has keeps its place among its equals.
  void Set(const Key& key, std::int64_t expiration) {
    const auto found = values.find(key);
    if (found != values.end() && found->second.first == expiration) return;
    Remove(key);
    const Slot slot{expiration, nextSerial++};
    values.emplace(key, slot);
    entries.emplace(slot, key);
  }

  void Remove(const Key& key) {
    if (const auto removed = values.extract(key)) entries.erase(removed.mapped());
  }

  // Takes the keys that are due at or before that time off the schedule and into ExpiredItems(), earliest first.
  void Update(std::int64_t time) {
    expiredItems.clear();
    while (!entries.empty() && entries.begin()->first.first <= time) {
      Remove(expiredItems.emplace_back(entries.begin()->second));
    }
  }

  const std::vector<Key>& ExpiredItems() const { return expiredItems; }

 private:
  // The expiration, then the order of scheduling.
  using Slot = std::pair<std::int64_t, std::uint64_t>;

  std::map<Key, Slot> values;
  std::map<Slot, Key> entries;
  std::vector<Key> expiredItems;
  std::uint64_t nextSerial = 0;
};

}  // namespace Orvane::Backend
