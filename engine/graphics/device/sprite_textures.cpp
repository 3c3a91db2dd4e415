#include "engine/graphics/device/sprite_textures.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"

namespace Orvane {
namespace {

constexpr std::size_t kMostCopies = 5;
constexpr int kSmallestCopy = 8;
constexpr std::size_t kDecodesAtOnce = 4;
// Time for a scene to load its backdrops, which may well be those of the last.
constexpr int kFramesToSettle = 120;
constexpr float kLargeArea = 512 * 512;

// A software renderer keeps textures in the heap, where those of the last scene leave holes between the pages that stay
// in use; the heap only returns its top by itself.
void ReturnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::vector<SdlPtr<SDL_Surface>> DecodeCopies(const std::string& bytes) {
  std::vector<SdlPtr<SDL_Surface>> copies;
  copies.push_back(Own(DecodePicture(bytes).release(), "decode it"));
  while (copies.size() < kMostCopies && std::min(copies.back()->w, copies.back()->h) >= 2 * kSmallestCopy) {
    SDL_Surface& larger = *copies.back();
    auto half =
        Own(SDL_CreateRGBSurfaceWithFormat(0, (larger.w + 1) / 2, (larger.h + 1) / 2, 32, larger.format->format),
            "reduce it");
    SDL_SoftStretchLinear(&larger, nullptr, half.get(), nullptr);
    copies.push_back(std::move(half));
  }
  return copies;
}

}  // namespace

SpriteTextures::Ahead::Ahead(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  for (const auto& sprite : sprites) {
    if (sprite) decoding.emplace_back(sprite, Decode(*sprite, std::launch::async));
  }
}

SDL_Texture* SpriteTextures::Find(const std::shared_ptr<Sprite>& sprite, int halvings) {
  Entry& entry = EntryOf(sprite);
  if (!entry.loaded) {
    entry.firstHalvings = halvings;
    Load(entry, *sprite);
  }
  if (entry.textures.empty()) return nullptr;
  const int copy = CopyFor(entry, halvings);
  if (entry.textures[copy]) return entry.textures[copy].get();

  entry.missing |= 1u << copy;
  if (loading == Loading::Waiting) {
    Load(entry, *sprite);
    return entry.textures[copy].get();
  }
  if (!entry.decoding.valid()) {
    StartDecoding(entry, *sprite, std::launch::async);
    waiting.push_back(sprite);
  }
  return NearestLoaded(entry, copy);
}

void SpriteTextures::Preload(const std::shared_ptr<Sprite>& sprite, int halvings) {
  const auto known = entries.find(sprite.get());
  const bool isNew = known == entries.end() || known->second.sprite.expired();
  Entry& entry = EntryOf(sprite);
  if (!isNew) return;
  entry.firstHalvings = halvings;
  waiting.push_back(sprite);
  // At once, for what is asked for before the frames begin.
  if (waiting.size() <= kDecodesAtOnce) StartDecoding(entry, *sprite, std::launch::async);
}

void SpriteTextures::Preload(Ahead&& ahead, int halvings) {
  for (auto& [sprite, decoding] : ahead.decoding) {
    Entry& entry = EntryOf(sprite);
    if (entry.loaded || entry.decoding.valid()) continue;
    entry.firstHalvings = halvings;
    entry.decoding = std::move(decoding);
    waiting.push_back(sprite);
  }
  ahead.decoding.clear();
}

bool SpriteTextures::Update() {
  if (framesUntilDrop > 0 && --framesUntilDrop == 0) {
    DropUnused(kLargeArea);
    ReturnFreedPages();
  }
  for (std::size_t i = 0; i < std::min(waiting.size(), kDecodesAtOnce);) {
    const std::shared_ptr<Sprite> sprite = waiting[i].lock();
    if (Entry* entry = sprite ? &EntryOf(sprite) : nullptr; entry && (!entry->loaded || entry->missing)) {
      if (!entry->decoding.valid()) StartDecoding(*entry, *sprite, std::launch::async);
      if (entry->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        ++i;
        continue;
      }
      arrived |= entry->loaded;
      Load(*entry, *sprite);
    }
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return !waiting.empty();
}

void SpriteTextures::ChangeScene() {
  DropUnused(0);
  for (auto& [sprite, entry] : entries) entry.used = false;
  framesUntilDrop = kFramesToSettle;
}

void SpriteTextures::DropUnused(float leastArea) {
  std::erase_if(entries, [&](const auto& known) {
    const std::shared_ptr<Sprite> sprite = known.second.sprite.lock();
    return !sprite || (!known.second.used && sprite->size.x * sprite->size.y >= leastArea);
  });
}

SpriteTextures::Entry& SpriteTextures::EntryOf(const std::shared_ptr<Sprite>& sprite) {
  Entry& entry = entries[sprite.get()];
  if (entry.sprite.expired()) entry = {.sprite = sprite};
  entry.used = true;
  return entry;
}

std::future<SpriteTextures::Copies> SpriteTextures::Decode(const Sprite& sprite, std::launch when) {
  // Bundles are read on the main thread only.
  try {
    return std::async(when, DecodeCopies, sprite.ReadBytes());
  } catch (const std::exception&) {
    std::promise<Copies> failure;
    failure.set_exception(std::current_exception());
    return failure.get_future();
  }
}

void SpriteTextures::StartDecoding(Entry& entry, const Sprite& sprite, std::launch when) {
  entry.decoding = Decode(sprite, when);
}

int SpriteTextures::CopyFor(const Entry& entry, int halvings) {
  return std::clamp(halvings + entry.oversize, 0, static_cast<int>(entry.textures.size()) - 1);
}

SDL_Texture* SpriteTextures::NearestLoaded(const Entry& entry, int copy) {
  // A larger copy first, which stays sharp.
  for (int distance = 1; distance < static_cast<int>(entry.textures.size()); ++distance) {
    for (const int each : {copy - distance, copy + distance}) {
      if (each >= 0 && each < static_cast<int>(entry.textures.size()) && entry.textures[each]) {
        return entry.textures[each].get();
      }
    }
  }
  return nullptr;
}

void SpriteTextures::Load(Entry& entry, const Sprite& sprite) {
  if (!entry.decoding.valid()) StartDecoding(entry, sprite, std::launch::deferred);
  Log::Guard(fmt::format("The picture \"{}\"", sprite.AssetName()), [&] {
    const Copies copies = entry.decoding.get();
    if (!std::exchange(entry.loaded, true)) {
      entry.oversize = static_cast<int>(std::lround(std::log2(copies.front()->w / std::max(sprite.size.x, 1.f))));
      entry.textures.resize(copies.size());
      entry.missing |= 1u << CopyFor(entry, entry.firstHalvings);
    }
    for (std::size_t copy = 0; copy < copies.size(); ++copy) {
      if (!(entry.missing & (1u << copy))) continue;
      entry.textures[copy] = MakeTexture(renderer, copies[copy]->w, copies[copy]->h);
      SDL_UpdateTexture(entry.textures[copy].get(), nullptr, copies[copy]->pixels, copies[copy]->pitch);
    }
  });
  entry.loaded = true;
  entry.missing = 0;
}

}  // namespace Orvane
