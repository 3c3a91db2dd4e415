// The textures of the sprites in use, each with its halved copies. A sprite is decoded when it is first drawn, or
// before that in the background. One that cannot be is logged once and then draws nothing.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/device/sdl.h"
#include "engine/graphics/sprite.h"

namespace Orvane {

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer& renderer) : renderer(renderer) {}

  // The copy that is nearest to the sprite's layout size halved so many times.
  SDL_Texture* Find(const std::shared_ptr<Sprite>& sprite, int halvings);

  void Preload(const std::shared_ptr<Sprite>& sprite);
  // Once a frame: takes in what has been decoded and starts on more. True while any is left.
  bool Update();

  // Textures that the new scene neither draws nor asks for are dropped: large ones in a few seconds, small ones when
  // that scene ends in turn.
  void ChangeScene();
  std::size_t Count() const { return entries.size(); }

 private:
  using Copies = std::vector<SdlPtr<SDL_Surface>>;

  struct Entry {
    std::weak_ptr<Sprite> sprite;
    std::future<Copies> decoding;
    std::vector<SdlPtr<SDL_Texture>> textures;
    // How many of the copies are larger than the sprite's layout size.
    int oversize = 0;
    bool loaded = false;
    bool used = true;
  };

  void DropUnused(float leastArea);
  Entry& EntryOf(const std::shared_ptr<Sprite>& sprite);
  void StartDecoding(Entry& entry, const Sprite& sprite, std::launch when);
  void Load(Entry& entry, const Sprite& sprite);

  SDL_Renderer& renderer;
  std::unordered_map<const Sprite*, Entry> entries;
  std::deque<std::weak_ptr<Sprite>> waiting;
  int framesUntilDrop = 0;
};

}  // namespace Orvane
