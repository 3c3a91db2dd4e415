// The catalog: which bundle holds each asset, and which file is each bundle. The content build packages it, the
// server's changes are laid over it, and the result is kept on the device. Entries are replaced but never removed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/foundation/utility/version.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

struct AssetInfo {
  static void Describe(Type<AssetInfo>& type);
  const std::string& Key() const { return guid; }

  std::string guid;
  // Inside its bundle.
  std::string name;
  std::string bundleName;
};

struct BundleInfo {
  static void Describe(Type<BundleInfo>& type);
  const std::string& Key() const { return name; }

  // The checksum may come from the server, and is about to become part of a path.
  bool HasSafeFileName() const;

  std::string name;
  std::string hash;
  // The file's SHA-256, and also its name.
  std::string checksum;
  std::int64_t size = 0;
  // Comes with the program, and is never downloaded.
  bool builtIn = false;
  std::vector<std::string> dependencies;
};

template <class Entry>
struct BaseCache {
  static void Describe(Type<BaseCache>& type) {
    type.Field("lastUpdated", &BaseCache::lastUpdated)
        .Field("buildTime", &BaseCache::buildTime)
        .Field("values", &BaseCache::values)
        .Field("version", &BaseCache::version);
  }

  const Entry* Find(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
  }

  void Update(const std::vector<Entry>& entries, std::int64_t now) {
    for (const Entry& entry : entries) values[entry.Key()] = entry;
    lastUpdated = now;
  }

  // Takes the catalog of a newer build, once: after that, what the server says wins over it.
  void Merge(const BaseCache& packaged) {
    if (Version(packaged.version) <= Version(version) && packaged.buildTime <= buildTime) return;
    for (const auto& [key, entry] : packaged.values) values[key] = entry;
    lastUpdated = packaged.lastUpdated;
    buildTime = packaged.buildTime;
    version = packaged.version;
  }

  // When the last check that brought entries began, in Unix seconds.
  std::int64_t lastUpdated = 0;
  std::int64_t buildTime = 0;
  std::map<std::string, Entry> values;
  std::string version;
};

// Their files are named after them.
struct AssetCache : BaseCache<AssetInfo> {};
struct BundleCache : BaseCache<BundleInfo> {};

}  // namespace Orvane::Backend
