// A small map that keeps its entries in the order in which they were added. Look-up is linear, and adding or erasing
// invalidates references, as in a vector.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvane {

// Stores the entries as pairs in one vector, so the order of adding is the order of iteration.
// Look-up by key scans from the front through find(), and the accessors turn its iterator into a
// reference. Only operator[] adds an entry, with a value-initialised Mapped, when the key is
// missing.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  // Duplicate keys are all kept here, but look-up reaches just the first of them.
  OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

  auto begin() { return entries.begin(); }
  auto begin() const { return entries.begin(); }
  auto end() { return entries.end(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  // A missing key gives the index size(), which the vector's at() answers with std::out_of_range.
  Mapped& at(const Key& key) { return entries.at(find(key) - begin()).second; }
  const Mapped& at(const Key& key) const { return entries.at(find(key) - begin()).second; }
  Mapped& operator[](const Key& key) {
    const auto found = find(key);
    return found != end() ? found->second : entries.emplace_back(key, Mapped()).second;
  }

  std::size_t erase(const Key& key) {
    // The key is copied because it may refer to an entry of this very map, which erase_if
    // overwrites as it closes the gaps.
    return std::erase_if(entries, [doomed = key](const value_type& entry) { return entry.first == doomed; });
  }
  void clear() { entries.clear(); }

  // Order counts: equal entries added in a different order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

}  // namespace Orvane
