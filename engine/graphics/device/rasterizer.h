// Draws draw lists with an SDL renderer, which must outlive it.
#pragma once

#include <vector>

#include "engine/graphics/device/sprite_textures.h"
#include "engine/graphics/draw_list.h"

namespace Orvane {

class GlyphAtlas;

class Rasterizer {
 public:
  Rasterizer(SDL_Renderer& renderer, SpriteTextures::Loading loading);

  // Onto a texture of the list's size, or the window for null. `unchanged` is the number of batches, from the first on,
  // that are as in the last call: blurs of those are kept.
  void Draw(const DrawList& list, const GlyphAtlas& atlas, std::size_t unchanged, SDL_Texture* target);

  SpriteTextures& Sprites() { return sprites; }
  // In the last call of Draw.
  std::size_t TextureChanges() const { return textureChanges; }

 private:
  struct GlyphPage {
    SdlPtr<SDL_Texture> texture;
    std::size_t copiedSlots = 0;
  };

  struct Drawn {
    std::size_t batch;
    SDL_Texture* texture;
    // In pixels from the top left.
    Rect area;
    bool isBlur;
  };

  struct Backdrop {
    std::size_t batch;
    SdlPtr<SDL_Texture> texture;
  };

  void CopyNewGlyphs(const GlyphAtlas& atlas);
  void UpdateBackdrops(const DrawList& list, std::size_t unchanged);
  void DrawBatches(const DrawList& list, std::size_t end);
  std::vector<Drawn> DrawingOrder(const DrawList& list, std::size_t begin, std::size_t end);
  SDL_Texture* TextureOf(const DrawBatch& batch, std::size_t index);

  SDL_Renderer& renderer;
  SpriteTextures sprites;
  SdlPtr<SDL_Texture> white;
  std::vector<GlyphPage> glyphPages;
  int glyphGeneration = 0;
  std::vector<Backdrop> backdrops;
  // The steps of a blur: half and a quarter of a backdrop's size.
  SdlPtr<SDL_Texture> half, quarter;
  std::size_t textureChanges = 0;
};

}  // namespace Orvane
