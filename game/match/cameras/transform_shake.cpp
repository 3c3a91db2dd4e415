/*
 * Jolts an object around its resting place for a set time. Shake takes a blockade token, which
 * doubles as the sign that a shake is running; HandleUpdate jolts until the duration is over, and
 * Stop puts the object back and releases the token.
 */
#include "game/match/cameras/transform_shake.h"

#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/model/blockade_type.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(TransformShake);
void TransformShake::Describe(Type<TransformShake>& type) {
  type.Base<OVBehaviour>()
      .Inject(&TransformShake::blockade)
      .Field("cameraTransform", &TransformShake::cameraTransform)
      .Field("duration", &TransformShake::duration)
      .Field("magnitude", &TransformShake::magnitude)
      .Method("Shake", &TransformShake::Shake)
      .Method("RaiseShakeEvent", &TransformShake::RaiseShakeEvent);
}

void TransformShake::HandleStarted() { eventService->AddListener<TransformShakeEvent>(this, &TransformShake::Shake); }

void TransformShake::RaiseShakeEvent() { eventService->Raise(TransformShakeEvent()); }

void TransformShake::Shake() {
  if (token || !IsRunning()) return;
  token = blockade->Block(this, BlockadeType::MatchAction);
  restingPosition = cameraTransform->LocalPosition();
  startTime = GetWorld().GetClock().Time();
  Jolt();
}

void TransformShake::HandleUpdate() {
  if (token) GetWorld().GetClock().Time() - startTime < duration ? Jolt() : Stop();
}

void TransformShake::Jolt() {
  // Measured from the resting position, not the current one, so jolts never add up to a drift.
  cameraTransform->SetLocalPosition(restingPosition + GetWorld().GetRandom().InsideUnitSphere() * magnitude);
}

void TransformShake::Stop() {
  if (!token) return;
  if (cameraTransform) cameraTransform->SetLocalPosition(restingPosition);
  // Emptying the member lets the next Shake start and turns a second Stop into a no-op.
  std::exchange(token, {}).Unblock();
}

}  // namespace Orvane::Solitaire
