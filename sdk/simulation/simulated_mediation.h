// Rewarded videos in which no network takes part: a filled ad unit gets a stand-in video, which its manager object
// plays over the screen for a few seconds with a countdown and a skip control. Watched to the end it reports its
// reward, skipped it only closes. Fault::AdNoFill leaves every request unfilled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/mediation.h"

namespace Orvane {
class MainLoop;
class SceneObject;
class Text;
}  // namespace Orvane

namespace Orvane::Sdk {

class Faults;
class SimulatedMediationManager;

class SimulatedMediation : public Object, public IMediation {
 public:
  static void Describe(Type<SimulatedMediation>& type);
  SimulatedMediation(MainLoop& loop, const Faults& faults);

  void SubscribeInitialized(Callback<void(const std::string&)> listener) override;
  void UnsubscribeInitialized(const Callback<void(const std::string&)>& listener) override;
  void LoadRewardedVideoAdapters(const std::vector<std::string>& adUnitIds) override;
  void AddRewardedVideoListener(Handle<IRewardedVideoListener> listener) override;
  void RemoveRewardedVideoListener(const IRewardedVideoListener& listener) override;
  void RequestRewardedVideo(const std::string& adUnitId) override;
  void ShowRewardedVideo(const std::string& adUnitId) override;

  // From the manager object: the SDK is ready once it is there, and the video plays on it.
  void Attach(SimulatedMediationManager& manager);
  void Detach(const SimulatedMediationManager& manager);
  void EndVideo(bool watched);

 private:
  template <class F>
  void Report(F notify);
  void Later(std::function<void()> action);

  MainLoop& loop;
  const Faults& faults;
  Handle<SimulatedMediationManager> manager;
  std::vector<Callback<void(const std::string&)>> initializedListeners;
  std::vector<Handle<IRewardedVideoListener>> listeners;
  std::vector<std::string> loadedAdapters;
  std::vector<std::string> loadedVideos;
};

// The SDK's manager object, made once from its template. Its `video` is the full-screen stand-in, inactive until a
// video plays.
class SimulatedMediationManager final : public Component {
 public:
  static void Describe(Type<SimulatedMediationManager>& type);

  const std::string& AdUnitId() const { return adUnitId; }
  void Play();
  // Bound to the video's skip control.
  void Skip();

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  Routine Countdown();
  void End(bool watched);

  Handle<SimulatedMediation> mediation;
  std::string adUnitId;
  float duration = 5;
  Handle<SceneObject> video;
  Handle<Text> countdownText;
};

}  // namespace Orvane::Sdk
