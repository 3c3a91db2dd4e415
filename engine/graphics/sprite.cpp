/*
 * Describes a sprite's fields and makes sprites from encoded bytes in memory.
 */
#include "engine/graphics/sprite.h"

#include <SDL.h>

#include "engine/core/types/type.h"
#include "engine/graphics/device/sdl.h"

namespace Orvane {

ORVANE_TYPE(Sprite);
void Sprite::Describe(Type<Sprite>& type) {
  type.Base<Asset>().Field("size", &Sprite::size).Field("slice", &Sprite::slice).Field("pivot", &Sprite::pivot);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string bytes) {
  // Decoded only to check the bytes and read the size; the sprite's source keeps the encoded
  // bytes.
  const SdlPtr<SDL_Surface> picture = DecodePicture(bytes);
  if (!picture) return nullptr;
  auto sprite = CreateAsset<Sprite>();
  sprite->size = Vec2(picture->w, picture->h);
  sprite->SetSource([bytes = std::move(bytes)] { return bytes; });
  return sprite;
}

}  // namespace Orvane
