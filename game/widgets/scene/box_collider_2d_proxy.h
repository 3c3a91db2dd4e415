// Passes the trigger contacts of the BoxCollider beside it to call lists, with the other collider as their argument.
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/scene/call_list.h"

namespace Orvane::Solitaire {

class BoxCollider2DProxy : public Component, public ITriggerHandler {
 public:
  using Collider2DEvent = CallList<Handle<BoxCollider>>;

  static void Describe(Type<BoxCollider2DProxy>& type);

  void OnTriggerEnter(BoxCollider& other) override { onTriggerEnter(&other); }
  void OnTriggerExit(BoxCollider& other) override { onTriggerExit(&other); }

  Collider2DEvent onTriggerEnter;
  Collider2DEvent onTriggerExit;
};

}  // namespace Orvane::Solitaire
