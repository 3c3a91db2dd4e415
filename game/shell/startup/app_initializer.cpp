/*
 * Turns on the application's keepScreenAwake when the component is created; nothing here turns it
 * off again.
 */
#include "game/shell/startup/app_initializer.h"

#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(AppInitializer);

void AppInitializer::HandleCreated() { GetWorld().Get<Application>().keepScreenAwake = true; }

}  // namespace Orvane::Solitaire
