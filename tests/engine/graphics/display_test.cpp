#include "engine/graphics/device/display.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <tuple>

#include <SDL.h>

#include "engine/graphics/painter.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "tests/engine/graphics/scene_fixture.h"
#include "tests/support/expected_log.h"

namespace Orvane {
namespace {

int Red(std::uint32_t pixel) { return static_cast<int>(pixel >> 16); }

// A renderer of its own, beside the display's, for SpriteTextures alone.
struct OwnRenderer {
  SdlPtr<SDL_Window> window =
      Own(SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "open a window");
  SdlPtr<SDL_Renderer> renderer = Own(SDL_CreateRenderer(window.get(), -1, 0), "start drawing");
};

int WidthOf(SDL_Texture* texture) {
  int pixels = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &pixels, nullptr);
  return pixels;
}

class DisplayTest : public SceneFixture {
 protected:
  // A quarter of the layout's size, so its origin is at (240, 135).
  DisplayTest() {
    world.Get<Screen>().SetSize({480, 270});
    camera.background = {0, 0, 0, 1};
  }

  void ChangeScene() {
    SceneObject& scene = world.CreateTemplate("Next");
    world.SetSceneSource([&] { return Handle(&scene); });
    world.LoadScene("Next");
    world.Step();
  }

  // Frames of a window, in which a label changes unless the scene is at rest.
  void Play(Display& window, int frames, bool changing) {
    if (!label) label = &AddText("0");
    for (int frame = 0; frame < frames; ++frame) {
      if (changing) label->SetText(std::to_string(frame));
      world.Step();
      window.Present();
      // Time for what is decoded in the background.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  Display display{world, Display::Kind::Offscreen};

  // A red square, a green glow over its right half and past it, and a faint blue tint clipped by a mask. Gives the
  // glow.
  Image& AddLightAndTints() {
    AddGraphic(canvas, "Red", R"({"size": [400, 400]})").color = kRed;
    Image& glow = AddGraphic(canvas, "Glow", R"({"at": [200, 0], "size": [400, 100]})");
    glow.color = kGreen;
    glow.blend = Blend::Additive;
    SceneObject& mask = AddGraphic<Mask>(canvas, "Mask", R"({"at": [0, 160], "size": [80, 40]})").Owner();
    AddGraphic(mask, "Blue", R"({"size": [900, 900]})").color = kBlue.WithAlpha(0.2f);
    return glow;
  }

 private:
  Text* label = nullptr;
};

TEST_F(DisplayTest, TintsBlendsAndClips) {
  AddLightAndTints();

  const Screenshot shot = display.Capture();
  EXPECT_EQ(shot.At(260, 135), 0xFFFF00u);
  EXPECT_EQ(shot.At(320, 135), 0x00FF00u);
  EXPECT_EQ(shot.At(240, 175), 0xCC0033u);
  EXPECT_EQ(shot.At(240, 95), 0xFF0000u);
}

TEST_F(DisplayTest, ShrunkenAndTurnedSpritesHaveNoFringesJaggiesOrShimmer) {
  camera.background = {};
  SpriteRenderer& sprite = AddSprite("Disc");
  sprite.sprite = Svg(200, 200, R"(<circle cx="100" cy="100" r="80" fill="#fff"/>)");
  sprite.Owner().SetLocalEulerAngles({0, 0, 20});
  const auto darkest = [](const Screenshot& shot) { return Red(std::ranges::min(shot.pixels) & 0xFFFFFF); };
  EXPECT_GE(darkest(display.Capture()), 253);

  camera.background = {0, 0, 0, 1};
  sprite.sprite = square;
  const auto isGrey = [](std::uint32_t pixel) { return Red(pixel & 0xFFFFFF) > 40 && Red(pixel & 0xFFFFFF) < 215; };
  EXPECT_GT(std::ranges::count_if(display.Capture().pixels, isGrey), 40);

  std::string stripes;
  for (int x = 0; x < 256; x += 2) stripes += fmt::format(R"(<rect x="{}" width="1" height="256" fill="#fff"/>)", x);
  sprite.sprite = Svg(256, 256, stripes);
  sprite.Owner().SetLocalScale(Vec3(0.77f));
  const Screenshot shot = display.Capture();
  for (int x = 230; x < 250; ++x) EXPECT_NEAR(Red(shot.At(x, 135)), 128, 4);
}

TEST_F(DisplayTest, SlicesKeepTheirBordersAndFillsShowTheirPart) {
  Image& image = AddGraphic(canvas, "Image", R"({"size": [800, 800]})");
  image.sprite =
      Svg(120, 120, R"(<rect width="120" height="120" fill="#00f"/><rect width="40" height="40" fill="#f00"/>)");
  image.sprite->slice = Vec4(48);
  EXPECT_EQ(display.Capture().At(144, 231), 0xFF0000u);
  EXPECT_EQ(display.Capture().At(156, 231), 0x0000FFu);
  image.flipX = true;
  EXPECT_EQ(display.Capture().At(336, 231), 0xFF0000u);

  image.sprite = nullptr;
  image.fillAmount = 0.25f;
  const auto litCorners = [&](Fill fill) {
    image.fill = fill;
    const Screenshot shot = display.Capture();
    std::string lit;
    for (const auto& [x, y] : {std::pair(150, 225), {330, 225}, {330, 45}, {150, 45}}) lit += shot.At(x, y) ? '#' : '.';
    return lit;
  };
  EXPECT_EQ(litCorners(Fill::Right), "#..#");
  EXPECT_EQ(litCorners(Fill::Up), "..##");
  EXPECT_EQ(litCorners(Fill::Clockwise), ".#..");
  EXPECT_EQ(litCorners(Fill::Anticlockwise), "#...");
}

TEST_F(DisplayTest, ABackdropCoversWindowsOfAnyShape) {
  AddSprite("Backdrop", {3, 1, 0}).cover = true;
  for (const Vec2 size : {Vec2(400, 300), Vec2(630, 270)}) {
    world.Get<Screen>().SetSize(size);
    EXPECT_EQ(std::ranges::min(display.Capture().pixels) & 0xFFFFFF, 0xFFFFFFu);
  }
}

TEST_F(DisplayTest, BlurSoftensWhatIsBehindAndNotWhatIsInFront) {
  AddGraphic(canvas, "Behind", R"({"anchor": "fill_left", "size": [960, 0]})");
  AddGraphic<Blur>(canvas, "Blur", "{}");
  AddGraphic(canvas, "Front", R"({"size": [40, 40]})").color = kGreen;
  const Screenshot shot = display.Capture();
  EXPECT_EQ(shot.At(100, 50), 0xFFFFFFu);
  EXPECT_THAT(Red(shot.At(241, 50)), testing::AllOf(testing::Gt(20), testing::Lt(128)));
  EXPECT_EQ(shot.At(244, 135), 0x00FF00u);
}

TEST_F(DisplayTest, RedrawsOnlyWhenSomethingChanged) {
  Text& label = AddText("12");
  EXPECT_TRUE(display.Present());
  world.Step();
  EXPECT_FALSE(display.Present());
  label.SetText("13");
  EXPECT_TRUE(display.Present());
}

TEST_F(DisplayTest, DrawingOnlyWhatChangedLeavesThePictureThatAWholeRepaintWould) {
  AddSprite("Backdrop", {3, 1, 0}).cover = true;
  SpriteRenderer& card = AddSprite("Card", {-6, 2, 0});
  card.color = kRed;
  Image& panel = AddGraphic(canvas, "Panel", R"({"at": [-300, 200], "size": [300, 200]})");
  panel.color = kBlue.WithAlpha(0.6f);
  Image& glow = AddGraphic(canvas, "Glow", R"({"at": [400, -200], "size": [200, 200]})");
  glow.color = kGreen;
  glow.blend = Blend::Additive;
  Text& label = AddText("12", R"({"at": [0, -300], "size": [400, 100]})");
  // Solid to its edges, so that its change reaches as far as the damage does.
  Image& digit = AddGraphic(canvas, "Digit", R"({"at": [-500, 150], "size": [30, 50]})");
  digit.color = kBlue;
  SceneObject& popup = AddGraphic<Blur>(canvas, "Blur", "{}").Owner();
  Image& front = AddGraphic(popup, "Front", R"({"at": [100, 0], "size": [240, 160]})");
  front.color = kGreen.WithAlpha(0.5f);

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a card moves behind the blur",
       [&] {
         card.Owner().SetLocalPosition({-4, 1, 0});
       }},
      // What is behind a blur is kept sharp and drawn again in parts: a countdown behind it.
      {"a label behind the blur counts down twice",
       [&] {
         label.SetText("11");
         world.Step();
         ASSERT_TRUE(display.Present());
         label.SetText("10");
       }},
      // Only the part of the blur round it is made anew, step by step.
      {"a digit behind the blur turns twice",
       [&] {
         digit.color = kRed;
         world.Step();
         ASSERT_TRUE(display.Present());
         digit.color = kGreen;
       }},
      {"the popup goes", [&] { popup.SetActive(false); }},
      {"a card moves",
       [&] {
         card.Owner().SetLocalPosition({-2, -1, 0});
       }},
      {"a card turns",
       [&] {
         card.Owner().SetLocalEulerAngles({0, 0, 15});
       }},
      {"a panel fades", [&] { panel.color = kBlue.WithAlpha(0.3f); }},
      {"a glow brightens",
       [&] {
         glow.color = {0.4f, 1, 0.4f};
       }},
      {"a label changes", [&] { label.SetText("1,340"); }},
      {"far apart at once",
       [&] {
         panel.color = kRed, glow.color = kBlue, card.Owner().SetLocalPosition({9, 4, 0});
       }},
      {"a panel goes", [&] { panel.Owner().SetActive(false); }},
      {"the popup comes", [&] { popup.SetActive(true); }},
      {"in front of the blur",
       [&] {
         front.Owner().SetLocalPosition({-200, 100, 0});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    world.Step();
    display.Invalidate();
    ASSERT_TRUE(display.Present());
    change();
    world.Step();
    ASSERT_TRUE(display.Present());
    const Screenshot damaged = display.Shown();
    const Screenshot whole = display.Capture();
    ASSERT_EQ(damaged.pixels.size(), whole.pixels.size());
    std::size_t stale = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
      stale += (damaged.pixels[i] & 0xFFFFFF) != (whole.pixels[i] & 0xFFFFFF);
    EXPECT_EQ(stale, 0u);
  }
}

// SDL's software renderer blends only by straight alpha.
TEST_F(DisplayTest, TheSoftwareRendererDrawsTheSamePicturesAndOnlyWhatChanged) {
  SpriteRenderer& backdrop = AddSprite("Backdrop", {3, 1, 0});
  backdrop.cover = true;
  SpriteRenderer& disc = AddSprite("Disc", {-8, 3, 0});
  disc.sprite = Svg(200, 200, R"(<circle cx="100" cy="100" r="80" fill="#f80" fill-opacity="0.7"/>)");
  disc.Owner().SetLocalEulerAngles({0, 0, 20});
  Image& glow = AddLightAndTints();
  AddText("1,340", R"({"at": [0, -300], "size": [400, 100]})");
  Image& digit = AddGraphic(canvas, "Digit", R"({"at": [780, -200], "size": [30, 50]})");
  digit.color = kRed;
  SceneObject& popup = AddGraphic<Blur>(canvas, "Blur", R"({"at": [700, 0], "size": [400, 1080]})").Owner();
  AddGraphic(popup, "Front", R"({"at": [0, 200], "size": [200, 100]})").color = kGreen.WithAlpha(0.5f);
  const Screenshot opengl = display.Capture();

  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  Display software(world, Display::Kind::Offscreen);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  ASSERT_EQ(software.RendererName(), "software");
  const Screenshot shot = software.Capture();
  // Light, a tint in a mask, the disc's fading rim and what is behind the blur.
  for (const auto& [x, y] : {std::pair(260, 135), {320, 135}, {240, 175}, {63, 210}, {44, 210}, {430, 200}}) {
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(shot.At(x, y) >> shift & 0xFF, opengl.At(x, y) >> shift & 0xFF, 2) << x << "," << y;
    }
  }
  // Its triangles are sampled without filtering, so edges and the letters differ a little.
  const auto unlike = [](const Screenshot& one, const Screenshot& other) {
    EXPECT_EQ(one.pixels.size(), other.pixels.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::min(one.pixels.size(), other.pixels.size()); ++i) {
      for (const int shift : {0, 8, 16}) {
        if (std::abs(int(one.pixels[i] >> shift & 0xFF) - int(other.pixels[i] >> shift & 0xFF)) > 40) {
          ++count;
          break;
        }
      }
    }
    return count;
  };
  EXPECT_LT(unlike(shot, opengl), shot.pixels.size() / 100);
  // A large picture that reaches beyond the screen, as a backdrop does, is mapped as well.
  backdrop.sprite = Svg(2880, 1080,
                        R"(<linearGradient id="g"><stop offset="0" stop-color="#f00"/>)"
                        R"(<stop offset="1" stop-color="#00f"/></linearGradient>)"
                        R"svg(<rect width="2880" height="1080" fill="url(#g)"/>)svg");
  world.Get<Screen>().SetSize({1600, 900});
  const Screenshot large = software.Capture();
  EXPECT_LT(unlike(large, display.Capture()), large.pixels.size() / 100);
  world.Get<Screen>().SetSize({480, 270});

  // What was drawn in parts is read before the whole is drawn over it on the window.
  const auto shownAsWhole = [&] {
    world.Step();
    ASSERT_TRUE(software.Present());
    const Screenshot shown = software.Shown();
    EXPECT_EQ(shown.pixels, software.Capture().pixels);
    ASSERT_TRUE(software.Present());
  };
  ASSERT_TRUE(software.Present());
  glow.color = kBlue;
  disc.Owner().SetLocalPosition({-6, 2, 0});
  shownAsWhole();
  // Behind the blur, which is made anew round it alone.
  digit.color = kGreen;
  shownAsWhole();
}

TEST_F(DisplayTest, AChangeDamagesOnlyItsOwnAreaUnlessABlurShowsIt) {
  AddSprite("Backdrop", {3, 1, 0}).cover = true;
  Image& dot = AddGraphic(canvas, "Dot", R"({"at": [-600, 300], "size": [40, 40]})");
  Image& other = AddGraphic(canvas, "Other", R"({"at": [600, -300], "size": [40, 40]})");
  AddText("12", R"({"at": [0, -300], "size": [400, 100]})");
  const auto area = [](const std::vector<Rect>& rects) {
    float sum = 0;
    for (const Rect& rect : rects) sum += rect.Size().x * rect.Size().y;
    return sum;
  };
  const float screen = 480 * 270;
  DrawList before = Paint();
  EXPECT_TRUE(Paint().Damage(before).empty());

  dot.color = kRed;
  other.color = kBlue;
  const std::vector<Rect> two = Paint().Damage(before);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_LT(area(two), screen / 50);

  before = Paint();
  SceneObject& popup = AddGraphic<Blur>(canvas, "Blur", "{}").Owner();
  AddGraphic(popup, "Front", R"({"size": [40, 40]})");
  before = Paint();
  AddGraphic(popup, "More", R"({"at": [100, 0], "size": [40, 40]})");
  EXPECT_LT(area(Paint().Damage(before)), screen / 50);
  // What the blur is made of is what lies behind it: a change in front of it leaves it as it is.
  const auto behindTheBlur = [&](const DrawList& list) {
    const auto blur = std::ranges::find(list.batches, DrawBatch::Source::Blur, &DrawBatch::source);
    return list.DamageBefore(before, static_cast<std::size_t>(blur - list.batches.begin()));
  };
  EXPECT_TRUE(behindTheBlur(Paint()).empty());
  // Behind the blur a change shows round itself, as far as the blur spreads it, and the blur's going everywhere.
  dot.color = kGreen;
  const std::vector<Rect> behind = Paint().Damage(before);
  // The blur is made anew round the dot alone, and not round what came in front of it meanwhile.
  const std::vector<Rect> sharp = behindTheBlur(Paint());
  ASSERT_EQ(sharp.size(), 1u);
  EXPECT_EQ(sharp[0].Union({{85, 55}, {95, 65}}), sharp[0]);
  EXPECT_LT(area(sharp), 16 * 16);
  // The dot covers 85 to 95 across and 55 to 65 down; the other square is far from it.
  const Rect dotArea{{85, 55}, {95, 65}};
  const float spread = 270 * DrawList::kBlurSpread;
  const auto reaches = [&](const Vec2& point) {
    return std::ranges::any_of(behind, [&](const Rect& rect) { return rect.Union({point, point}) == rect; });
  };
  EXPECT_TRUE(reaches(dotArea.min - spread + 1.f) && reaches(dotArea.max + spread - 1.f));
  EXPECT_FALSE(reaches({390, 210}));
  EXPECT_LT(area(behind), screen / 10);
  popup.SetActive(false);
  EXPECT_EQ(area(Paint().Damage(before)), screen);
}

TEST_F(DisplayTest, DecodesOnceAheadOfTimeAndForgetsWhatASceneDidNotUse) {
  int reads = 0;
  square->SetSource([&, bytes = square->ReadBytes()] { return ++reads, bytes; });
  // As the screen shows the layout.
  display.Sprites().Preload(square, Painter::ShrinkSteps(4));
  while (display.Sprites().Update()) {
  }
  EXPECT_EQ(reads, 1);
  AddSprite("a");
  EXPECT_EQ(display.Capture().At(240, 135), 0xFFFFFFu);
  EXPECT_EQ(reads, 1);

  const auto backdrop = AddSprite("b").sprite = Svg(600, 600, "");
  display.Capture();
  ChangeScene();
  EXPECT_EQ(display.Sprites().Count(), 2u);
  // Once the next scene has settled, the last one's pictures go, small and large alike, and what it asked for stays.
  const std::shared_ptr<Sprite> next = Svg(20, 20, "");
  display.Sprites().Preload(next, 0);
  const auto settle = [&] {
    for (int frame = 0; frame < 200; ++frame) display.Sprites().Update();
    while (display.Sprites().Update()) {
    }
  };
  settle();
  EXPECT_EQ(display.Sprites().Count(), 1u);
  EXPECT_FALSE(display.Sprites().CopyWidths(*next).empty());
  ChangeScene();
  EXPECT_EQ(display.Sprites().Count(), 1u);
  settle();
  EXPECT_EQ(display.Sprites().Count(), 0u);
}

TEST_F(DisplayTest, AWindowReadsThePicturesOfTheSceneAskedForOnceWhileItOpens) {
  int reads = 0;
  square->SetSource([&, bytes = square->ReadBytes()] { return ++reads, bytes; });
  SceneObject& scene = world.CreateTemplate("Next");
  AddSprite("a", Vec3(0), &scene);
  world.SetSceneSource([&] { return Handle(&scene); });
  world.LoadScene("Next");

  Display window(world, Display::Kind::Visible, "Test");
  EXPECT_EQ(reads, 1);
  world.Step();
  while (window.Sprites().Update()) {
  }
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(window.Sprites().Count(), 1u);
}

TEST_F(DisplayTest, PicturesDecodedAheadAreReadOnceEachAndADamagedOneIsLoggedOnce) {
  int reads = 0;
  const auto counted = [&](std::shared_ptr<Sprite> sprite, std::string bytes) {
    sprite->SetSource([&, bytes] { return ++reads, bytes; });
    return sprite;
  };
  // More of them than there are threads to decode them.
  std::vector<std::shared_ptr<Sprite>> pictures{counted(square, square->ReadBytes()), nullptr};
  for (int i = 1; i <= 9; ++i) {
    const auto picture = Svg(8 * i, 8, "");
    pictures.push_back(counted(picture, picture->ReadBytes()));
  }
  pictures.push_back(counted(Svg(8, 8, ""), "not a picture"));

  // As the screen shows the layout.
  const int steps = Painter::ShrinkSteps(4);
  display.Sprites().Preload(SpriteTextures::Ahead(pictures, steps), steps);
  {
    const Testing::ExpectedLog error("Could not decode");
    while (display.Sprites().Update()) {
    }
  }
  EXPECT_EQ(reads, 11);
  AddSprite("a");
  EXPECT_EQ(display.Capture().At(240, 135), 0xFFFFFFu);
  EXPECT_EQ(reads, 11);
}

TEST_F(DisplayTest, UploadsOnlyTheCopiesDrawnAndInAWindowDecodesAnotherWhileOneStandsIn) {
  const OwnRenderer own;
  SDL_Renderer* const renderer = own.renderer.get();
  int reads = 0;
  square->SetSource([&, bytes = square->ReadBytes()] { return ++reads, bytes; });
  const int full = static_cast<int>(square->size.x);

  // A copy less than twice as wide as it is drawn would serve.
  const int quartered = Painter::ShrinkSteps(4);
  // A little larger than it is drawn.
  const auto isQuartered = testing::AllOf(testing::Ge(full / 4), testing::Lt(full * 3 / 10));

  SpriteTextures waiting(*renderer, SpriteTextures::Loading::Waiting);
  EXPECT_EQ(WidthOf(waiting.Find(square, 0)), full);
  EXPECT_THAT(WidthOf(waiting.Find(square, quartered)), isQuartered);
  EXPECT_EQ(WidthOf(waiting.Find(square, 0)), full);
  EXPECT_EQ(reads, 2);

  SpriteTextures background(*renderer, SpriteTextures::Loading::Background);
  SDL_Texture* const whole = background.Find(square, 0);
  EXPECT_EQ(background.Find(square, quartered), whole);
  EXPECT_FALSE(background.TakeArrivals());
  while (background.Update()) {
  }
  EXPECT_TRUE(background.TakeArrivals());
  EXPECT_THAT(WidthOf(background.Find(square, quartered)), isQuartered);
  EXPECT_EQ(background.Find(square, 0), whole);
  EXPECT_EQ(reads, 4);
}

TEST_F(DisplayTest, ABackdropDrawnAStepLargerKeepsItsCopyAndASlicedPictureDoesNot) {
  const OwnRenderer own;
  SDL_Renderer* const renderer = own.renderer.get();
  const int halved = Painter::ShrinkSteps(2);
  for (const bool sliced : {false, true}) {
    SCOPED_TRACE(sliced ? "sliced" : "backdrop");
    const std::shared_ptr<Sprite> picture = Svg(600, 600, R"(<rect width="600" height="600" fill="#fff"/>)");
    if (sliced) picture->slice = Vec4(20);
    int reads = 0;
    picture->SetSource([&, bytes = picture->ReadBytes()] { return ++reads, bytes; });

    SpriteTextures textures(*renderer, SpriteTextures::Loading::Waiting);
    const int copy = WidthOf(textures.Find(picture, halved));
    const int aStepLarger = WidthOf(textures.Find(picture, halved - 1));
    EXPECT_EQ(aStepLarger == copy, !sliced);
    EXPECT_GT(WidthOf(textures.Find(picture, halved - 2)), copy);
    EXPECT_EQ(reads, sliced ? 3 : 2);
  }
}

TEST_F(DisplayTest, ABackdropAtTheScreensScaleIsUploadedAtJustItsDrawnSize) {
  const OwnRenderer own;
  SDL_Renderer* const renderer = own.renderer.get();
  // As a 1280 x 720 window shows the layout, between two steps.
  constexpr float kScale = 2.f / 3;
  const int usual = Painter::ShrinkSteps(1 / kScale);
  const struct {
    const char* name;
    Vec4 slice;
    int size;
    int steps;
    testing::Matcher<int> width;
  } cases[] = {
      {"backdrop", Vec4(0), 600, usual, testing::Eq(400)},
      {"sliced", Vec4(20), 600, usual, testing::Gt(400)},
      {"backdrop drawn larger", Vec4(0), 600, usual - 1, testing::Gt(400)},
      {"small", Vec4(0), 300, usual, testing::Gt(200)},
  };
  for (const auto& [name, slice, size, steps, width] : cases) {
    SCOPED_TRACE(name);
    const std::shared_ptr<Sprite> picture = Svg(size, size, fmt::format(R"(<rect width="{0}" height="{0}"/>)", size));
    picture->slice = slice;
    SpriteTextures textures(*renderer, SpriteTextures::Loading::Waiting);
    textures.SetScreenScale(kScale);
    EXPECT_THAT(WidthOf(textures.Find(picture, steps)), width);
    // Ahead of the renderer, the same.
    SpriteTextures::Ahead ahead({picture}, steps, kScale);
    SpriteTextures preloaded(*renderer, SpriteTextures::Loading::Waiting);
    preloaded.SetScreenScale(kScale);
    preloaded.Preload(std::move(ahead), steps);
    EXPECT_EQ(WidthOf(preloaded.Find(picture, steps)), WidthOf(textures.Find(picture, steps)));
  }
}

TEST_F(DisplayTest, TextKeepsItsLettersWhenTheGlyphPageGrowsBeneathIt) {
  AddText("Sample", R"({"at": [0, 300], "size": [1600, 300]})");
  const Screenshot before = display.Capture();
  const GlyphAtlas& atlas = world.Get<GlyphAtlas>();
  const int firstHeight = atlas.Pages().at(0).height;

  Text& large = AddText("", R"({"at": [0, -300], "size": [12000, 400]})");
  large.size = 400;
  large.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const Screenshot after = display.Capture();
  ASSERT_EQ(atlas.Pages().size(), 1u);
  EXPECT_GT(atlas.Pages()[0].height, firstHeight);

  int lit = 0;
  for (int y = before.height / 2; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      lit += Red(before.At(x, y)) > 0x80;
      ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << ", " << y;
    }
  }
  EXPECT_GT(lit, 50);
}

TEST_F(DisplayTest, PicturesThatTakeTurnsAreDrawnTogetherWhereNothingBetweenOverlapsThem) {
  camera.background = {};
  const auto red = Svg(90, 90, R"(<rect width="90" height="90" fill="#f00"/>)");
  const auto blue = Svg(90, 90, R"(<rect width="90" height="90" fill="#00f"/>)");
  // A unit is 10 pixels here, and a picture 22.5 wide.
  for (int i = 0; i < 6; ++i) AddSprite(fmt::format("Apart{}", i), {-15 + 4.f * i, 6, 0}).sprite = i % 2 ? blue : red;
  display.Capture();
  // And one for what is behind.
  EXPECT_EQ(display.TextureChanges(), 1u + 2u);

  // Each of these covers half of the one before, so they keep their order: only the first joins those of its colour.
  for (int i = 0; i < 4; ++i) AddSprite(fmt::format("Over{}", i), {-4 + 1.2f * i, -6, 0}).sprite = i % 2 ? red : blue;
  const Screenshot shot = display.Capture();
  EXPECT_EQ(display.TextureChanges(), 1u + 2u + 3u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shot.At(198 + 12 * i, 75), i % 2 ? 0xFF0000u : 0x0000FFu) << i;
}

TEST_F(DisplayTest, AnOpaquePictureOverTheWholeScreenLeavesWhatIsBehindItUndrawn) {
  camera.background = {};
  AddSprite("Red", {-6, 0, 0}).sprite = Svg(90, 90, R"(<rect width="90" height="90" fill="#f00"/>)");
  AddSprite("Blue", {6, 0, 0}).sprite = Svg(90, 90, R"(<rect width="90" height="90" fill="#00f"/>)");
  SpriteRenderer& cover = AddSprite("Cover");
  cover.cover = true;
  cover.sortingOrder = 1;
  const auto halved = Svg(90, 90, R"(<rect x="45" width="45" height="90" fill="#fff"/>)");
  // Behind a picture that lets some of it through, or one that is not yet known to be opaque, all is drawn.
  for (const auto& [picture, alpha, hides] :
       {std::tuple(square, 0.5f, false), std::tuple(halved, 1.f, false), std::tuple(square, 1.f, true)}) {
    cover.sprite = picture;
    cover.color.a = alpha;
    display.Capture();
    const Screenshot shot = display.Capture();
    EXPECT_EQ(display.TextureChanges() == 1, hides) << alpha;
    EXPECT_EQ(Red(shot.At(180, 135)) == 0xFF && (shot.At(180, 135) & 0xFFFF) != 0xFFFF, !hides) << alpha;
  }
}

TEST_F(DisplayTest, WhatWaitsForTheLoadingOfPicturesGoesOnOnceTheyCanBeDrawnAndAtOnceWithoutAWindow) {
  SceneObject& popup = world.SceneRoot().AddChild("Popup");
  AddSprite("Picture", Vec3(0), &popup);
  popup.SetActive(false);
  Stage& stage = world.Get<Stage>();
  int calls = 0;
  stage.WhenLoaded(popup, [&] { ++calls; });
  EXPECT_EQ(calls, 1);

  Display window(world, Display::Kind::Visible, "Test");
  bool loaded = false;
  stage.WhenLoaded(popup, [&] { ++calls, loaded = window.Sprites().Fetch(square, 0); });
  EXPECT_EQ(calls, 1);
  for (int frame = 0; frame < 50 && calls == 1; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.Step();
    window.Present();
  }
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(loaded);
}

TEST_F(DisplayTest, WhatComesOnIsLeftOutUntilItsPicturesHaveLoadedAndAtOnceWithoutAWindow) {
  const Stage& stage = world.Get<Stage>();
  SceneObject& popup = world.SceneRoot().AddChild("Popup");
  AddSprite("Picture", Vec3(0), &popup);
  popup.SetActive(false);
  const std::size_t others = stage.Arrange().size();
  popup.SetActive(true);
  EXPECT_EQ(stage.Arrange().size(), others + 1);
  popup.SetActive(false);

  Display window(world, Display::Kind::Visible, "Test");
  popup.SetActive(true);
  EXPECT_EQ(stage.Arrange().size(), others);
  for (int frame = 0; frame < 50 && stage.Arrange().size() == others; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.Step();
    window.Present();
  }
  EXPECT_TRUE(window.Sprites().Fetch(square, 0));
  EXPECT_EQ(stage.Arrange().size(), others + 1);
  popup.SetActive(false);
  popup.SetActive(true);
  EXPECT_EQ(stage.Arrange().size(), others + 1);
}

// A popup that comes on over a button is there from its first frame, before its pictures have loaded and it can be
// seen: a tap meant for the button beneath reaches nothing, and once the popup shows, its own button takes it.
TEST_F(DisplayTest, APopupWaitingForItsPicturesAlreadyCoversWhatLiesBeneath) {
  int beneath = 0, popup = 0;
  AddGraphic(canvas, "Beneath", R"({"size": [1920, 1080]})").Owner().AddComponent<Button>().onClick +=
      [&] { ++beneath; };
  Image& cover = AddGraphic(canvas, "Popup", R"({"size": [1920, 1080]})");
  cover.sprite = Svg(40, 40, R"(<rect width="40" height="40" fill="#0f0"/>)");
  cover.Owner().AddComponent<Button>().onClick += [&] { ++popup; };
  cover.Owner().SetActive(false);
  Input& input = world.Get<Input>();
  const auto tap = [&] {
    input.PressPointer({240, 135});
    world.Step();
    input.ReleasePointer({240, 135});
    world.Step();
  };
  tap();
  EXPECT_EQ(beneath, 1);

  Display window(world, Display::Kind::Visible, "Test");
  cover.Owner().SetActive(true);
  ASSERT_TRUE(world.Get<Stage>().IsWithheld(cover.Owner()));
  tap();
  EXPECT_EQ(beneath, 1);
  EXPECT_EQ(popup, 0);

  for (int frame = 0; frame < 50 && world.Get<Stage>().IsWithheld(cover.Owner()); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.Step();
    window.Present();
  }
  tap();
  EXPECT_EQ(beneath, 1);
  EXPECT_EQ(popup, 1);
}

TEST_F(DisplayTest, ALargePictureThatTheSceneDidNotAskForIsDroppedOnceItHasLeftTheScreen) {
  Display window(world, Display::Kind::Visible, "Test");
  SpriteRenderer& asked = AddSprite("Asked");
  asked.sprite = Svg(600, 600, "");
  world.Get<Stage>().Preload(asked.sprite);
  SpriteRenderer& unasked = AddSprite("Unasked");
  unasked.sprite = Svg(600, 600, "");
  SpriteRenderer& aside = AddSprite("Aside");
  aside.sprite = Svg(600, 600, "");
  const auto fetched = [&] {
    return window.Sprites().Fetch(asked.sprite, 0) && window.Sprites().Fetch(unasked.sprite, 0) &&
           window.Sprites().Fetch(aside.sprite, 0);
  };
  while (!fetched()) Play(window, 1, true);
  Play(window, 1, true);

  // At rest nothing is drawn again, and what is on show stays.
  Play(window, 200, false);
  EXPECT_EQ(window.Sprites().Count(), 3u);
  asked.Owner().SetActive(false);
  unasked.Owner().SetActive(false);
  aside.Owner().SetLocalPosition({5000, 0, 0});
  // Switched off, it has left for good, and what switches it on again waits for it.
  Play(window, 2, true);
  EXPECT_EQ(window.Sprites().Count(), 2u);
  EXPECT_TRUE(window.Sprites().CopyWidths(*unasked.sprite).empty());
  // One still switched on is kept for a moment, as it may blink out between two pictures.
  Play(window, 20, true);
  EXPECT_EQ(window.Sprites().Count(), 2u);
  // Gone half a second after, even when nothing is drawn after it has left.
  Play(window, 40, false);
  EXPECT_EQ(window.Sprites().Count(), 1u);
  EXPECT_TRUE(window.Sprites().Fetch(asked.sprite, 0));
}

TEST_F(DisplayTest, ALargePictureThatNoPictureDrewIsDroppedAWhileAfterItLoaded) {
  Display window(world, Display::Kind::Visible, "Test");
  // Loaded as they came on and gone before a picture showed them, as the doors of a quick change of scene.
  SpriteRenderer& passing = AddSprite("Passing");
  passing.sprite = Svg(600, 600, "");
  SpriteRenderer& damaged = AddSprite("Damaged");
  damaged.sprite = Svg(600, 600, "");
  damaged.sprite->SetSource([] { return "not a picture"; });
  passing.Owner().SetActive(false);
  damaged.Owner().SetActive(false);
  const Testing::ExpectedLog error("Could not decode");
  const auto fetched = [&] {
    return window.Sprites().Fetch(passing.sprite, 0) && window.Sprites().Fetch(damaged.sprite, 0);
  };
  for (int frame = 0; frame < 600 && !fetched(); ++frame) Play(window, 1, true);
  ASSERT_TRUE(fetched());

  // Kept for a while, as what fetched it may still show it.
  Play(window, 100, true);
  EXPECT_EQ(window.Sprites().Count(), 2u);
  Play(window, 40, true);
  EXPECT_EQ(window.Sprites().Count(), 1u);
  EXPECT_TRUE(window.Sprites().CopyWidths(*passing.sprite).empty());
  // One that does not decode is kept, so that it is not decoded and logged again.
  EXPECT_TRUE(window.Sprites().Fetch(damaged.sprite, 0));
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(DisplayTest, AScenesPicturesAreAskedForAtTheSizeOfTheirRectangleWhereItIsUnderHalfTheirOwn) {
  Display window(world, Display::Kind::Visible, "Test");
  SceneObject& scene = world.CreateTemplate("Next");
  SceneObject& layer = scene.AddChild("Canvas");
  layer.AddComponent<Canvas>();
  // Seen at a quarter of the layout's size: a glow 100 across drawn from a picture of 600, and a picture of its own.
  const std::shared_ptr<Sprite> glow = AddGraphic(layer, "Glow", R"({"size": [100, 100]})").sprite = Svg(600, 600, "");
  const std::shared_ptr<Sprite> own = AddGraphic(layer, "Own", R"({"size": [360, 360]})").sprite = Svg(600, 600, "");
  world.SetSceneSource([&] { return Handle(&scene); });
  world.LoadScene("Next");
  const SpriteTextures& textures = window.Sprites();
  // The scene before, and the fixture's canvas with it, is gone: no label is played with.
  const auto frame = [&] {
    world.Step();
    window.Present();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  for (int frames = 0; frames < 600 && (textures.CopyWidths(*glow).empty() || textures.CopyWidths(*own).empty());
       ++frames) {
    frame();
  }
  for (int frames = 0; frames < 10; ++frames) frame();
  const std::vector<int> glowCopies = textures.CopyWidths(*glow);
  ASSERT_EQ(glowCopies.size(), 1u) << testing::PrintToString(glowCopies);
  EXPECT_THAT(glowCopies.front(), testing::AllOf(testing::Ge(25), testing::Lt(50)));
  EXPECT_THAT(textures.CopyWidths(*own), testing::ElementsAre(150));
}

TEST_F(DisplayTest, ALargeCopyGoesSoonAfterThePictureIsNoLongerDrawnThatLargeAndTheAskedOneStays) {
  Display window(world, Display::Kind::Visible, "Test");
  SpriteRenderer& picture = AddSprite("Picture");
  picture.sprite = Svg(2000, 2000, R"(<rect width="2000" height="2000" fill="#fff"/>)");
  world.Get<Stage>().Preload(picture.sprite);
  const SpriteTextures& textures = window.Sprites();
  while (textures.CopyWidths(*picture.sprite).empty()) Play(window, 1, true);
  const std::vector<int> asked = textures.CopyWidths(*picture.sprite);
  ASSERT_EQ(asked.size(), 1u);

  // Drawn for a moment a little larger, as a popup's rays may be: a copy that would serve for the asked one too.
  picture.Owner().SetLocalScale(Vec3(1.5f));
  // Its copy is decoded beside the frames, which a busy machine may take a while over.
  for (int frame = 0; frame < 600 && textures.CopyWidths(*picture.sprite).size() < 2; ++frame) Play(window, 1, true);
  // At rest nothing is drawn again, and what is on show stays.
  Play(window, 200, false);
  const std::vector<int> both = textures.CopyWidths(*picture.sprite);
  ASSERT_EQ(both.size(), 2u) << testing::PrintToString(both);
  EXPECT_EQ(both.front(), asked.front());
  EXPECT_LT(both.back(), 2 * asked.front());

  picture.Owner().SetLocalScale(Vec3(1));
  Play(window, 200, true);
  EXPECT_EQ(textures.CopyWidths(*picture.sprite), asked);
  EXPECT_EQ(textures.Count(), 1u);
}

TEST_F(DisplayTest, ALargeCopyThatStoodInForTheAskedOneGivesWayToItOnceOffTheScreen) {
  Display window(world, Display::Kind::Visible, "Test");
  SpriteRenderer& picture = AddSprite("Picture");
  picture.sprite = Svg(2000, 2000, R"(<rect width="2000" height="2000" fill="#fff"/>)");
  picture.Owner().SetLocalScale(Vec3(1.5f));
  const SpriteTextures& textures = window.Sprites();
  for (int frame = 0; frame < 600 && textures.CopyWidths(*picture.sprite).empty(); ++frame) Play(window, 1, true);
  const std::vector<int> large = textures.CopyWidths(*picture.sprite);
  ASSERT_EQ(large.size(), 1u);

  // Asked for at its own size only now, which the large copy serves for as well, and then off the screen.
  world.Get<Stage>().Preload(picture.sprite);
  picture.Owner().SetActive(false);
  for (int frame = 0; frame < 600 && textures.CopyWidths(*picture.sprite) == large; ++frame) Play(window, 1, true);
  Play(window, 100, true);
  const std::vector<int> widths = textures.CopyWidths(*picture.sprite);
  ASSERT_EQ(widths.size(), 1u) << testing::PrintToString(widths);
  EXPECT_LT(widths.front(), large.front());
  EXPECT_EQ(textures.Count(), 1u);
}

TEST_F(DisplayTest, ADamagedPictureIsLoggedOnceAndLeftOut) {
  EXPECT_EQ(Sprite::FromBytes("not a picture"), nullptr);
  square->SetSource([] { return "not a picture"; });
  AddSprite("a");
  {
    const Testing::ExpectedLog error("Could not decode");
    EXPECT_EQ(display.Capture().At(240, 135), 0u);
  }
  display.Capture();
}

// A window on the desktop's display. Run on a virtual display, where OpenGL draws on the processor, and where no
// other test has made the display an offscreen one.
class WindowPictureTest : public SceneFixture {
 protected:
  WindowPictureTest() {
    world.Get<Screen>().SetSize({480, 270});
    camera.background = {0, 0, 0, 1};
  }
};

TEST_F(WindowPictureTest, KeptOnTheBackBufferAndDrawnOnlyWhereItChangedItShowsWhatAWholeRepaintWould) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
  AddSprite("Backdrop", {3, 1, 0}).cover = true;
  SpriteRenderer& card = AddSprite("Card", {-6, 2, 0});
  Image& digit = AddGraphic(canvas, "Digit", R"({"at": [-500, 150], "size": [30, 50]})");
  digit.color = kBlue;
  SceneObject& popup = AddGraphic<Blur>(canvas, "Blur", R"({"at": [700, 0], "size": [400, 1080]})").Owner();
  Display window(world, Display::Kind::Visible, "Test");
  world.Step();
  while (window.Sprites().Update()) {
  }

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a digit turns", [&] { digit.color = kRed; }},
      {"a card moves far",
       [&] {
         card.Owner().SetLocalPosition({8, -3, 0});
       }},
      {"the popup goes", [&] { popup.SetActive(false); }},
      {"the popup comes", [&] { popup.SetActive(true); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    world.Step();
    window.Present();
    change();
    world.Step();
    ASSERT_TRUE(window.Present());
    EXPECT_FALSE(window.KeepsCanvas());
    const Screenshot shown = window.Shown();
    EXPECT_EQ(shown.pixels, window.Capture().pixels);
  }
}

}  // namespace
}  // namespace Orvane
