// Deals its elements into its containers at random when it is created. No container gets a second element before all
// have one.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class ShuffleUIElements : public Component {
 public:
  static void Describe(Type<ShuffleUIElements>& type);

 protected:
  void HandleCreated() override;

 private:
  std::vector<Handle<SceneObject>> elements;
  std::vector<Handle<SceneObject>> containers;
};

}  // namespace Orvane::Solitaire
