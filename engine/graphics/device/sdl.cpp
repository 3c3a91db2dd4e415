#include "engine/graphics/device/sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace Orvane {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(std::string_view attempt) {
  throw std::runtime_error(fmt::format("Could not {}: {}", attempt, SDL_GetError()));
}

SdlPtr<SDL_Surface> DecodePicture(std::string_view bytes) {
  // The decoders would otherwise set themselves up at first use, on two threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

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
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) ThrowSdlError("blend without OpenGL");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace Orvane
