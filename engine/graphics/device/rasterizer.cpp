#include "engine/graphics/device/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>
#include <string_view>

#include <SDL.h>

#include "engine/graphics/text/glyph_atlas.h"

namespace Orvane {
namespace {

// Where nothing is drawn: the style guide's shadow colour, since nothing in the game is black.
constexpr SDL_Color kEmptiness{0x2A, 0x10, 0x38, 0xFF};
// A fixed height makes the blur look the same in a window of any size.
constexpr int kBackdropHeight = 288;

// Makes the texture anew unless it has that size; true if it did.
bool Resize(SDL_Renderer& renderer, SdlPtr<SDL_Texture>& texture, glm::ivec2 size, bool isTarget = true) {
  glm::ivec2 current(0);
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &current.x, &current.y);
  if (current == size) return false;
  texture = MakeTexture(renderer, size.x, size.y, isTarget);
  return true;
}

// The same picture at another size, so that a part of it can be drawn again in whole pixels of that size.
DrawList Scaled(const DrawList& list, Vec2 scale) {
  DrawList scaled = list;
  scaled.size = list.size * scale;
  for (DrawVertex& vertex : scaled.vertices) {
    vertex.x *= scale.x;
    vertex.y *= scale.y;
  }
  for (DrawBatch& batch : scaled.batches) batch.clip = {batch.clip.min * scale, batch.clip.max * scale};
  return scaled;
}

SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 low = glm::round(rect.min), high = glm::round(rect.max);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

SDL_Vertex Midway(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto mean = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {
      {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
      {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
      {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// SDL's software renderer maps a texture wrongly across a large triangle that reaches beyond the target, as a backdrop
// wider than the window does, so a large one is halved along its longest side until it is small.
void AddSplit(std::vector<SDL_Vertex>& run, const std::array<SDL_Vertex, 3>& triangle) {
  constexpr float kLongestSide = 256;
  const auto length = [&](int from) {
    const SDL_FPoint a = triangle[from].position, b = triangle[(from + 1) % 3].position;
    return std::hypot(a.x - b.x, a.y - b.y);
  };
  int longest = 0;
  for (int side = 1; side < 3; ++side) {
    if (length(side) > length(longest)) longest = side;
  }
  if (length(longest) <= kLongestSide) {
    run.insert(run.end(), triangle.begin(), triangle.end());
    return;
  }
  const SDL_Vertex& a = triangle[longest];
  const SDL_Vertex& b = triangle[(longest + 1) % 3];
  const SDL_Vertex& c = triangle[(longest + 2) % 3];
  const SDL_Vertex middle = Midway(a, b);
  AddSplit(run, {a, middle, c});
  AddSplit(run, {middle, b, c});
}

// Four corners that stand square with the screen and reach beyond each of its edges, all drawn fully.
bool CoversTheScreen(const DrawList& list, const DrawBatch& batch) {
  if (batch.vertexCount != 4 || batch.clip != list.Whole()) return false;
  const std::span corners(&list.vertices[batch.firstVertex], 4);
  if (std::ranges::any_of(corners, [](const DrawVertex& corner) { return corner.color.a != 255; })) return false;
  const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&DrawVertex::x));
  const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&DrawVertex::y));
  const auto onEdge = [&](const DrawVertex& corner) {
    return (corner.x == left || corner.x == right) && (corner.y == top || corner.y == bottom);
  };
  return std::ranges::all_of(corners, onEdge) && left <= 0 && top <= 0 && right >= list.size.x && bottom >= list.size.y;
}

}  // namespace

bool Rasterizer::HidesAllBefore(const DrawList& list, const DrawBatch& batch) const {
  switch (batch.source) {
    case DrawBatch::Source::Blur:
      return list.vertices[batch.firstVertex].color.a == 255 && batch.clip == list.Whole();
    case DrawBatch::Source::Sprite:
      return batch.sprite && CoversTheScreen(list, batch) && sprites.IsOpaque(*batch.sprite);
    default:
      return false;
  }
}

Rasterizer::Rasterizer(SDL_Renderer& renderer, SpriteTextures::Loading loading)
    : renderer(renderer), sprites(renderer, loading), white(MakeTexture(renderer, 1, 1)) {
  const Uint32 pixel = 0xFFFFFFFF;
  SDL_UpdateTexture(white.get(), nullptr, &pixel, sizeof pixel);
  premultiplied = BlendsPremultiplied(*white);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  drawsOnWindow = info.name && std::string_view(info.name) == "software" && SDL_RenderGetWindow(&renderer);
  SDL_SetRenderDrawColor(&renderer, kEmptiness.r, kEmptiness.g, kEmptiness.b, kEmptiness.a);
}

void Rasterizer::Draw(const DrawList& list, const GlyphAtlas& atlas, const DrawList* before,
                      const std::optional<std::vector<Rect>>& damage) {
  textureChanges = 0;
  CopyNewGlyphs(atlas);
  const glm::ivec2 size(list.size);
  SDL_Window* shown = SDL_RenderGetWindow(&renderer);
  if (!subBuffers && shown && !drawsOnWindow) subBuffers.emplace(*shown);
  glm::ivec2 window(0);
  SDL_GetRendererOutputSize(&renderer, &window.x, &window.y);
  const bool onWindow = window == size && (drawsOnWindow || KeepsBackBuffer());
  if (onWindow) {
    canvas.reset();
  } else {
    Resize(renderer, canvas, size);
  }
  // The window holds no picture of the list drawn last on the canvas, nor the canvas one of what was drawn on it.
  const bool moved = std::exchange(drewOnWindow, onWindow) != onWindow;
  const bool resized = std::exchange(drawnSize, size) != size;
  const bool whole = !damage || resized || moved;
  drawnArea = whole ? std::vector<Rect>{list.Whole()} : *damage;
  UpdateBackdrops(list, whole ? nullptr : before);
  SDL_SetRenderTarget(&renderer, canvas.get());
  const std::vector<Drawn> order = DrawingOrder(list, list.batches.size());
  for (const Rect& area : drawnArea) DrawBatches(list, order, area);
  sprites.Drawn(list);
}

void Rasterizer::Show() {
  SDL_SetRenderTarget(&renderer, nullptr);
  if (drewOnWindow && drawsOnWindow) {
    // Only the pixels drawn go to the screen.
    std::vector<SDL_Rect> areas(drawnArea.size());
    std::ranges::transform(drawnArea, areas.begin(), ToSdl);
    SDL_RenderFlush(&renderer);
    SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(&renderer), areas.data(), static_cast<int>(areas.size()));
    return;
  }
  // It covers the window, so nothing needs clearing beneath it.
  if (canvas) SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
  if (ShowDrawnArea()) return;
  if (canvas) {
    SDL_RenderCopy(&renderer, canvas.get(), nullptr, nullptr);
  } else if (!drewOnWindow) {
    SDL_RenderClear(&renderer);
  }
  SDL_RenderPresent(&renderer);
}

