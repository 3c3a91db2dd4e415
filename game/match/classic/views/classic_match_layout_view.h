// Rearranges a table once, for the shape of the screen.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane::Solitaire::Klondike {

class ClassicMatchLayoutView : public Component {
 public:
  struct Element {
    static void Describe(Type<Element>& type);

    Handle<SceneObject> target;
    Vec3 localPosition{0};
    // Degrees.
    Vec3 localRotation{0};
    Vec3 localScale{1};
  };

  struct Layout {
    static void Describe(Type<Layout>& type);

    // The least width over height that it needs.
    float aspectRatio = 0;
    std::vector<Element> elements;
  };

  static void Describe(Type<ClassicMatchLayoutView>& type);

 protected:
  void HandleCreated() override;

 private:
  // From the widest down. The last one also serves any screen that is narrower still.
  std::vector<Layout> layouts;
};

}  // namespace Orvane::Solitaire::Klondike
