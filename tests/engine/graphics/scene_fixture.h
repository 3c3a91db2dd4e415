// A world with a camera and an overlay canvas, and short ways to put things in it.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Orvane {

// Looks at x and y only, so it takes 2D and 3D points alike and ignores depth. Both differences
// must stay below 0.01.
MATCHER_P2(IsNear, x, y, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f; }

class SceneFixture : public testing::Test {
 protected:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

  // The members below are built before this body runs, so the camera and canvas already exist when
  // the size changes.
  SceneFixture() { world.Get<Screen>().SetSize(kLayoutSize); }

  static std::shared_ptr<Sprite> Svg(int width, int height, std::string_view shapes) {
    return Sprite::FromBytes(fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", width, height, shapes));
  }

  static std::shared_ptr<Font> SystemFont(const std::string& file) {
    auto font = CreateAsset<Font>();
    // The file name is captured by copy, since the source is kept in the font and the parameter is
    // only a reference.
    font->SetSource([file] { return ReadFile("/usr/share/fonts/opentype/" + file).value(); });
    return font;
  }

  // `rect` is as in content, but JSON.
  template <class T = Image>
  static T& AddGraphic(SceneObject& parent, std::string name, std::string_view rect) {
    auto transform = std::make_shared<RectTransform>();
    PopulateFromText(*transform, rect);
    SceneObject& object = parent.AddChild(std::move(name));
    // The filled rect goes on before the component, so the graphic finds its place already set
    // when it is added.
    object.Attach(std::move(transform));
    return object.AddComponent<T>();
  }

  Text& AddText(std::string text, std::string_view rect = "{}") {
    Text& label = AddGraphic<Text>(canvas, "Label", rect);
    label.style = CreateAsset<TextStyle>();
    label.style->font = SystemFont("mplus/Mplus2-Black.otf");
    label.style->size = 40;
    label.text = std::move(text);
    return label;
  }

  SpriteRenderer& AddSprite(std::string name, Vec3 position = Vec3(0), SceneObject* parent = nullptr) {
    // Without a parent the sprite goes directly under the scene root.
    SceneObject& object = (parent ? *parent : world.SceneRoot()).AddChild(std::move(name));
    object.SetLocalPosition(position);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = square;
    return renderer;
  }

  DrawList Paint() {
    DrawList list;
    world.Get<Stage>().Paint(list);
    return list;
  }

  // Must stay the first member: the initialisers of camera and canvas call into it, and members
  // are built in order of declaration and destroyed in reverse.
  World world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  SceneObject& canvas = world.CreateObject("Canvas").AddComponent<Canvas>().Owner();
  std::shared_ptr<Sprite> square = Svg(90, 90, R"(<rect width="90" height="90" fill="#fff"/>)");
};

}  // namespace Orvane