// Copies only the damaged rectangles to the window, where it can, when they are small: a large change waits for the
// screen's refresh by swapping, as it may be part of a motion, which should not tear. The swap also follows the
// window's size as the window system has it, which may lag behind SDL's as the window is resized.
bool Rasterizer::ShowDrawnArea() {
  constexpr float kMostShare = 0.25f;
  if (!subBuffers) return false;
  glm::ivec2 output(0);
  SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
  const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
  float drawn = 0;
  for (const Rect& rect : drawnArea) drawn += area(rect);
  if (!subBuffers->Available() || output != drawnSize || drawn > kMostShare * drawnSize.x * drawnSize.y) return false;
  std::vector<SDL_Rect> areas(drawnArea.size());
  std::ranges::transform(drawnArea, areas.begin(), ToSdl);
  // What lies outside them in the back buffer is left as it is, whatever that is after a swap.
  if (canvas) {
    for (const SDL_Rect& rect : areas) SDL_RenderCopy(&renderer, canvas.get(), &rect, &rect);
  }
  SDL_RenderFlush(&renderer);
  subBuffers->Show(areas);
  return true;
}

bool Rasterizer::KeepsBackBuffer() const {
  return subBuffers && subBuffers->Available() && subBuffers->DrawsInSoftware();
}

