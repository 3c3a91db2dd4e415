// A picture. Its file, a WebP file from the content build, is not decoded until something draws it.
#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Orvane {

class Sprite : public FileAsset {
 public:
  static void Describe(Type<Sprite>& type);

  // From a downloaded PNG, JPEG or simple SVG. Null when the bytes are not a picture.
  static std::shared_ptr<Sprite> FromBytes(std::string bytes);

  // In layout pixels, whatever the resolution of the file.
  Vec2 size{0};
  // The nine-slice borders: left, top, right, bottom.
  Vec4 slice{0};
  // From the bottom left, 0 to 1.
  Vec2 pivot{0.5f};
};

}  // namespace Orvane
