// A figure with named animations that are queued one after another. The figure is a tree of sprites, and each
// animation is a state of the Animator on the same object.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace Orvane {

class Skeleton : public Component {
 public:
  static void Describe(Type<Skeleton>& type);

  // Starts `delay` seconds after the current animation has played through. One that loops repeats until the next
  // is queued.
  void AddAnimation(std::string name, bool loop, float delay);

 protected:
  void HandleUpdate() override;

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    float delay = 0;
  };

  Entry current;
  std::deque<Entry> queue;
};

}  // namespace Orvane
