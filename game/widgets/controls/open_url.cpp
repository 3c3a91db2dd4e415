/*
 * Registers the url field and the Open method by name; Open passes that url unchanged to the
 * Application of its world.
 */
#include "game/widgets/controls/open_url.h"

#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(OpenURL);
void OpenURL::Describe(Type<OpenURL>& type) {
  type.Base<Component>().Field("url", &OpenURL::url).Method("Open", &OpenURL::Open);
}

void OpenURL::Open() { GetWorld().Get<Application>().openUrl(url); }

}  // namespace Orvane::Solitaire
