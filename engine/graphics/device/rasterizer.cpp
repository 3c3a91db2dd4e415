#include "engine/graphics/device/rasterizer.h"

#include <limits>
#include <span>

#include <SDL.h>

#include "engine/graphics/text/glyph_atlas.h"

namespace Orvane {
namespace {

// Where nothing is drawn: the style guide's shadow colour, since nothing in the game is black.
constexpr SDL_Color kEmptiness{0x2A, 0x10, 0x38, 0xFF};
// A fixed height makes the blur look the same in a window of any size.
constexpr int kBackdropHeight = 288;

// Makes the texture anew unless it has that size.
void Resize(SDL_Renderer& renderer, SdlPtr<SDL_Texture>& texture, glm::ivec2 size) {
  glm::ivec2 current(0);
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &current.x, &current.y);
  if (current != size) texture = MakeTexture(renderer, size.x, size.y, true);
}

void Stretch(SDL_Renderer& renderer, SDL_Texture& from, SDL_Texture& to) {
  SDL_SetRenderTarget(&renderer, &to);
  SDL_RenderClear(&renderer);
  SDL_RenderCopy(&renderer, &from, nullptr, nullptr);
}

SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 low = glm::round(rect.min), high = glm::round(rect.max);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool HidesAllBefore(const DrawList& list, const DrawBatch& batch) {
  return batch.source == DrawBatch::Source::Blur && list.vertices[batch.firstVertex].color.a == 255 &&
         batch.clip == Rect{Vec2(0), list.size};
}

}  // namespace

Rasterizer::Rasterizer(SDL_Renderer& renderer, SpriteTextures::Loading loading)
    : renderer(renderer), sprites(renderer, loading), white(MakeTexture(renderer, 1, 1)) {
  const Uint32 pixel = 0xFFFFFFFF;
  SDL_UpdateTexture(white.get(), nullptr, &pixel, sizeof pixel);
  SDL_SetRenderDrawColor(&renderer, kEmptiness.r, kEmptiness.g, kEmptiness.b, kEmptiness.a);
}

void Rasterizer::Draw(const DrawList& list, const GlyphAtlas& atlas, std::size_t unchanged,
                      const std::optional<std::vector<Rect>>& damage) {
  textureChanges = 0;
  CopyNewGlyphs(atlas);
  const SDL_Texture* old = canvas.get();
  Resize(renderer, canvas, glm::ivec2(list.size));
  const bool whole = !damage || canvas.get() != old;
  UpdateBackdrops(list, whole ? 0 : unchanged);
  SDL_SetRenderTarget(&renderer, canvas.get());
  const std::vector<Drawn> order = DrawingOrder(list, list.batches.size());
  for (const Rect& area : whole ? std::vector<Rect>{list.Whole()} : *damage) DrawBatches(list, order, area);
  sprites.Drawn(list);
}

void Rasterizer::Show() {
  SDL_SetRenderTarget(&renderer, nullptr);
  SDL_RenderClear(&renderer);
  if (!canvas) return;
  SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(&renderer, canvas.get(), nullptr, nullptr);
}

std::optional<glm::ivec2> Rasterizer::Read(std::vector<std::uint32_t>& pixels) {
  if (!canvas) return std::nullopt;
  glm::ivec2 size(0);
  SDL_QueryTexture(canvas.get(), nullptr, nullptr, &size.x, &size.y);
  pixels.resize(static_cast<std::size_t>(size.x) * size.y);
  SDL_SetRenderTarget(&renderer, canvas.get());
  const bool read = SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) == 0;
  SDL_SetRenderTarget(&renderer, nullptr);
  if (!read) return std::nullopt;
  return size;
}

void Rasterizer::CopyNewGlyphs(const GlyphAtlas& atlas) {
  constexpr int kSize = GlyphAtlas::kPageSize;
  if (std::exchange(glyphGeneration, atlas.Generation()) != atlas.Generation()) glyphPages.clear();
  std::vector<Uint32> pixels;
  for (std::size_t number = 0; number < atlas.Pages().size(); ++number) {
    const GlyphAtlas::Page& source = atlas.Pages()[number];
    if (number == glyphPages.size()) {
      glyphPages.push_back({MakeTexture(renderer, kSize, source.height)});
      pixels.assign(static_cast<std::size_t>(kSize) * source.height, 0);
      SDL_UpdateTexture(glyphPages.back().texture.get(), nullptr, pixels.data(), kSize * sizeof(Uint32));
    }
    for (GlyphPage& page = glyphPages[number]; page.copiedSlots < source.slots.size(); ++page.copiedSlots) {
      const glm::ivec4 slot = source.slots[page.copiedSlots];
      const SDL_Rect area{slot[0], slot[1], slot[2], slot[3]};
      pixels.resize(area.w * area.h);
      for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* row = &source.coverage[(area.y + y) * kSize + area.x];
        std::transform(row, row + area.w, &pixels[y * area.w], [](Uint32 coverage) { return coverage * 0x01010101; });
      }
      SDL_UpdateTexture(page.texture.get(), &area, pixels.data(), area.w * static_cast<int>(sizeof(Uint32)));
    }
  }
}

// Draws what is behind each blur small, then shrinks and enlarges it again: the filtering does the rest.
void Rasterizer::UpdateBackdrops(const DrawList& list, std::size_t unchanged) {
  const glm::ivec2 quarterSize(std::ceil(list.size.x / list.size.y * kBackdropHeight / 4), kBackdropHeight / 4);
  std::size_t count = 0;
  for (std::size_t index = 0; index < list.batches.size(); ++index) {
    if (list.batches[index].source != DrawBatch::Source::Blur) continue;
    const bool isNew = count == backdrops.size();
    Backdrop& backdrop = isNew ? backdrops.emplace_back() : backdrops[count];
    ++count;
    if (!isNew && backdrop.batch == index && index <= unchanged && unchanged > 0) continue;

    backdrop.batch = index;
    Resize(renderer, backdrop.texture, quarterSize * 4);
    Resize(renderer, half, quarterSize * 2);
    Resize(renderer, quarter, quarterSize);
    SDL_SetRenderTarget(&renderer, backdrop.texture.get());
    const Vec2 scale = Vec2(quarterSize * 4) / list.size;
    SDL_RenderSetScale(&renderer, scale.x, scale.y);
    DrawBatches(list, DrawingOrder(list, index), list.Whole());
    Stretch(renderer, *backdrop.texture, *half);
    Stretch(renderer, *half, *quarter);
    Stretch(renderer, *quarter, *half);
    Stretch(renderer, *half, *backdrop.texture);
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

    const DrawVertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(DrawVertex);
    SDL_RenderGeometryRaw(&renderer, drawn.texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, batch.vertexCount, &list.indices[batch.firstIndex],
                          batch.indexCount, sizeof(int));
  }
  SDL_RenderSetClipRect(&renderer, nullptr);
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
