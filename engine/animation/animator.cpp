/*
 * Steps animators in the world's Animation phase, where AnimationSystem hands each running,
 * started one its share of the frame's time. Advance creates a Playback on first use and passes
 * the time to it, while the setters only store parameters or a requested state. The controller is
 * shared data that supplies defaults, so what is set on one animator stays in its own members.
 * Replacing the controller or destroying the animator closes the playback, even from within its
 * own step.
 */
#include "engine/animation/animator.h"

#include "engine/animation/ambience.h"
#include "engine/animation/playback.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

// An object that a clip switches on would be drawn unposed for one frame if its own animator waited for the next, so
// a frame has further rounds for those that were left out.
constexpr int kRoundsPerFrame = 4;

[[noreturn]] void Refuse(const std::string& state, const std::string& problem) {
  DataError error(fmt::format("in state \"{}\", {}", state, problem));
  error.Under("controller");
  throw error;
}

}  // namespace

ORVANE_TYPE(Animator);
void Animator::Describe(Type<Animator>& type) {
  type.Base<Component>()
      .Inject(&Animator::container)
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("realTime", &Animator::realTime)
      .Field("ambient", &Animator::ambient)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("SetBoolOn", &Animator::SetBoolOn)
      .Method("SetBoolOff", &Animator::SetBoolOff)
      .Method("Play", &Animator::Play);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(const std::string& name) { SetParameter(name, 1); }
// Erasing instead of storing 0 brings back the controller's default. An unknown name passes
// without a warning here.
void Animator::ResetTrigger(const std::string& name) { parameters.erase(name); }
void Animator::SetBool(const std::string& name, bool value) { SetParameter(name, value); }
void Animator::SetInteger(const std::string& name, int value) { SetParameter(name, value); }

void Animator::SetParameter(const std::string& name, int value) {
  if (!HasParameter(name)) return Log::Warning("{} has no animator parameter \"{}\"", Owner().Path(), name);
  parameters[name] = value;
}

// A value set on this animator wins over the controller's default: an int with default 3 reads 3
// until SetInteger stores 5. A trigger that is not set reads 0.
int Animator::GetInteger(const std::string& name) const {
  if (const auto set = parameters.find(name); set != parameters.end()) return set->second;
  if (!controller) return 0;
  if (controller->bools.contains(name)) return controller->bools.at(name);
  return controller->ints.contains(name) ? controller->ints.at(name) : 0;
}

bool Animator::HasParameter(const std::string& name) const { return controller && controller->HasParameter(name); }

void Animator::Play(const std::string& state) {
  if (!controller || !controller->states.contains(state)) {
    return Log::Warning("{} has no animator state \"{}\"", Owner().Path(), state);
  }
  requestedState = state;
}

void Animator::Advance(float seconds) {
  if (!controller || !Owner().ActiveInHierarchy()) return;
  if (!playback) playback = std::make_shared<Playback>(*this);
  // The copy keeps the playback alive through its own step. An event handler that swaps the
  // controller or destroys the animator resets the member, and Step would otherwise go on in a
  // freed object.
  std::shared_ptr(playback)->Step(seconds);
}

void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
  ClosePlayback();
  controller = std::move(newController);
  parameters.clear();
  requestedState.clear();
}

void Animator::ClosePlayback() {
  // The member is emptied before Close runs, so a nested call finds nothing left to close.
  if (const auto old = std::exchange(playback, nullptr)) old->Close();
}

std::string Animator::StateName() const { return playback ? playback->StateName() : ""; }

// With a controller but no playback yet, the first step is still to come, so a new animator is not
// taken for settled.
bool Animator::IsBusy() const { return controller && (!playback || playback->IsBusy()); }

void Animator::HandleCreated() { GetWorld().Get<AnimationSystem>().Add(*this); }

// A picture that a state puts on is decoded ahead, or the frame that first shows it would wait for it.
void Animator::HandleStarted() {
  const Stage* stage = GetWorld().Find<Stage>();
  if (!stage || !controller) return;
  for (const std::shared_ptr<Sprite>& sprite : controller->KeyedSprites()) stage->Preload(sprite);
}

void Animator::HandleDisabled() {
  if (playback && !Owner().ActiveInHierarchy()) playback->Rewind();
}

void Animator::HandleDestroyed() { ClosePlayback(); }

void Animator::CheckContent() const {
  if (!controller) return;
  try {
    controller->CheckContent();
  } catch (DataError& error) {
    error.Under("controller");
    throw;
  }
  // Whether tracks and events find their targets depends on this object, so every animator that
  // shares a controller has to check them for itself.
  for (const auto& [name, state] : controller->states) {
    for (const AnimationTrack& track : state.tracks) {
      if (!BoundTrack::Bind(track, Owner()))
        Refuse(name, fmt::format("nothing answers to the track \"{}\"", track.name));
    }
    for (const AnimationEvent& event : state.events) {
      if (event.Receivers(Owner()).empty())
        Refuse(name, fmt::format("nothing receives the event \"{}\"", event.method));
    }
  }
}

AnimationSystem::AnimationSystem(World& world) : world(world) {
  world.On(Phase::Animation, {this, &AnimationSystem::Step});
}

bool AnimationSystem::IsBusy() const {
  return std::ranges::any_of(animators, [](const Handle<Animator>& animator) {
    return animator && animator->IsRunning() && animator->IsBusy();
  });
}

void AnimationSystem::Step() {
  const Clock& clock = world.GetClock();
  const float pace = world.Get<Ambience>().Pace();
  // Dead handles are removed only here, before the rounds. Below, handlers may create animators,
  // which can move the vector's storage, so that loop goes by index and looks up each handle
  // afresh.
  std::erase_if(animators, [](const Handle<Animator>& animator) { return !animator; });
  for (int round = 0, stepped = 1; round < kRoundsPerFrame && stepped > 0; ++round) {
    stepped = 0;
    if (round > 0) world.StartComponents();
    for (std::size_t i = 0; i < animators.size(); ++i) {
      Animator* animator = animators[i].Get();
      if (!animator || !animator->IsRunning() || !animator->HasStarted()) continue;
      // Marked before Advance, so an animator that throws is not tried again this frame. One
      // passed over above keeps its old mark and can still step in a later round.
      if (std::exchange(animator->steppedFrame, clock.Frame()) == clock.Frame()) continue;
      ++stepped;
      Log::Guard("An animator", [&] {
        // A busy animator keeps its full speed, so the pace never holds up a clip that ends or a
        // transition. With speed 2 and pace 0.5, an ambient loop runs at 1; at pace 0 it stands
        // still.
        const float speed = animator->speed * (pace < 1 && animator->ambient && !animator->IsBusy() ? pace : 1);
        animator->Advance(speed * (animator->realTime ? clock.RealDeltaTime() : clock.DeltaTime()));
      });
    }
  }
}

}  // namespace Orvane
