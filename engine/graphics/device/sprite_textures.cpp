#include "engine/graphics/device/sprite_textures.h"

#include <algorithm>
#include <atomic>

#include <SDL.h>

#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/graphics/painter.h"

namespace Orvane {
namespace {

constexpr int kSmallestCopy = 8;
constexpr std::size_t kDecodesAtOnce = 4;
// Time for a scene to load its backdrops, which may well be those of the last.
constexpr int kFramesToSettle = 120;
constexpr float kLargeArea = 512 * 512;
// How long a large picture that the scene did not ask for is kept once it has left the screen: long enough for one that
// blinks out between two pictures, and short, as the doors of a change of scene go only once the next scene shows.
constexpr int kFramesToForget = 30;
// Of a pixel, for the scale of a screen that divides its layout evenly.
constexpr double kRoundingSlack = 1e-3;

bool IsOpaquePicture(const SDL_Surface& picture) {
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
    if (!std::all_of(row, row + picture.w, [](Uint32 pixel) { return pixel >> 24 == 0xFF; })) return false;
  }
  return true;
}

bool IsLargeArea(int width, int height) { return static_cast<float>(width) * static_cast<float>(height) >= kLargeArea; }

SdlPtr<SDL_Surface> Resample(const SDL_Surface& picture, int width) {
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(picture.h) * width / picture.w)));
  auto copy = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format), "resample it");
  SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&picture), nullptr, copy.get(), nullptr);
  return copy;
}

// Halving first, as filtering takes no more than two pixels each way into account.
SdlPtr<SDL_Surface> Reduce(const SDL_Surface& picture, int width) {
  if (width >= picture.w) return Own(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&picture)), "copy it");
  SdlPtr<SDL_Surface> half;
  for (const SDL_Surface* larger = &picture; larger->w >= 4 * width;) {
    half = Resample(*larger, (larger->w + 1) / 2);
    larger = half.get();
  }
  return Resample(half ? *half : picture, width);
}

// SDL keeps its error text in storage of each thread, which it frees by itself only in the threads that it made.
struct ThreadOfOurOwn {
  ThreadOfOurOwn() = default;
  ThreadOfOurOwn(const ThreadOfOurOwn&) = delete;
  ThreadOfOurOwn& operator=(const ThreadOfOurOwn&) = delete;
  ~ThreadOfOurOwn() { SDL_TLSCleanup(); }
};

}  // namespace

SpriteTextures::Copies SpriteTextures::DecodeCopies(const std::string& bytes, const std::vector<int>& widths) {
  SdlPtr<SDL_Surface> picture = Own(DecodePicture(bytes).release(), "decode it");
  Copies copies{.fileWidth = picture->w, .opaque = IsOpaquePicture(*picture)};
  for (const int wanted : widths) {
    const int width = std::min(wanted, picture->w);
    if (std::ranges::find(copies.pictures, width, &decltype(copies.pictures)::value_type::first) !=
        copies.pictures.end()) {
      continue;
    }
    copies.pictures.emplace_back(width, Reduce(*picture, width));
  }
  return copies;
}

struct SpriteTextures::Ahead::Work {
  struct Picture {
    std::string bytes;
    std::vector<int> widths;
    std::promise<Copies> copies;
  };
  std::vector<Picture> pictures;
  std::atomic<std::size_t> next = 0;

  void DecodeSome() {
    for (std::size_t i; (i = next++) < pictures.size();) {
      Picture& picture = pictures[i];
      try {
        picture.copies.set_value(DecodeCopies(picture.bytes, picture.widths));
      } catch (const std::exception&) {
        picture.copies.set_exception(std::current_exception());
      }
      std::string().swap(picture.bytes);
    }
  }
};