std::optional<glm::ivec2> Rasterizer::Read(std::vector<std::uint32_t>& pixels) {
  if (!canvas && !drewOnWindow) return std::nullopt;
  glm::ivec2 size = drawnSize;
  if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &size.x, &size.y);
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  if (drawsOnWindow && !canvas) return ReadWindow(pixels, size);
  // From the canvas, or from the back buffer, which the picture was drawn on.
  pixels.resize(static_cast<std::size_t>(size.x) * size.y);
  SDL_SetRenderTarget(&renderer, canvas.get());
  const bool read = SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) == 0;
  SDL_SetRenderTarget(&renderer, nullptr);
  if (!read) return std::nullopt;
  return size;
}

// SDL's software renderer cannot read the window back itself, but its pixels are at hand.
std::optional<glm::ivec2> Rasterizer::ReadWindow(std::vector<std::uint32_t>& pixels, glm::ivec2 size) {
  SDL_RenderFlush(&renderer);
  const SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer));
  if (!surface || surface->w < size.x || surface->h < size.y) return std::nullopt;
  pixels.resize(static_cast<std::size_t>(size.x) * size.y);
  if (SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) != 0) {
    return std::nullopt;
  }
  return size;
}

void Rasterizer::CopyNewGlyphs(const GlyphAtlas& atlas) {
  constexpr int kSize = GlyphAtlas::kPageSize;
  if (std::exchange(glyphGeneration, atlas.Generation()) != atlas.Generation()) glyphPages.clear();
  std::vector<Uint32> pixels;
  for (std::size_t number = 0; number < atlas.Pages().size(); ++number) {
    const GlyphAtlas::Page& source = atlas.Pages()[number];
    if (number == glyphPages.size()) {
      // Whole, in one upload: a page made anew as it grows has most of its glyphs already.
      glyphPages.push_back({MakeTexture(renderer, kSize, source.height), source.slots.size()});
      pixels.resize(source.coverage.size());
      std::ranges::transform(source.coverage, pixels.begin(), [](Uint32 coverage) { return coverage * 0x01010101; });
      UpdateTexture(*glyphPages.back().texture, nullptr, pixels.data(), kSize * sizeof(Uint32));
    }
    for (GlyphPage& page = glyphPages[number]; page.copiedSlots < source.slots.size(); ++page.copiedSlots) {
      const glm::ivec4 slot = source.slots[page.copiedSlots];
      const SDL_Rect area{slot[0], slot[1], slot[2], slot[3]};
      pixels.resize(area.w * area.h);
      for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* row = &source.coverage[(area.y + y) * kSize + area.x];
        std::transform(row, row + area.w, &pixels[y * area.w], [](Uint32 coverage) { return coverage * 0x01010101; });
      }
      UpdateTexture(*page.texture, &area, pixels.data(), area.w * static_cast<int>(sizeof(Uint32)));
    }
  }
}

