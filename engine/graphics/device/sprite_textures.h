// The textures of the sprites in use. A sprite is decoded when it is first drawn, or before that in the background, and
// uploaded resampled to the size that it is drawn at, a little larger: most are drawn at one size only. A backdrop
// drawn at the screen's own scale is uploaded at just that size, as nothing finer would show. One that cannot be
// decoded is logged once and then draws nothing. A large picture that the scene did not ask for is dropped soon after
// it has left the screen, or a while after it loaded if no picture has drawn it, and so is a large copy of any
// picture, other than the one that the scene asked for: such as one drawn for a moment at its largest.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/graphics/device/sdl.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

namespace Orvane {

class SpriteTextures {
  struct Copies {
    int fileWidth = 0;
    bool opaque = false;
    // Resampled pictures by their width.
    std::vector<std::pair<int, SdlPtr<SDL_Surface>>> pictures;
  };

 public:
  // Pictures that are being decoded before there is a renderer to take them.
  class Ahead {
   public:
    // For drawing shrunk by so many steps, on a screen of that scale (see SetScreenScale).
    Ahead(const std::vector<std::shared_ptr<Sprite>>& sprites, int steps, float screenScale = 0);

   private:
    friend class SpriteTextures;
    struct Work;

    std::vector<std::pair<std::shared_ptr<Sprite>, std::future<Copies>>> decoding;
    // A few, which share the pictures out: a thread for each would hold up the window that is opening meanwhile.
    std::vector<std::jthread> decoders;
  };

  // In the background, a copy of another size is decoded while a loaded one stands in for it; otherwise Find waits.
  enum class Loading { Waiting, Background };

  SpriteTextures(SDL_Renderer& renderer, Loading loading) : renderer(renderer), loading(loading) {}

  // From layout pixels to the screen's; 0 for none. A backdrop drawn at just that scale gets a copy of just its size.
  void SetScreenScale(float scale) { screenScale = scale; }

  // A copy for drawing it shrunk by so many steps of Painter::ShrinkSteps: one at least that large, and less than twice
  // that.
  SDL_Texture* Find(const std::shared_ptr<Sprite>& sprite, int steps);

  // Decodes it in the background, for drawing shrunk by so many steps, and keeps it ready for the scene.
  void Preload(const std::shared_ptr<Sprite>& sprite, int steps);
  // The same without keeping it; true once it can be drawn without a wait: decoded, or found not to decode.
  bool Fetch(const std::shared_ptr<Sprite>& sprite, int steps);
  void Preload(Ahead&& ahead, int steps);
  // Once a frame: drops what has long been off the screen, takes in what has been decoded and starts on more. True
  // while any is left.
  bool Update();
  // Whether a copy has come in since the last call that Find had stood in for, so that the picture is out of date.
  bool TakeArrivals() { return std::exchange(arrived, false); }

  // Whether a large picture that the scene did not ask for has left the screen and is still held.
  bool HoldsLargeThatLeft() const;
  // Drops those of them that are not among the pictures on the stage, which have left it for good: what shows them
  // again, as it comes on, waits for them (`Stage::HandleSwitchedOn`).
  void DropLargeOffStage(const std::vector<std::shared_ptr<Sprite>>& onStage);

  // Textures that the new scene neither draws nor asks for in its first two seconds are dropped then, whatever their
  // size: a popup that the last scene showed as well, such as a level's results, decodes again when it comes on.
  void ChangeScene();
  std::size_t Count() const { return entries.size(); }
  // Narrowest first; none while it is not loaded.
  std::vector<int> CopyWidths(const Sprite& sprite) const;
  // One that is dropped soon after it has left the screen, unless the scene asked for it.
  static bool IsLarge(const Sprite& sprite);
  // Once it has loaded: whether every pixel of it hides what lies below.
  bool IsOpaque(const Sprite& sprite) const;
  // Once a picture of the list has been drawn. A copy that a larger one replaced while it was drawn stays until then,
  // as what was drawn before still names it.
  void Drawn(const DrawList& list);

  // A texture held, for a look at where the memory goes.
  struct Held {
    std::string name;
    glm::ivec2 size{0};
    // Whether it is the copy that the scene asked for.
    bool asked = false;
    // Whether the scene has drawn or asked for the picture, at any size.
    bool used = false;
    // How many pictures ago one last showed this copy; none if none has.
    std::optional<int> shownAgo;
  };
  // Walks every texture, so it is not for each frame.
  std::vector<Held> Listing() const;

 private:
  // The last picture that showed it, counted by Drawn(), and the frame, counted by Update(), of the next one; or of
  // its load, until a picture shows it.
  struct Sighting {
    std::optional<int> shownIn;
    int leftAt = 0;
  };

  struct Copy {
    int width = 0;
    SdlPtr<SDL_Texture> texture;
    Sighting seen;
  };

  struct Entry {
    std::weak_ptr<Sprite> sprite;
    std::future<Copies> decoding;
    // Narrowest first.
    std::vector<Copy> textures;
    // Widths asked for and not yet being decoded.
    std::vector<int> missing;
    // The file's own, once it has been decoded.
    int fileWidth = 0;
    bool opaque = false;
    bool loaded = false;
    bool used = true;
    // The width that the scene asked for, which keeps it and a copy of that width ready for the scene; 0 if none.
    int askedWidth = 0;
    Sighting seen;
  };

  void DropUnused();
  // Large pictures and copies that no picture has shown for a while.
  void DropLongUnseen();
  // A large picture that the scene did not ask for, shown before and not by the last picture.
  bool HasLargeLeft(const Entry& entry) const;
  // Once a picture has been drawn: whether it has just left the screen.
  void Notice(Sighting& seen) const;
  bool IsLongUnseen(const Sighting& seen) const;
  // Loaded a while ago and drawn by no picture since: the doors of a change of scene that ended between two pictures.
  bool IsLongUndrawn(const Entry& entry) const;
  // Large copies other than the one asked for.
  void DropLongUnseenCopies(Entry& entry);
  static bool IsLarge(const Copy& copy);
  // As the file allows.
  static int AskedWidth(const Entry& entry);
  Entry& EntryOf(const std::shared_ptr<Sprite>& sprite);
  static int CopyWidth(const Sprite& sprite, int steps, float screenScale, int fileWidth = 0);
  int WidthFor(const Sprite& sprite, int steps, int fileWidth = 0) const {
    return CopyWidth(sprite, steps, screenScale, fileWidth);
  }
  // Large and not sliced: a picture that looks the same drawn a little larger than its copy.
  static bool IsSoft(const Sprite& sprite);
  static Copy* Fitting(Entry& entry, int width);
  static Copy* NearestLoaded(Entry& entry, int width);
  // Counted as shown by the picture that is being drawn.
  SDL_Texture* Drawing(Copy* copy) const;
  static Copies DecodeCopies(const std::string& bytes, const std::vector<int>& widths);
  static std::future<Copies> Decode(const Sprite& sprite, std::vector<int> widths, std::launch when);
  void StartDecoding(Entry& entry, const Sprite& sprite, std::launch when);
  // Uploads what has been decoded, once it has.
  void Load(Entry& entry, const Sprite& sprite);

  SDL_Renderer& renderer;
  Loading loading;
  std::unordered_map<const Sprite*, Entry> entries;
  std::deque<std::weak_ptr<Sprite>> waiting;
  std::vector<SdlPtr<SDL_Texture>> retired;
  float screenScale = 0;
  int framesUntilDrop = 0;
  int pictures = 0;
  int frames = 0;
  bool arrived = false;
};

}  // namespace Orvane