SpriteTextures::Ahead::Ahead(const std::vector<std::shared_ptr<Sprite>>& sprites, int steps, float screenScale) {
  auto work = std::make_shared<Work>();
  for (const auto& sprite : sprites) {
    if (!sprite) continue;
    // Bundles are read only by the thread that has the world.
    std::string bytes;
    std::promise<Copies> copies;
    try {
      bytes = sprite->ReadBytes();
    } catch (const std::exception&) {
      copies.set_exception(std::current_exception());
      decoding.emplace_back(sprite, copies.get_future());
      continue;
    }
    decoding.emplace_back(sprite, copies.get_future());
    work->pictures.push_back({std::move(bytes), {CopyWidth(*sprite, steps, screenScale)}, std::move(copies)});
  }
  // The largest files first, as they take the longest.
  std::ranges::stable_sort(work->pictures, std::greater(), [](const auto& picture) { return picture.bytes.size(); });
  const std::size_t threads = std::min(work->pictures.size(), kDecodesAtOnce);
  for (std::size_t i = 0; i < threads; ++i) {
    decoders.emplace_back([work] {
      const ThreadOfOurOwn thread;
      work->DecodeSome();
    });
  }
}

SDL_Texture* SpriteTextures::Find(const std::shared_ptr<Sprite>& sprite, int steps) {
  Entry& entry = EntryOf(sprite);
  if (!entry.loaded) {
    if (!entry.decoding.valid()) entry.missing = {WidthFor(*sprite, steps)};
    Load(entry, *sprite);
  }
  if (entry.fileWidth == 0) return nullptr;
  const int width = WidthFor(*sprite, steps, entry.fileWidth);
  if (Copy* fitting = Fitting(entry, width)) return Drawing(fitting);
  // A backdrop drawn a step larger than its copy looks the same, where decoding it again would hold the whole file.
  if (IsSoft(*sprite)) {
    if (Copy* close = Fitting(entry, WidthFor(*sprite, steps + 1, entry.fileWidth))) return Drawing(close);
  }

  if (std::ranges::find(entry.missing, width) == entry.missing.end()) entry.missing.push_back(width);
  if (loading == Loading::Waiting) {
    Load(entry, *sprite);
    return Drawing(Fitting(entry, width));
  }
  if (!entry.decoding.valid()) {
    StartDecoding(entry, *sprite, std::launch::async);
    waiting.push_back(sprite);
  }
  return Drawing(NearestLoaded(entry, width));
}

SDL_Texture* SpriteTextures::Drawing(Copy* copy) const {
  if (!copy) return nullptr;
  copy->seen.shownIn = pictures + 1;
  return copy->texture.get();
}

void SpriteTextures::Preload(const std::shared_ptr<Sprite>& sprite, int steps) {
  Fetch(sprite, steps);
  EntryOf(sprite).askedWidth = WidthFor(*sprite, steps);
}

bool SpriteTextures::Fetch(const std::shared_ptr<Sprite>& sprite, int steps) {
  const auto known = entries.find(sprite.get());
  const bool isNew = known == entries.end() || known->second.sprite.expired();
  Entry& entry = EntryOf(sprite);
  if (isNew) {
    entry.missing.push_back(WidthFor(*sprite, steps));
    waiting.push_back(sprite);
    // At once, for what is asked for before the frames begin.
    if (waiting.size() <= kDecodesAtOnce) StartDecoding(entry, *sprite, std::launch::async);
  }
  return entry.loaded;
}

void SpriteTextures::Preload(Ahead&& ahead, int steps) {
  for (auto& [sprite, decoding] : ahead.decoding) {
    Entry& entry = EntryOf(sprite);
    entry.askedWidth = WidthFor(*sprite, steps);
    if (entry.loaded || entry.decoding.valid()) continue;
    if (!decoding.valid()) entry.missing.push_back(WidthFor(*sprite, steps));
    entry.decoding = std::move(decoding);
    waiting.push_back(sprite);
  }
  ahead.decoding.clear();
}

void SpriteTextures::Drawn(const DrawList& list) {
  ++pictures;
  for (const DrawBatch& batch : list.batches) {
    if (!batch.sprite) continue;
    const auto known = entries.find(batch.sprite.get());
    if (known != entries.end()) known->second.seen.shownIn = pictures;
  }
  retired.clear();
  for (auto& [sprite, entry] : entries) {
    Notice(entry.seen);
    for (Copy& copy : entry.textures) Notice(copy.seen);
  }
}