// Draws what is behind each blur small, into the blur's own texture, and reads it back before the blur covers it; a
// change there draws only its own area of it again. The blur is made from it on the processor, which keeps its steps,
// so a change remakes only the part round it: made by the renderer in steps, each drawn into a texture of its own, it
// cost a software OpenGL driver a pass of all its threads for each step.
void Rasterizer::UpdateBackdrops(const DrawList& list, const DrawList* before) {
  const std::size_t unchanged = before ? list.CommonBatches(*before) : 0;
  const glm::ivec2 quarterSize(std::ceil(list.size.x / list.size.y * kBackdropHeight / 4), kBackdropHeight / 4);
  const glm::ivec2 size = quarterSize * 4;
  const Vec2 scale = Vec2(size) / list.size;
  std::optional<DrawList> scaled;
  std::size_t count = 0;
  for (std::size_t index = 0; index < list.batches.size(); ++index) {
    if (list.batches[index].source != DrawBatch::Source::Blur) continue;
    const bool isNew = count == backdrops.size();
    Backdrop& backdrop = isNew ? backdrops.emplace_back() : backdrops[count];
    ++count;
    const bool same = !isNew && backdrop.batch == index;
    if (same && index <= unchanged && unchanged > 0) continue;
    // A change in front of the blur leaves it as it is.
    std::optional<std::vector<Rect>> behind;
    if (same && before) behind = list.DamageBefore(*before, index);
    if (behind && behind->empty()) continue;

    backdrop.batch = index;
    const bool remade = Resize(renderer, backdrop.texture, size);
    if (!scaled) scaled = Scaled(list, scale);
    SDL_SetRenderTarget(&renderer, backdrop.texture.get());
    const std::vector<Drawn> order = DrawingOrder(*scaled, index);
    const auto read = [&](const BackdropBlur::Area& area, std::span<std::uint32_t> pixels) {
      const SDL_Rect rect{area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y};
      // What cannot be read blurs to emptiness, rather than to whatever was read before.
      if (SDL_RenderReadPixels(&renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), rect.w * 4) != 0) {
        std::ranges::fill(pixels, 0xFF000000 | kEmptiness.r << 16 | kEmptiness.g << 8 | kEmptiness.b);
      }
    };
    const auto write = [&](const BackdropBlur::Area& area, std::span<const std::uint32_t> pixels) {
      const SDL_Rect rect{area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y};
      SDL_UpdateTexture(backdrop.texture.get(), &rect, pixels.data(), rect.w * 4);
    };
    // Each area is drawn out to even pixels, as the blur's first step reads the 2 by 2 beneath each of its own pixels,
    // and beyond what is drawn the texture holds the blur.
    if (behind && !remade && backdrop.blur.Size() == size) {
      std::vector<BackdropBlur::Area> changed;
      for (const Rect& rect : *behind) {
        const Rect area =
            Rect{glm::floor(rect.min * scale / 2.0f) * 2.0f, glm::ceil(rect.max * scale / 2.0f) * 2.0f}.Intersection(
                scaled->Whole());
        if (area.Empty()) continue;
        DrawBatches(*scaled, order, area);
        changed.push_back({glm::ivec2(area.min), glm::ivec2(area.max)});
      }
      backdrop.blur.Remake(changed, read, write);
    } else {
      DrawBatches(*scaled, order, scaled->Whole());
      backdrop.blur.Make(size, read, write);
    }
  }
  backdrops.resize(count);
}

void Rasterizer::DrawBatches(const DrawList& list, const std::vector<Drawn>& order, const Rect& area) {
  const bool whole = area == list.Whole();
  if (whole) {
    SDL_RenderClear(&renderer);
  } else {
    const SDL_Rect fill = ToSdl(area);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&renderer, &fill);
  }
  const SDL_Texture* last = nullptr;
  for (const Drawn& drawn : order) {
    if (!whole && drawn.area.Intersection(area).Empty()) continue;
    const DrawBatch& batch = list.batches[drawn.batch];
    const glm::ivec2 low = glm::round(batch.clip.min), high = glm::round(batch.clip.max);
    // The clip runs up from the bottom.
    const Rect clip = Rect{{low.x, list.size.y - high.y}, {high.x, list.size.y - low.y}}.Intersection(area);
    const SDL_Rect scissor = ToSdl(clip);
    SDL_RenderSetClipRect(&renderer, clip == list.Whole() ? nullptr : &scissor);
    textureChanges += std::exchange(last, drawn.texture) != drawn.texture;

    if (!premultiplied) {
      DrawStraight(list, batch, *drawn.texture);
      continue;
    }
    const DrawVertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(DrawVertex);
    SDL_RenderGeometryRaw(&renderer, drawn.texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, batch.vertexCount, &list.indices[batch.firstIndex],
                          batch.indexCount, sizeof(int));
  }
  SDL_RenderSetClipRect(&renderer, nullptr);
}

