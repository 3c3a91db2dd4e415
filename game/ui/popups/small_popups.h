// Three small popups that placements bring: rate-us, the returning player's bonus and a new feature's announcement.
// Each handler decides whether anything shows and hands the placement's continuation on; the popup runs it once when
// it is done, shown or not, so the next placement never waits for a popup that did not come. Rate-us also runs once
// after a pick'em game in a level, and then tells the post-level popup with CompleteRateUsEvent.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/placements/placement_handler.h"
#include "backend/services/placements/popup_turn.h"
#include "backend/services/reward/reward.h"
#include "engine/scene/call_list.h"

namespace Orvane {
class Container;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
class IEventService;
class IRewardService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IFeedbackService;
class IPlayerService;
class IRetentionBonusService;
class SoundPlayer;

struct ShowRateUsEvent : Backend::IGameEvent {
  Callback<> callback;
};

struct ShowNewFeaturePopupEvent : Backend::IGameEvent {
  Callback<> continuation;
  std::string assetName;
  std::string assetGUID;
  std::string flagName;
};

class RateUsPlacementHandler final : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<RateUsPlacementHandler>& type);
  void Invoke(const Json& data, Callback<> continuation) override;

 private:
  Handle<IFeedbackService> feedbackService;
  Handle<Backend::IEventService> eventService;
};

class RateUs final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<RateUs>& type);

  void RequestRating();
  void SubmitFeedback();
  // Hides the page and runs the continuation, once.
  void End();

 protected:
  void HandleStarted() override;
  void HandleEnabled() override;
  void HandleDestroyed() override;

 private:
  void OnShow(const ShowRateUsEvent& event);
  void OnPickem();
  void AskAfterPickem();
  void EndAfterPickem();

  Handle<IFeedbackService> feedbackService;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::IBlockade> blockade;
  Backend::AssetReference choices;
  Handle<SceneObject> page1;
  std::vector<Handle<Toggle>> toggles;
  std::vector<Handle<Text>> labels;

  std::vector<int> choiceIds;
  Callback<> placementContinuation;
  // The question after a bonus game comes of its own accord, and so takes its turn with the placements' popups.
  Backend::PopupTurn turn;
};

class RetentionBonusPlacementHandler final : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<RetentionBonusPlacementHandler>& type);
  void Invoke(const Json& data, Callback<> continuation) override;

 private:
  Handle<IRetentionBonusService> retentionBonusService;
  Handle<Backend::IEventService> eventService;
};

class ReturningBonusPopup final : public Backend::OVBehaviour {
 public:
  struct Day {
    static void Describe(Type<Day>& type);

    Handle<Image> rewardFrame;
    Handle<Image> reward;
    Handle<SceneObject> checkmark;
    Handle<Text> quantity;
  };

  static void Describe(Type<ReturningBonusPopup>& type);

  // Bound to the collect button: once a showing.
  void Collect();
  void End();

 protected:
  void HandleStarted() override;

 private:
  void OnShow(const struct ShowRetentionBonusEvent& event);
  void PopulatePrizes(const std::vector<Backend::Reward>& prizes, int winningIndex);
  void OnCollected(const Backend::Reward& reward);

  Handle<IRetentionBonusService> retentionBonusService;
  Handle<Backend::IRewardService> rewardService;
  Handle<SceneObject> popupContainer;
  std::shared_ptr<Sprite> currentDayRewardFrame;
  Handle<SoundPlayer> soundPlayer;
  std::vector<Day> days;
  // Shows while the collection waits for the server.
  Handle<SceneObject> waiting;

  Callback<> continuation;
  bool collecting = false;
  // Each day's frame as the template made it.
  std::vector<std::shared_ptr<Sprite>> normalFrames;
};

class NewFeaturePlacementHandler final : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<NewFeaturePlacementHandler>& type);
  void Invoke(const Json& data, Callback<> continuation) override;

 private:
  Handle<Backend::IEventService> eventService;
  Handle<IPlayerService> playerService;
};

// On the root of every new feature's template.
class FeaturePopupController final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<FeaturePopupController>& type);

  CallList<>& OnClose() { return onClose; }
  void Close();

 private:
  CallList<> onClose;
  bool closed = false;
};

class NewFeaturePopupController final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<NewFeaturePopupController>& type);

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void OnShowNewFeaturePopup(const ShowNewFeaturePopupEvent& event);
  void Hide();

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  Handle<IPlayerService> playerService;
  Handle<SceneObject> overlay;

  Handle<SceneObject> popup;
  Callback<> continuation;
};

}  // namespace Orvane::Solitaire
