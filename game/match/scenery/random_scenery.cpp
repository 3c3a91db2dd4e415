/*
 * Varies the scenery with the world's random generator, at the moment a component is created or
 * started. WedgeInstantiator does the most: it calls Fill once for each depth, and each call draws
 * its own wedges. RandomAnimationGenerator keeps the animator that it has made, so that Animate
 * can trigger it later.
 */
#include "game/match/scenery/random_scenery.h"

#include "backend/foundation/utility/extensions.h"
#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

namespace {

// Degrees about the y axis, in the order in which Fill uses its picks.
constexpr float kWedgeAngles[] = {-80, 0, 80};

template <class T>
const T& AnyOf(const std::vector<Handle<T>>& choices, Random& random) {
  // Needs at least one choice: an empty list has no valid index, and at throws on a bad one.
  return *choices.at(random.Next(static_cast<int>(choices.size())));
}

}  // namespace

ORVANE_TYPE(RandomAnimationGenerator);
void RandomAnimationGenerator::Describe(Type<RandomAnimationGenerator>& type) {
  type.Base<Component>()
      .Field("container", &RandomAnimationGenerator::container)
      .Field("animations", &RandomAnimationGenerator::animations)
      .Method("Animate", &RandomAnimationGenerator::Animate);
}

void RandomAnimationGenerator::HandleStarted() {
  currentAnim = &Instantiate(AnyOf(animations, GetWorld().GetRandom()), container);
}

// currentAnim is set in HandleStarted, so this must not be called before the component has
// started.
void RandomAnimationGenerator::Animate() { currentAnim->SetTrigger("Animate"); }

ORVANE_TYPE(WedgeInstantiator);
void WedgeInstantiator::Describe(Type<WedgeInstantiator>& type) {
  type.Base<Component>()
      .Inject(&WedgeInstantiator::container)
      .Field("foregroundContainer", &WedgeInstantiator::foregroundContainer)
      .Field("midgroundContainer", &WedgeInstantiator::midgroundContainer)
      .Field("backgroundContainer", &WedgeInstantiator::backgroundContainer)
      .Field("effectsContainer", &WedgeInstantiator::effectsContainer)
      .Field("foregrounds", &WedgeInstantiator::foregrounds)
      .Field("midgrounds", &WedgeInstantiator::midgrounds)
      .Field("backgrounds", &WedgeInstantiator::backgrounds)
      .Field("effects", &WedgeInstantiator::effects);
}

void WedgeInstantiator::HandleStarted() {
  Fill(*foregroundContainer, foregrounds);
  Fill(*midgroundContainer, midgrounds);
  Fill(*backgroundContainer, backgrounds);
  // AnyOf cannot pick from an empty list, so the check is what makes the effects optional.
  if (!effects.empty()) Instantiate(*container, AnyOf(effects, GetWorld().GetRandom()), effectsContainer);
}

void WedgeInstantiator::Fill(SceneObject& parent, const Templates& wedges) {
  // Draws indices without repeats, so no wedge shows up twice at one depth. Out of 5 templates,
  // picks of 3, 0 and 4 would stand at -80, 0 and 80 degrees. The loop runs over the picks, so
  // there must not be more of them than angles.
  const auto picks =
      Backend::WithoutRepeat(GetWorld().GetRandom(), 0, static_cast<int>(wedges.size()), std::size(kWedgeAngles));
  for (std::size_t side = 0; side < picks.size(); ++side) {
    SceneObject& wedge = Instantiate(*container, *wedges[picks[side]], parent);
    // The turn is combined with the rotation that the wedge brings from its template; setting it
    // outright would lose a tilt given there.
    wedge.SetLocalRotation(wedge.LocalRotation() * FromEuler({0, kWedgeAngles[side], 0}));
  }
}

ORVANE_TYPE(SetIntegerOnStart);
void SetIntegerOnStart::Describe(Type<SetIntegerOnStart>& type) {
  type.Base<Component>()
      .Field("animator", &SetIntegerOnStart::animator)
      .Field("parameterName", &SetIntegerOnStart::parameterName)
      .Field("specific", &SetIntegerOnStart::specific)
      .Field("randomize", &SetIntegerOnStart::randomize)
      .Field("numOfOptions", &SetIntegerOnStart::numOfOptions);
}

void SetIntegerOnStart::HandleStarted() {
  // Next leaves out its bound, as AnyOf also relies on: 4 options give a value from 0 to 3. The
  // specific value is ignored in that case.
  animator->SetInteger(parameterName, randomize ? GetWorld().GetRandom().Next(numOfOptions) : specific);
}

void RandomOrientation::Axis::Describe(Type<Axis>& type) {
  type.Field("enabled", &Axis::enabled).Field("bounds", &Axis::bounds);
}

ORVANE_TYPE(RandomOrientation);
void RandomOrientation::Describe(Type<RandomOrientation>& type) {
  type.Base<Component>()
      .Field("xAxis", &RandomOrientation::xAxis)
      .Field("yAxis", &RandomOrientation::yAxis)
      .Field("zAxis", &RandomOrientation::zAxis);
}

void RandomOrientation::HandleCreated() {
  const auto pick = [this](const Axis& axis, float angle) {
    // An axis that is not enabled keeps its present angle and uses up no random number.
    return axis.enabled ? GetWorld().GetRandom().Range(axis.bounds.x, axis.bounds.y) : angle;
  };
  // These are world angles, both read and written, so a parent's rotation does not shift the
  // bounds.
  const Vec3 angles = Owner().EulerAngles();
  // Braces evaluate from left to right, so the draws come in the order x, y, z.
  Owner().SetEulerAngles({pick(xAxis, angles.x), pick(yAxis, angles.y), pick(zAxis, angles.z)});
}

}  // namespace Orvane::Solitaire
