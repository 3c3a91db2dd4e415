/*
 * Describes the proxy's two contact call lists as fields of its type; the forwarding itself is
 * inline in the header.
 */
#include "game/widgets/scene/box_collider_2d_proxy.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(BoxCollider2DProxy);
void BoxCollider2DProxy::Describe(Type<BoxCollider2DProxy>& type) {
  type.Base<Component>()
      .Field("onTriggerEnter", &BoxCollider2DProxy::onTriggerEnter)
      .Field("onTriggerExit", &BoxCollider2DProxy::onTriggerExit);
}

}  // namespace Orvane::Solitaire
