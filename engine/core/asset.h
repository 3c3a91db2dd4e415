// Authored data that lives outside any scene: configuration, sprites, sounds, animators. Assets are held by
// shared_ptr. Content loads each one once, so whoever changes an asset changes it for everyone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Orvane {

class Asset : public Object {
 public:
  // Ends the name of a copy.
  static constexpr std::string_view kCopySuffix = " (copy)";

  static void Describe(Type<Asset>& type);

  // Not Name(): several assets have a designer's field of that name.
  const std::string& AssetName() const { return assetName; }
  void SetAssetName(std::string name) { assetName = std::move(name); }

  // Called once, by whoever made the asset, when its fields are set.
  virtual void HandleEnabled() {}

 private:
  std::string assetName;
};

// Bytes that stay where they are for as long as anyone holds them.
using SharedBytes = std::shared_ptr<const std::string_view>;
SharedBytes ShareCopy(std::string bytes);

// An asset with a file behind it: a picture, a font, a sound. The bytes are fetched when asked for, and not kept.
class FileAsset : public Asset {
 public:
  // Throws when there is no file or it cannot be read.
  std::string ReadBytes() const { return source(); }
  // For bytes that are kept a long time, of which little is touched, as a font's: where the file's pages can be mapped,
  // only those touched take memory. Otherwise, or when the source cannot map, they are read whole. Throws as
  // ReadBytes() does.
  SharedBytes ShareBytes() const { return share ? share() : ShareCopy(ReadBytes()); }
  void SetSource(std::function<std::string()> read, std::function<SharedBytes()> shareBytes = {}) {
    source = std::move(read);
    share = std::move(shareBytes);
  }

 private:
  std::function<std::string()> source;
  std::function<SharedBytes()> share;
};

// An asset or component with rules of its own for the content build, which asks it once everything is loaded.
class IContentCheck {
 public:
  virtual ~IContentCheck() = default;
  // Throws DataError, whose path leads to the field at fault.
  virtual void CheckContent() const = 0;
};

// An asset made by code, with its defaults.
template <class T>
std::shared_ptr<T> CreateAsset(std::string name = {}) {
  auto asset = std::make_shared<T>();
  asset->SetAssetName(std::move(name));
  static_cast<Asset&>(*asset).HandleEnabled();
  return asset;
}

// A new asset of the same class with the same described fields. It is enabled, but not injected.
std::shared_ptr<Asset> CopyAsset(const Asset& source);

template <class T>
std::shared_ptr<T> CopyAsset(const T& source) {
  return std::static_pointer_cast<T>(CopyAsset(static_cast<const Asset&>(source)));
}

}  // namespace Orvane
