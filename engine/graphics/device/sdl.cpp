/*
 * Keeps one pixel convention between decoded pictures and textures. DecodePicture yields
 * premultiplied ARGB8888, and MakeTexture fixes in each texture's blend mode whether the renderer
 * can blend that. UpdateTexture reads the mode back and either uploads the pixels as they are or
 * divides the alpha out first, so the blend mode is the only record of which form a texture holds.
 */
#include "engine/graphics/device/sdl.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/vec2.hpp>

namespace Orvane {
namespace {

// Source plus destination times (1 - source alpha), for colour and alpha alike: the colour was
// already multiplied by its alpha.
const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

}  // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(std::string_view attempt) {
  // SDL keeps only the latest message, so another SDL call between the failure and this one could
  // replace it.
  throw std::runtime_error(fmt::format("Could not {}: {}", attempt, SDL_GetError()));
}

SdlPtr<SDL_Surface> DecodePicture(std::string_view bytes) {
  // The decoders would otherwise set themselves up at first use, on two threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);

  // The stream only borrows the bytes, which must last until this call returns; true has it closed
  // even if decoding fails.
  const SdlPtr<SDL_Surface> decoded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
  if (!decoded) return nullptr;

  SdlPtr<SDL_Surface> picture(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!picture) return nullptr;
  SDL_PremultiplyAlpha(picture->w, picture->h, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch,
                       SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
  return picture;
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height, bool isTarget) {
  auto texture = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                       isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height),
                     "make a texture");
  // Setting a mode fails where the renderer does not support it, so this throws only once straight
  // alpha is refused too.
  if (SDL_SetTextureBlendMode(texture.get(), kPremultiplied) != 0 &&
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) != 0) {
    ThrowSdlError("blend a texture");
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

bool BlendsPremultiplied(SDL_Texture& texture) {
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(&texture, &mode);
  // Additive counts as straight, so a straight texture switched to additive light still gets
  // straightened pixels.
  return mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD;
}

void UpdateTexture(SDL_Texture& texture, const SDL_Rect* area, const void* pixels, int pitch) {
  if (BlendsPremultiplied(texture)) {
    SDL_UpdateTexture(&texture, area, pixels, pitch);
    return;
  }
  glm::ivec2 size(0);
  if (area) {
    size = {area->w, area->h};
  } else {
    SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
  }
  // Packed without gaps between rows, unlike the source, whose rows lie pitch bytes apart and
  // start at the area's own first pixel.
  std::vector<Uint32> straight(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + y * pitch);
    std::transform(row, row + size.x, &straight[static_cast<std::size_t>(y) * size.x], [](Uint32 pixel) {
      const Uint32 alpha = pixel >> 24;
      // Zero would divide by zero below, and at 255 both forms are equal.
      if (alpha == 0 || alpha == 255) return pixel;
      const auto channel = [&](int shift) {
        // Rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A channel above its
        // alpha would exceed 255 and spill into the next one, hence the limit.
        return std::min<Uint32>(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255) << shift;
      };
      return alpha << 24 | channel(16) | channel(8) | channel(0);
    });
  }
  SDL_UpdateTexture(&texture, area, straight.data(), size.x * static_cast<int>(sizeof(Uint32)));
}

}  // namespace Orvane
