// The advertising mediation SDK: it fills an ad unit with a rewarded video from whichever network has one, and plays
// it full screen. It lives in a manager object, a scene object that the game makes once from the SDK's template; the
// SDK says when it is ready, with the ad unit that the game is to use.
//
// Loading and playing report to every rewarded-video listener, whatever the ad unit, always in a later frame and on
// the main thread. A video that plays reports shown, then reward received if it was watched to the end, then closed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace Orvane::Sdk {

// Implemented by an Object.
class IRewardedVideoListener {
 public:
  virtual ~IRewardedVideoListener() = default;

  virtual void OnRewardedVideoShown() = 0;
  virtual void OnRewardedVideoClosed() = 0;
  virtual void OnRewardedVideoFailed(const std::string& error) = 0;
  virtual void OnRewardedVideoLoaded() = 0;
  virtual void OnRewardedVideoClicked() = 0;
  virtual void OnRewardedVideoExpired() = 0;
  virtual void OnRewardedVideoFailedToPlay(const std::string& error) = 0;
  virtual void OnRewardedVideoReceivedReward(const std::string& label, double amount) = 0;
  virtual void OnRewardedVideoLeftApplication() = 0;
};

class IMediation {
 public:
  virtual ~IMediation() = default;

  // Called with the ad unit once the SDK is ready; at once, in a later frame, for a listener that comes later.
  virtual void SubscribeInitialized(Callback<void(const std::string&)> listener) = 0;
  virtual void UnsubscribeInitialized(const Callback<void(const std::string&)>& listener) = 0;
  virtual void LoadRewardedVideoAdapters(const std::vector<std::string>& adUnitIds) = 0;

  // Adding a listener twice has no effect.
  virtual void AddRewardedVideoListener(Handle<IRewardedVideoListener> listener) = 0;
  virtual void RemoveRewardedVideoListener(const IRewardedVideoListener& listener) = 0;

  // Ends in loaded or failed.
  virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
  // Only for a loaded video; otherwise it fails to play.
  virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;
};

}  // namespace Orvane::Sdk