void Rasterizer::DrawStraight(const DrawList& list, const DrawBatch& batch, SDL_Texture& texture) {
  std::vector<SDL_Vertex> run;
  bool additive = false;
  const auto flush = [&] {
    if (run.empty()) return;
    SDL_SetTextureBlendMode(&texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&renderer, &texture, run.data(), static_cast<int>(run.size()), nullptr, 0);
    // SDL keeps the vertices that it has queued in one buffer until it draws them, and that buffer stays as large as
    // the busiest picture needed: drawn now and then, it stays small, and the picture is the same.
    queuedVertices += run.size();
    if (queuedVertices >= kVerticesToQueue) {
      SDL_RenderFlush(&renderer);
      queuedVertices = 0;
    }
    run.clear();
  };
  for (int t = 0; t + 2 < batch.indexCount; t += 3) {
    const DrawVertex* corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = &list.vertices[batch.firstVertex + list.indices[batch.firstIndex + t + k]];
    const DrawVertex* opaque = *std::ranges::max_element(corners, {}, [](const DrawVertex* v) { return v->color.a; });
    // Light without alpha adds to what is below; a triangle that is all unlit shows nothing.
    const bool light = opaque->color.a == 0;
    if (light && std::ranges::all_of(corners, [](const DrawVertex* v) {
          return v->color.r == 0 && v->color.g == 0 && v->color.b == 0;
        })) {
      continue;
    }
    if (light != additive) flush();
    additive = light;
    std::array<SDL_Vertex, 3> triangle{};
    for (int k = 0; k < 3; ++k) {
      const DrawVertex* vertex = corners[k];
      const DrawColor& c = vertex->color;
      SDL_Color color{c.r, c.g, c.b, 255};
      if (!light) {
        // A rim that fades out has no colour of its own, and takes that of the triangle's most opaque corner.
        const DrawColor& hue = c.a > 0 ? c : opaque->color;
        const auto straighten = [&](std::uint8_t channel) {
          return static_cast<Uint8>(std::min(255, (channel * 255 + hue.a / 2) / hue.a));
        };
        color = {straighten(hue.r), straighten(hue.g), straighten(hue.b), c.a};
      }
      triangle[k] = {{vertex->x, vertex->y}, color, {vertex->u, vertex->v}};
    }
    AddSplit(run, triangle);
  }
  flush();
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
}

// Each batch follows the last one before it with its texture, unless it overlaps something that it would then be drawn
// before: what overlaps keeps its order, so the picture is the same. A software renderer keeps a copy of its whole
// state for each change of texture, and the pieces of a card, a button and its label, a coin and its count would
// otherwise take turns.
std::vector<Rasterizer::Drawn> Rasterizer::DrawingOrder(const DrawList& list, std::size_t end) {
  std::size_t begin = 0;
  for (std::size_t index = 0; index < end; ++index) {
    if (HidesAllBefore(list, list.batches[index])) begin = index;
  }
  constexpr std::ptrdiff_t kLookBack = 64;
  std::vector<Drawn> order;
  order.reserve(end - begin);
  for (std::size_t index = begin; index < end; ++index) {
    const DrawBatch& batch = list.batches[index];
    SDL_Texture* texture = batch.indexCount > 0 ? TextureOf(batch, index) : nullptr;
    if (!texture) continue;
    const Rect clip{glm::round(batch.clip.min), glm::round(batch.clip.max)};
    if (clip.Empty()) continue;
    // The clip runs up from the bottom, the vertices down from the top.
    Rect area{{clip.min.x, list.size.y - clip.max.y}, {clip.max.x, list.size.y - clip.min.y}};
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const DrawVertex& vertex : std::span(&list.vertices[batch.firstVertex], batch.vertexCount)) {
      const Vec2 at(vertex.x, vertex.y);
      covered = covered.Union({at, at});
    }
    area = area.Intersection(covered);
    const Drawn drawn{index, texture, area, batch.source == DrawBatch::Source::Blur};

    auto place = order.end();
    for (auto other = order.end(); !drawn.isBlur && other != order.begin() && order.end() - other < kLookBack;) {
      --other;
      if (other->isBlur) break;
      if (other->texture == texture) {
        place = other + 1;
        break;
      }
      if (!other->area.Intersection(area).Empty()) break;
    }
    order.insert(place, drawn);
  }
  return order;
}

SDL_Texture* Rasterizer::TextureOf(const DrawBatch& batch, std::size_t index) {
  switch (batch.source) {
    case DrawBatch::Source::Glyphs:
      return glyphPages.at(batch.variant).texture.get();
    case DrawBatch::Source::Blur:
      return std::ranges::find(backdrops, index, &Backdrop::batch)->texture.get();
    default:
      return batch.sprite ? sprites.Find(batch.sprite, batch.variant) : white.get();
  }
}

}  // namespace Orvane