bool SpriteTextures::Update() {
  ++frames;
  // Here rather than after a picture, as a screen at rest draws none.
  DropLongUnseen();
  if (framesUntilDrop > 0 && --framesUntilDrop == 0) {
    DropUnused();
    // The last scene's textures leave holes in the heap between the pages that stay in use.
    Heap::ReturnFreedPages();
  }
  for (std::size_t i = 0; i < std::min(waiting.size(), kDecodesAtOnce);) {
    const std::shared_ptr<Sprite> sprite = waiting[i].lock();
    Entry* entry = sprite ? &EntryOf(sprite) : nullptr;
    if (entry && (entry->decoding.valid() || !entry->missing.empty())) {
      if (!entry->decoding.valid()) StartDecoding(*entry, *sprite, std::launch::async);
      if (entry->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        ++i;
        continue;
      }
      arrived |= entry->loaded;
      Load(*entry, *sprite);
      // Sizes asked for while it was being decoded, unless what came in serves for them.
      std::erase_if(entry->missing, [&](int width) { return Fitting(*entry, width) != nullptr; });
      if (!entry->missing.empty()) {
        ++i;
        continue;
      }
    }
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return !waiting.empty();
}

bool SpriteTextures::HasLargeLeft(const Entry& entry) const {
  const std::shared_ptr<Sprite> sprite = entry.sprite.lock();
  return sprite && IsLarge(*sprite) && entry.askedWidth == 0 && entry.seen.shownIn && *entry.seen.shownIn < pictures &&
         !entry.decoding.valid();
}

bool SpriteTextures::HoldsLargeThatLeft() const {
  return std::ranges::any_of(entries, [&](const auto& known) { return HasLargeLeft(known.second); });
}

void SpriteTextures::DropLargeOffStage(const std::vector<std::shared_ptr<Sprite>>& onStage) {
  std::erase_if(entries, [&](const auto& known) {
    return HasLargeLeft(known.second) &&
           std::ranges::none_of(onStage, [&](const auto& sprite) { return sprite.get() == known.first; });
  });
}

void SpriteTextures::ChangeScene() {
  DropUnused();
  for (auto& [sprite, entry] : entries) {
    entry.used = false;
    entry.askedWidth = 0;
  }
  framesUntilDrop = kFramesToSettle;
}

void SpriteTextures::DropUnused() {
  std::erase_if(entries, [](const auto& known) { return known.second.sprite.expired() || !known.second.used; });
}

void SpriteTextures::DropLongUnseen() {
  std::erase_if(entries, [&](const auto& known) {
    const Entry& entry = known.second;
    const std::shared_ptr<Sprite> sprite = entry.sprite.lock();
    return sprite && IsLarge(*sprite) && entry.askedWidth == 0 && !entry.decoding.valid() &&
           (IsLongUnseen(entry.seen) || IsLongUndrawn(entry));
  });
  for (auto& [sprite, entry] : entries) DropLongUnseenCopies(entry);
}

void SpriteTextures::Notice(Sighting& seen) const {
  // From the first picture without it: one on show at rest is not drawn again meanwhile.
  if (seen.shownIn == pictures - 1) seen.leftAt = frames;
}

bool SpriteTextures::IsLongUnseen(const Sighting& seen) const {
  return seen.shownIn && *seen.shownIn < pictures && frames - seen.leftAt > kFramesToForget;
}

bool SpriteTextures::IsLongUndrawn(const Entry& entry) const {
  // One that does not decode draws nothing, and is kept so that it is logged once.
  return entry.loaded && entry.fileWidth > 0 && !entry.seen.shownIn && frames - entry.seen.leftAt > kFramesToSettle;
}

void SpriteTextures::DropLongUnseenCopies(Entry& entry) {
  if (entry.textures.empty() || entry.decoding.valid()) return;
  const Copy* asked = entry.askedWidth > 0 ? Fitting(entry, AskedWidth(entry)) : nullptr;
  // A large copy that took the place of the one asked for, as it served for it too, would stay for the whole scene:
  // the asked one is decoded again, and the large one goes once it has come.
  if (asked && asked->width != AskedWidth(entry) && IsLarge(*asked) && IsLongUnseen(asked->seen)) {
    if (const std::shared_ptr<Sprite> sprite = entry.sprite.lock()) {
      entry.missing.push_back(AskedWidth(entry));
      StartDecoding(entry, *sprite, std::launch::async);
      waiting.push_back(sprite);
    }
    return;
  }
  if (entry.textures.size() < 2) return;
  const int askedWidth = asked ? asked->width : 0;
  // The narrowest stays, to stand in for the others.
  const auto dropped = std::remove_if(std::next(entry.textures.begin()), entry.textures.end(), [&](const Copy& copy) {
    return copy.width != askedWidth && IsLarge(copy) && IsLongUnseen(copy.seen);
  });
  entry.textures.erase(dropped, entry.textures.end());
}

std::vector<SpriteTextures::Held> SpriteTextures::Listing() const {
  std::vector<Held> held;
  for (const auto& [key, entry] : entries) {
    const std::shared_ptr<Sprite> sprite = entry.sprite.lock();
    // As Fitting finds it.
    const int askedWidth = entry.askedWidth > 0 ? AskedWidth(entry) : 0;
    const auto asked = std::ranges::find_if(entry.textures, [&](const Copy& copy) { return copy.width >= askedWidth; });
    for (const Copy& copy : entry.textures) {
      Held& listed = held.emplace_back(Held{
          .name = sprite ? sprite->AssetName() : "",
          .asked = askedWidth > 0 && asked != entry.textures.end() && &copy == &*asked && copy.width < 2 * askedWidth,
          .used = entry.used});
      if (copy.seen.shownIn) listed.shownAgo = pictures - *copy.seen.shownIn;
      SDL_QueryTexture(copy.texture.get(), nullptr, nullptr, &listed.size.x, &listed.size.y);
    }
  }
  return held;
}

int SpriteTextures::AskedWidth(const Entry& entry) {
  return entry.fileWidth > 0 ? std::min(entry.askedWidth, entry.fileWidth) : entry.askedWidth;
}

std::vector<int> SpriteTextures::CopyWidths(const Sprite& sprite) const {
  std::vector<int> widths;
  if (const auto known = entries.find(&sprite); known != entries.end()) {
    for (const Copy& copy : known->second.textures) widths.push_back(copy.width);
  }
  return widths;
}

bool SpriteTextures::IsLarge(const Copy& copy) {
  int height = 0;
  SDL_QueryTexture(copy.texture.get(), nullptr, nullptr, nullptr, &height);
  return IsLargeArea(copy.width, height);
}

SpriteTextures::Entry& SpriteTextures::EntryOf(const std::shared_ptr<Sprite>& sprite) {
  Entry& entry = entries[sprite.get()];
  if (entry.sprite.expired()) entry = {.sprite = sprite};
  entry.used = true;
  return entry;
}

int SpriteTextures::CopyWidth(const Sprite& sprite, int steps, float screenScale, int fileWidth) {
  double width = std::ceil(sprite.size.x / Painter::Shrinkage(steps));
  // A copy a little larger keeps what is drawn between pixels sharp, but a backdrop at the screen's scale lies on them,
  // and a larger copy of it would only be filtered down again.
  if (screenScale > 0 && IsSoft(sprite) && steps == Painter::ShrinkSteps(1 / screenScale)) {
    width = std::ceil(sprite.size.x * screenScale - kRoundingSlack);
  }
  const int wanted = std::max(kSmallestCopy, static_cast<int>(std::min(width, double(1 << 14))));
  return fileWidth > 0 ? std::min(wanted, fileWidth) : wanted;
}

bool SpriteTextures::IsLarge(const Sprite& sprite) { return sprite.size.x * sprite.size.y >= kLargeArea; }

bool SpriteTextures::IsSoft(const Sprite& sprite) {
  // A slice's borders are drawn pixel for pixel.
  return IsLarge(sprite) && sprite.slice == Vec4(0);
}

SpriteTextures::Copy* SpriteTextures::Fitting(Entry& entry, int width) {
  // Narrower than twice the width, a copy is filtered without losing detail.
  const auto found = std::ranges::find_if(entry.textures, [&](const Copy& copy) { return copy.width >= width; });
  return found != entry.textures.end() && found->width < 2 * width ? &*found : nullptr;
}

SpriteTextures::Copy* SpriteTextures::NearestLoaded(Entry& entry, int width) {
  // A larger copy first, which stays sharp.
  const auto found = std::ranges::find_if(entry.textures, [&](const Copy& copy) { return copy.width >= width; });
  if (found != entry.textures.end()) return &*found;
  return entry.textures.empty() ? nullptr : &entry.textures.back();
}

std::future<SpriteTextures::Copies> SpriteTextures::Decode(const Sprite& sprite, std::vector<int> widths,
                                                           std::launch when) {
  // Bundles are read on the main thread only.
  try {
    if (when == std::launch::deferred) return std::async(when, DecodeCopies, sprite.ReadBytes(), std::move(widths));
    return std::async(when, [bytes = sprite.ReadBytes(), widths = std::move(widths)] {
      const ThreadOfOurOwn thread;
      return DecodeCopies(bytes, widths);
    });
  } catch (const std::exception&) {
    std::promise<Copies> failure;
    failure.set_exception(std::current_exception());
    return failure.get_future();
  }
}

void SpriteTextures::StartDecoding(Entry& entry, const Sprite& sprite, std::launch when) {
  // Particles ask for many sizes at once, and one copy serves those that it is less than twice as wide as.
  std::vector<int> widths = std::exchange(entry.missing, {});
  std::ranges::sort(widths, std::greater());
  for (auto kept = widths.begin(); kept != widths.end(); ++kept) {
    widths.erase(std::remove_if(kept + 1, widths.end(), [&](int width) { return *kept < 2 * width; }), widths.end());
  }
  entry.decoding = Decode(sprite, std::move(widths), when);
}

bool SpriteTextures::IsOpaque(const Sprite& sprite) const {
  const auto found = entries.find(&sprite);
  return found != entries.end() && found->second.loaded && found->second.opaque;
}

void SpriteTextures::Load(Entry& entry, const Sprite& sprite) {
  if (!entry.decoding.valid()) StartDecoding(entry, sprite, std::launch::deferred);
  Log::Guard(fmt::format("The picture \"{}\"", sprite.AssetName()), [&] {
    const Copies copies = entry.decoding.get();
    entry.fileWidth = copies.fileWidth;
    entry.opaque = copies.opaque;
    for (const auto& [width, copy] : copies.pictures) {
      auto texture = MakeTexture(renderer, copy->w, copy->h);
      UpdateTexture(*texture, nullptr, copy->pixels, copy->pitch);
      // A larger copy serves for what the smaller ones that it is less than twice as wide as served, except that a
      // large one, which goes soon after it is last drawn, leaves the one that the scene asked for.
      const bool large = IsLargeArea(copy->w, copy->h);
      const auto replaced = std::ranges::stable_partition(entry.textures, [&](const Copy& other) {
        return !(other.width < width && 2 * other.width > width) || (large && other.width == AskedWidth(entry));
      });
      for (Copy& other : replaced) retired.push_back(std::move(other.texture));
      entry.textures.erase(replaced.begin(), replaced.end());
      const auto place = std::ranges::find_if(entry.textures, [&](const Copy& other) { return other.width >= width; });
      entry.textures.insert(place, Copy{.width = width, .texture = std::move(texture)});
    }
  });
  // Counted from here until a picture draws it.
  if (!entry.loaded) entry.seen.leftAt = frames;
  entry.loaded = true;
}

}  // namespace Orvane
