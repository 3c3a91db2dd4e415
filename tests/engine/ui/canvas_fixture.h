// A canvas on a screen of the layout's own size, and a pointer to work it with. Points count from the canvas's centre.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Orvane::Testing {

class CanvasFixture : public testing::Test {
 protected:
  CanvasFixture() {
    world.Get<Screen>().SetSize(kLayoutSize);
    canvas.AddComponent<Canvas>();
  }

  // A rectangle that takes the pointer.
  static SceneObject& Box(SceneObject& parent, Vec2 at, Vec2 size) {
    SceneObject& box = parent.AddChild("Box");
    RectTransform::Of(box).SetSize(size);
    RectTransform::Of(box).SetAnchoredPosition(at);
    box.AddComponent<Graphic>();
    return box;
  }

  // With its fields set as content would set them.
  template <class T>
  static T& Add(SceneObject& object, std::string_view fields = "{}") {
    auto component = std::make_shared<T>();
    PopulateFromText(*component, fields);
    return static_cast<T&>(object.Attach(component));
  }

  template <class T, class Target>
  static void Link(T& component, std::string_view field, Target& target) {
    struct Context : ReadContext {
      bool IsContent() const override { return true; }
      Object* FindObject(const std::string&, const std::type_info&) override { return object; }
      Object* object;
    } context;
    context.object = &target;
    ReadMembers(InstanceOf(component), Json{{field, "path"}}, context);
  }

  void Step(int frames = 1) {
    while (frames-- > 0) world.Step();
  }
  void Press(Vec2 point) {
    input.PressPointer(point + kLayoutSize / 2.f);
    Step();
  }
  void Move(Vec2 point) {
    input.MovePointer(point + kLayoutSize / 2.f);
    Step();
  }
  void Release() {
    input.ReleasePointer(input.PointerPosition());
    Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  World world;
  Input& input = world.Get<Input>();
  SceneObject& canvas = world.CreateObject("Canvas");
};

}  // namespace Orvane::Testing
