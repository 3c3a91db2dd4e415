// The textures of the sprites in use. A sprite is decoded when it is first drawn, or before that in the background, and
// only the copies that are drawn are uploaded: most are drawn at one size only. One that cannot be decoded is logged
// once and then draws nothing.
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
  using Copies = std::vector<SdlPtr<SDL_Surface>>;

 public:
  // Pictures that are being decoded before there is a renderer to take them.
  class Ahead {
   public:
    explicit Ahead(const std::vector<std::shared_ptr<Sprite>>& sprites);

   private:
    friend class SpriteTextures;
    std::vector<std::pair<std::shared_ptr<Sprite>, std::future<Copies>>> decoding;
  };

  // In the background, a copy of another size is decoded while a loaded one stands in for it; otherwise Find waits.
  enum class Loading { Waiting, Background };

  SpriteTextures(SDL_Renderer& renderer, Loading loading) : renderer(renderer), loading(loading) {}

  // The copy that is nearest to the sprite's layout size halved so many times.
  SDL_Texture* Find(const std::shared_ptr<Sprite>& sprite, int halvings);

  // Decodes it in the background, for drawing halved so many times.
  void Preload(const std::shared_ptr<Sprite>& sprite, int halvings);
  void Preload(Ahead&& ahead, int halvings);
  // Once a frame: takes in what has been decoded and starts on more. True while any is left.
  bool Update();
  // Whether a copy has come in since the last call that Find had stood in for, so that the picture is out of date.
  bool TakeArrivals() { return std::exchange(arrived, false); }

  // Textures that the new scene neither draws nor asks for are dropped: large ones in a few seconds, small ones when
  // that scene ends in turn.
  void ChangeScene();
  std::size_t Count() const { return entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<Sprite> sprite;
    std::future<Copies> decoding;
    // One for each copy, from the file's own size down, null until uploaded.
    std::vector<SdlPtr<SDL_Texture>> textures;
    // Copies asked for and not yet uploaded, as bits; before the first load, the halvings asked for.
    unsigned missing = 0;
    int firstHalvings = 0;
    // How many of the copies are larger than the sprite's layout size.
    int oversize = 0;
    bool loaded = false;
    bool used = true;
  };

  void DropUnused(float leastArea);
  Entry& EntryOf(const std::shared_ptr<Sprite>& sprite);
  static int CopyFor(const Entry& entry, int halvings);
  SDL_Texture* NearestLoaded(const Entry& entry, int copy);
  static std::future<Copies> Decode(const Sprite& sprite, std::launch when);
  void StartDecoding(Entry& entry, const Sprite& sprite, std::launch when);
  // Uploads the missing copies, and on the first call the one first asked for, once decoded.
  void Load(Entry& entry, const Sprite& sprite);

  SDL_Renderer& renderer;
  Loading loading;
  std::unordered_map<const Sprite*, Entry> entries;
  std::deque<std::weak_ptr<Sprite>> waiting;
  int framesUntilDrop = 0;
  bool arrived = false;
};

}  // namespace Orvane
