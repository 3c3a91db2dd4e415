/*
 * Adjusts the owner object in one of three ways: moves it under another parent, leaves one random
 * child active, or disables or destroys it on an unlisted platform. The first two act on start,
 * the platform check whenever the component is enabled.
 */
#include "game/widgets/scene/set_up_components.h"

#include "backend/foundation/utility/extensions.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SetParentOnStart);
void SetParentOnStart::Describe(Type<SetParentOnStart>& type) {
  type.Base<Component>()
      .Field("parent", &SetParentOnStart::parent)
      .Field("findParentName", &SetParentOnStart::findParentName)
      .Field("maintainWorldPos", &SetParentOnStart::maintainWorldPos);
}

void SetParentOnStart::HandleStarted() {
  if (!parent) parent = GetWorld().FindObject(findParentName);
  if (!parent) return Log::Error("{}: there is no '{}' to move under", Owner().Path(), findParentName);
  Owner().SetParent(parent.Get(), maintainWorldPos ? Keep::WorldPose : Keep::LocalPose);
}

ORVANE_TYPE(ActivateRandomChild);

void ActivateRandomChild::HandleStarted() {
  const int chosen = GetWorld().GetRandom().Next(Owner().ChildCount());
  // With three children and a draw of 1, children 0 and 2 are switched off and child 1 on,
  // whatever their state was before.
  for (int index = 0; const Handle<SceneObject>& child : Owner().ChildHandles()) child->SetActive(index++ == chosen);
}

ORVANE_TYPE(PlatformFilter);
void PlatformFilter::Describe(Type<PlatformFilter>& type) {
  type.Base<Component>().Field("platform", &PlatformFilter::platform).Field("behavior", &PlatformFilter::behavior);
}

void PlatformFilter::Perform() { behavior == Behavior::Destroy ? Owner().Destroy() : Owner().SetActive(false); }

void PlatformFilter::HandleEnabled() {
  // The platforms are bit flags: 5 lists Android and Apple, so the object stays, while 6 lists
  // Amazon and Apple and it goes. The default of 0 lists none, so it goes too.
  if (!Backend::HasFlag(platform, kRunningPlatform)) Perform();
}

}  // namespace Orvane::Solitaire
