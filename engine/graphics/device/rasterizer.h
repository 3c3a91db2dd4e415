// Draws draw lists with an SDL renderer, which must outlive it. The picture is kept, so that a frame redraws only the
// rectangles that changed: on a canvas of its own, or for SDL's software renderer on the window's own pixels, which it
// keeps and which are shown by the rectangle. A canvas is shown by the rectangle too where the window system can. Where
// OpenGL draws on the processor and the window system can show rectangles of its back buffer, the picture is kept on
// that back buffer, which a swap there only copies to the window: a canvas would be a second copy of the window in
// memory. What a blur shows is kept until what lies behind it changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/device/backdrop_blur.h"
#include "engine/graphics/device/sprite_textures.h"
#include "engine/graphics/device/sub_buffer_copy.h"
#include "engine/graphics/draw_list.h"

namespace Orvane {

class GlyphAtlas;

class Rasterizer {
 public:
  Rasterizer(SDL_Renderer& renderer, SpriteTextures::Loading loading);

  // Onto the canvas, within the damaged rectangles (DrawList::Damage, against `before`, the list drawn last) or
  // everywhere for none. A blur is kept unless what lies behind it changed since `before`, and is then made anew only
  // round that change.
  void Draw(const DrawList& list, const GlyphAtlas& atlas, const DrawList* before,
            const std::optional<std::vector<Rect>>& damage);
  // Puts what the last call of Draw drew on the screen.
  void Show();
  // The picture as ARGB, row by row from the top, and its size; none if the renderer could not read it.
  std::optional<glm::ivec2> Read(std::vector<std::uint32_t>& pixels);

  SpriteTextures& Sprites() { return sprites; }
  // In the last call of Draw.
  std::size_t TextureChanges() const { return textureChanges; }
  bool KeepsCanvas() const { return canvas != nullptr; }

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
    // The blur. What lies behind it is drawn into it, small, and read back, and the blur made of that covers it again.
    SdlPtr<SDL_Texture> texture;
    BackdropBlur blur;
  };

  // True if it showed the canvas by the rectangles drawn.
  bool ShowDrawnArea();
  // Where OpenGL's back buffer can keep the picture, as a swap leaves it as it was.
  bool KeepsBackBuffer() const;
  std::optional<glm::ivec2> ReadWindow(std::vector<std::uint32_t>& pixels, glm::ivec2 size);
  void CopyNewGlyphs(const GlyphAtlas& atlas);
  // For a renderer that blends by straight alpha: the batch's triangles with their colours straightened, in runs that
  // blend alike, additive light apart.
  void DrawStraight(const DrawList& list, const DrawBatch& batch, SDL_Texture& texture);
  // Round what changed behind each since the list before, where there is one.
  void UpdateBackdrops(const DrawList& list, const DrawList* before);
  // Those that reach into the area, clipped to it, over what was there.
  void DrawBatches(const DrawList& list, const std::vector<Drawn>& order, const Rect& area);
  // A blur, or an opaque picture, over the whole screen.
  bool HidesAllBefore(const DrawList& list, const DrawBatch& batch) const;
  // Of the batches up to the end, from the last that hides all before it.
  std::vector<Drawn> DrawingOrder(const DrawList& list, std::size_t end);
  SDL_Texture* TextureOf(const DrawBatch& batch, std::size_t index);

  SDL_Renderer& renderer;
  SpriteTextures sprites;
  SdlPtr<SDL_Texture> white;
  std::vector<GlyphPage> glyphPages;
  int glyphGeneration = 0;
  std::vector<Backdrop> backdrops;
  // None where the picture is drawn on the window, as it is when that can keep it and has the picture's size.
  SdlPtr<SDL_Texture> canvas;
  // Looked for as the first picture is drawn, on the thread that draws.
  std::optional<SubBufferCopy> subBuffers;
  glm::ivec2 drawnSize{0};
  std::vector<Rect> drawnArea;
  std::size_t textureChanges = 0;
  // By DrawStraight since SDL last drew what it had queued, or about then.
  std::size_t queuedVertices = 0;
  static constexpr std::size_t kVerticesToQueue = 4096;
  bool premultiplied = true;
  // SDL's software renderer, which draws on the window's own pixels.
  bool drawsOnWindow = false;
  // Whether the last call of Draw drew on the window rather than the canvas.
  bool drewOnWindow = false;
};

}  // namespace Orvane
