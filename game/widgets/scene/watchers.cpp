/*
 * Reads an object's position on every update and turns it into a blend share, layer positions or a
 * choice between two objects. Whatever was not given its object looks it up by name on start, and
 * the updates do nothing while that handle is empty. AbstractLerpProperty works out the share and
 * passes it to UpdateLerp(), where subclasses apply it to a colour or a rotation.
 */
#include "game/widgets/scene/watchers.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

void AbstractLerpProperty::Describe(Type<AbstractLerpProperty>& type) {
  type.Base<Component>()
      .Field("watchedObject", &AbstractLerpProperty::watchedObject)
      .Field("watchedObjectToFind", &AbstractLerpProperty::watchedObjectToFind)
      .Field("startPoint", &AbstractLerpProperty::startPoint)
      .Field("endPoint", &AbstractLerpProperty::endPoint);
}

// Divides by the line's squared length, so the share does not depend on scale. From (0,0,0) to
// (10,0,0), the value (4,3,0) gives 40 / 100 = 0.4, as the sideways 3 drops out; (15,0,0) gives
// 1.5, as nothing is clamped here.
float AbstractLerpProperty::InverseLerp(Vec3 start, Vec3 end, Vec3 value) {
  const Vec3 line = end - start;
  // Equal end points would make this 0 / 0, a NaN that would reach the colour or rotation.
  return line == Vec3(0) ? 0 : glm::dot(value - start, line) / glm::dot(line, line);
}

void AbstractLerpProperty::HandleStarted() {
  if (!watchedObject) watchedObject = GetWorld().FindObject(watchedObjectToFind);
}

void AbstractLerpProperty::HandleUpdate() {
  // The local position means that both points are in the space of the watched object's parent;
  // moving that parent alone changes nothing.
  if (watchedObject) UpdateLerp(InverseLerp(startPoint, endPoint, watchedObject->LocalPosition()));
}

ORVANE_TYPE(LerpLightColor);
void LerpLightColor::Describe(Type<LerpLightColor>& type) {
  type.Base<AbstractLerpProperty>()
      .Field("startColor", &LerpLightColor::startColor)
      .Field("endColor", &LerpLightColor::endColor)
      .Field("lightToChange", &LerpLightColor::lightToChange);
}

void LerpLightColor::UpdateLerp(float share) { lightToChange->color = Lerp(startColor, endColor, share); }

ORVANE_TYPE(LerpRotation);
void LerpRotation::Describe(Type<LerpRotation>& type) {
  type.Base<AbstractLerpProperty>()
      .Field("startRotation", &LerpRotation::startRotation)
      .Field("endRotation", &LerpRotation::endRotation);
}

void LerpRotation::UpdateLerp(float share) { Owner().SetLocalEulerAngles(Lerp(startRotation, endRotation, share)); }

void ParallaxPositioner::ParallaxObject::Describe(Type<ParallaxObject>& type) {
  type.Field("transform", &ParallaxObject::transform).Field("velocity", &ParallaxObject::velocity);
}

ORVANE_TYPE(ParallaxPositioner);
void ParallaxPositioner::Describe(Type<ParallaxPositioner>& type) {
  type.Base<Component>()
      .Field("masterObject", &ParallaxPositioner::masterObject)
      .Field("masterObjectToFind", &ParallaxPositioner::masterObjectToFind)
      .Field("referencePoint", &ParallaxPositioner::referencePoint)
      .Field("parallaxObjects", &ParallaxPositioner::parallaxObjects);
}

void ParallaxPositioner::HandleStarted() {
  if (!masterObject) masterObject = GetWorld().FindObject(masterObjectToFind);
}

void ParallaxPositioner::HandleLateUpdate() {
  if (!masterObject) return;
  // Points from the master back to the reference, so a positive velocity moves a layer against the
  // master. With the reference at 0, the master at x = 10 and a velocity of 0.5, the layer lands
  // at x = -5; a velocity of -1 puts it right on the master. Positions are set afresh each time,
  // so errors do not add up, but a layer's own placement is overwritten.
  const Vec3 offset = referencePoint - masterObject->Position();
  for (const ParallaxObject& layer : parallaxObjects)
    layer.transform->SetPosition(referencePoint + offset * layer.velocity);
}

ORVANE_TYPE(ActivateObjectsWhenCrossingPlane);
void ActivateObjectsWhenCrossingPlane::Describe(Type<ActivateObjectsWhenCrossingPlane>& type) {
  using Self = ActivateObjectsWhenCrossingPlane;
  type.Base<Component>()
      .Field("point", &Self::point)
      .Field("normal", &Self::normal)
      .Field("abovePointObject", &Self::abovePointObject)
      .Field("belowPointObject", &Self::belowPointObject)
      .Field("objectToWatch", &Self::objectToWatch)
      .Field("findObjectToWatch", &Self::findObjectToWatch);
}

bool ActivateObjectsWhenCrossingPlane::TargetIsAbovePoint() const {
  // Only the sign counts, so the normal need not have unit length.
  return glm::dot(objectToWatch->Position() - point, normal) > 0;
}

void ActivateObjectsWhenCrossingPlane::SetObjectsActive(bool above) {
  // HandleUpdate() compares against this, so a side forced by a caller lasts only until the next
  // update finds the watched object on the other one.
  isAbovePoint = above;
  abovePointObject->SetActive(above);
  belowPointObject->SetActive(!above);
}

void ActivateObjectsWhenCrossingPlane::HandleStarted() {
  if (!objectToWatch) objectToWatch = GetWorld().FindObject(findObjectToWatch);
  if (!objectToWatch) return Log::Error("{}: there is no '{}' to watch", Owner().Path(), findObjectToWatch);
  // Sets both objects regardless of the flag. HandleUpdate() acts on changes alone, so a target
  // that starts below would otherwise leave them as they were placed.
  SetObjectsActive(TargetIsAbovePoint());
}

void ActivateObjectsWhenCrossingPlane::HandleUpdate() {
  if (objectToWatch && TargetIsAbovePoint() != isAbovePoint) SetObjectsActive(!isAbovePoint);
}

}  // namespace Orvane::Solitaire
