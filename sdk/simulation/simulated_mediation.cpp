/*
 * Simulates rewarded videos with a countdown in the scene. The service keeps the listeners, the
 * adapters and the loaded videos, while the manager object supplies the ad unit and plays the
 * video. Requests and shows are posted to the main loop and then reported to the listeners; a
 * played video comes back through End() and EndVideo(). A video plays only if its ad unit had an
 * adapter when requested, has loaded, and a manager is attached.
 */
#include "sdk/simulation/simulated_mediation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/task.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "sdk/faults.h"

namespace Orvane::Sdk {
namespace {

constexpr const char* kRewardLabel = "coins";

}  // namespace

void SimulatedMediation::Describe(Type<SimulatedMediation>& type) {
  type.Implements<IMediation>().Constructor<MainLoop&, Faults&>();
}

SimulatedMediation::SimulatedMediation(MainLoop& loop, const Faults& faults) : loop(loop), faults(faults) {}

void SimulatedMediation::SubscribeInitialized(Callback<void(const std::string&)> listener) {
  if (manager) {
    // The id is copied now, so the call does not depend on the manager still being there when it
    // runs.
    Later([listener, id = manager->AdUnitId()] { listener(id); });
  } else {
    initializedListeners.push_back(std::move(listener));
  }
}

void SimulatedMediation::UnsubscribeInitialized(const Callback<void(const std::string&)>& listener) {
  std::erase(initializedListeners, listener);
}

void SimulatedMediation::LoadRewardedVideoAdapters(const std::vector<std::string>& adUnitIds) {
  // Repeated ids do no harm, since a request only asks whether the id occurs at all.
  loadedAdapters.insert(loadedAdapters.end(), adUnitIds.begin(), adUnitIds.end());
}

void SimulatedMediation::AddRewardedVideoListener(Handle<IRewardedVideoListener> listener) {
  if (std::ranges::find(listeners, listener.Get(), &Handle<IRewardedVideoListener>::Get) == listeners.end()) {
    listeners.push_back(std::move(listener));
  }
}

void SimulatedMediation::RemoveRewardedVideoListener(const IRewardedVideoListener& listener) {
  // Handles whose listener is gone are cleared out along the way.
  std::erase_if(listeners, [&](const auto& each) { return !each || each.Get() == &listener; });
}

void SimulatedMediation::RequestRewardedVideo(const std::string& adUnitId) {
  Later([this, adUnitId] {
    // Faults and adapters are looked at when the action runs, so a change made after the request
    // but before then still counts.
    if (faults.Has(Fault::AdNoFill) || std::ranges::count(loadedAdapters, adUnitId) == 0) {
      return Report([](IRewardedVideoListener& listener) { listener.OnRewardedVideoFailed("No fill"); });
    }
    // Each load adds one entry and each show takes one away: two loads of a unit allow two shows,
    // and a third fails to play.
    loadedVideos.push_back(adUnitId);
    Report([](IRewardedVideoListener& listener) { listener.OnRewardedVideoLoaded(); });
  });
}

void SimulatedMediation::ShowRewardedVideo(const std::string& adUnitId) {
  Later([this, adUnitId] {
    const auto loaded = std::ranges::find(loadedVideos, adUnitId);
    if (loaded == loadedVideos.end() || !manager) {
      return Report([](IRewardedVideoListener& listener) {
        listener.OnRewardedVideoFailedToPlay("No video is loaded for this ad unit.");
      });
    }
    loadedVideos.erase(loaded);
    manager->Play();
    // However soon the video ends, EndVideo() posts its reports, so they are not made inside
    // Play() ahead of this one.
    Report([](IRewardedVideoListener& listener) { listener.OnRewardedVideoShown(); });
  });
}

void SimulatedMediation::Attach(SimulatedMediationManager& newManager) {
  manager = &newManager;
  // Taking the whole list empties it, so a manager that attaches later does not call the same
  // listeners again.
  for (const auto& listener : std::exchange(initializedListeners, {})) {
    Later([listener, id = newManager.AdUnitId()] { listener(id); });
  }
}

void SimulatedMediation::Detach(const SimulatedMediationManager& oldManager) {
  // If a new manager has attached before the old one is destroyed, the new one must stay.
  if (manager.Get() == &oldManager) manager = nullptr;
}

void SimulatedMediation::EndVideo(bool watched) {
  Later([this, watched] {
    // The reward comes before the closing, and a skipped video reports only the closing.
    if (watched) {
      Report([](IRewardedVideoListener& listener) { listener.OnRewardedVideoReceivedReward(kRewardLabel, 1); });
    }
    Report([](IRewardedVideoListener& listener) { listener.OnRewardedVideoClosed(); });
  });
}

// A listener may remove itself, or others, while it hears.
template <class F>
void SimulatedMediation::Report(F notify) {
  // The loop runs over a copy, because a change to the list would invalidate its iterators. The
  // search in the real list then leaves out a listener that was removed by one called before it.
  for (const auto& listener : std::vector(listeners)) {
    if (listener &&
        std::ranges::find(listeners, listener.Get(), &Handle<IRewardedVideoListener>::Get) != listeners.end()) {
      notify(*listener);
    }
  }
}

void SimulatedMediation::Later(std::function<void()> action) {
  // The actions capture this object by plain pointer. The handle drops them if the object is gone
  // by the time they run.
  loop.Post([life = Handle<SimulatedMediation>(this), action = std::move(action)] {
    if (life) action();
  });
}

ORVANE_TYPE(SimulatedMediationManager);
void SimulatedMediationManager::Describe(Type<SimulatedMediationManager>& type) {
  type.Base<Component>()
      .Inject(&SimulatedMediationManager::mediation)
      .Field("adUnitId", &SimulatedMediationManager::adUnitId)
      .Field("duration", &SimulatedMediationManager::duration)
      .Field("video", &SimulatedMediationManager::video)
      .Field("countdownText", &SimulatedMediationManager::countdownText)
      .Method("Skip", &SimulatedMediationManager::Skip);
}

void SimulatedMediationManager::HandleCreated() {
  // Skip() takes an active video object to mean that one is playing, so it must start out
  // inactive.
  video->SetActive(false);
  mediation->Attach(*this);
}

void SimulatedMediationManager::HandleDestroyed() {
  // The service may be destroyed first, when there is nothing left to detach from.
  if (mediation) mediation->Detach(*this);
}

void SimulatedMediationManager::Play() {
  video->SetActive(true);
  // A countdown left from before would otherwise end the new video early.
  StopAllRoutines();
  StartRoutine(Countdown());
}

void SimulatedMediationManager::Skip() {
  // End() hides the video, so a second click on the button does nothing and the closing is not
  // reported twice.
  if (video->ActiveSelf()) End(false);
}

Routine SimulatedMediationManager::Countdown() {
  // Part of a second counts as a whole one: a duration of 2.5 shows 3, 2, 1. Zero or less shows no
  // number and ends at once as watched.
  for (int left = static_cast<int>(std::ceil(duration)); left > 0; --left) {
    countdownText->SetText(fmt::format("{}", left));
    // Real time, so the countdown goes on while the game's time stands still.
    co_yield WaitForRealSeconds{1};
  }
  End(true);
}

void SimulatedMediationManager::End(bool watched) {
  // After a skip the countdown must not run on, or it would end the same video again as watched
  // and earn the reward.
  StopAllRoutines();
  video->SetActive(false);
  mediation->EndVideo(watched);
}

}  // namespace Orvane::Sdk
