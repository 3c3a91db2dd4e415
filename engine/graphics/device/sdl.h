// Ownership of what SDL makes, and its errors as exceptions. Names SDL's types without including it.
#pragma once

#include <memory>
#include <string_view>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Orvane {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Throws std::runtime_error with SDL's account of its last failure.
[[noreturn]] void ThrowSdlError(std::string_view attempt);

template <class T>
SdlPtr<T> Own(T* made, std::string_view attempt) {
  if (!made) ThrowSdlError(attempt);
  return SdlPtr<T>(made);
}

// A picture file as premultiplied ARGB8888; null for anything else. Safe on any thread.
SdlPtr<SDL_Surface> DecodePicture(std::string_view bytes);

// A smoothly filtered ARGB8888 texture that blends as premultiplied. A renderer that cannot blend so, such as SDL's
// software one, blends it by straight alpha: then it holds its pixels so, and vertex colours are given so.
SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height, bool isTarget = false);
// Whether a texture of MakeTexture blends its premultiplied pixels as they are.
bool BlendsPremultiplied(SDL_Texture& texture);
// Uploads premultiplied ARGB8888 pixels, straightened for a texture that blends by straight alpha. Null for all of it.
void UpdateTexture(SDL_Texture& texture, const SDL_Rect* area, const void* pixels, int pitch);

}  // namespace Orvane
