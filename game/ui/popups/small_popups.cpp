/*
 * Shows the rating request, the returning bonus and the new feature announcements, and lets the
 * placements go on afterwards. A placement handler gets a continuation: it runs it at once if
 * there is nothing to show, or else sends it inside an event to the popup. The popup keeps it
 * until it closes or fails, then runs it through RunOnce. Placements wait on that continuation, so
 * every way out of a popup has to reach it. RateUs can also be started by the end of a pick'em
 * game, and then answers with CompleteRateUsEvent.
 */
#include "game/ui/popups/small_popups.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/reward/reward_service.h"
#include "engine/core/container.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/features/retention_bonus/retention_bonus_service.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/feedback/feedback_service.h"
#include "game/shell/player/player_records.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/reward_providers.h"
#include "game/shell/sound/sound_player.h"
#include "game/ui/wheel/wheel_calls.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

namespace {

// Taken before it runs: the continuation may bring the next popup, or end this one again.
void RunOnce(Callback<>& continuation) {
  const Callback<> then = std::exchange(continuation, {});
  then();
}

// A missing key and a value that is not text both read as an empty string, so {"f": 7} gives ""
// for "f" and does not throw. Callers need only test for empty.
std::string TextOf(const Json& data, const char* key) {
  const auto found = data.find(key);
  return found != data.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

ORVANE_TYPE(ShowRateUsEvent);
ORVANE_TYPE(ShowNewFeaturePopupEvent);

ORVANE_TYPE(RateUsPlacementHandler);
void RateUsPlacementHandler::Describe(Type<RateUsPlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&RateUsPlacementHandler::feedbackService)
      .Inject(&RateUsPlacementHandler::eventService);
}

// Tests whether a rating may be asked for now, while RateUs::OnShow tests whether feedback is
// enabled at all. Both run the continuation when the answer is no.
void RateUsPlacementHandler::Invoke(const Json&, Callback<> continuation) {
  if (!feedbackService->GetRateUsData().IsAvailable()) return continuation();
  ShowRateUsEvent event;
  event.callback = std::move(continuation);
  eventService->Raise(event);
}

ORVANE_TYPE(RateUs);
void RateUs::Describe(Type<RateUs>& type) {
  type.Base<OVBehaviour>()
      .Inject(&RateUs::feedbackService)
      .Inject(&RateUs::assetService)
      .Inject(&RateUs::blockade)
      .Field("choices", &RateUs::choices)
      .Field("page1", &RateUs::page1)
      .Field("toggles", &RateUs::toggles)
      .Field("labels", &RateUs::labels)
      .Method("RequestRating", &RateUs::RequestRating)
      .Method("SubmitFeedback", &RateUs::SubmitFeedback)
      .Method("End", &RateUs::End);
}

void RateUs::HandleStarted() {
  eventService->AddListener<ShowRateUsEvent>(this, &RateUs::OnShow);
  eventService->AddListener<CompletePickemGameEvent>(this, &RateUs::OnPickem);
}

void RateUs::HandleEnabled() {
  // The choices arrive later than the popup. Until then choiceIds is empty, and SubmitFeedback
  // would send no ids. A load that fails goes to End, so that a placement already waiting is let
  // go.
  assetService->Load<FeedbackChoices>(choices,
                                      {this,
                                       [this](const std::shared_ptr<FeedbackChoices>& loaded) {
                                         choiceIds = loaded->Choices();
                                         // Only the labels that both the popup and the list have.
                                         for (std::size_t i = 0; i < std::min(choiceIds.size(), labels.size()); ++i) {
                                           if (labels[i])
                                             labels[i]->SetText(feedbackService->GetFeedbackItemMessage(choiceIds[i]));
                                         }
                                       }},
                                      {this, &RateUs::End});
}

void RateUs::OnShow(const ShowRateUsEvent& event) {
  if (!feedbackService->Enabled()) {
    const Callback<> callback = event.callback;
    return callback();
  }
  placementContinuation = event.callback;
  // Clears the ticks of an earlier showing, without telling the toggles' listeners, as the player
  // has not pressed anything.
  for (const Handle<Toggle>& toggle : toggles) {
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  }
  page1->SetActive(true);
}

// CompleteRateUsEvent is the answer to the pick'em game whether or not the popup is shown: at once
// when no rating can be asked for, otherwise from EndAfterPickem when the popup is done.
void RateUs::OnPickem() {
  if (!feedbackService->GetRateUsData().IsAvailable()) return eventService->Raise(CompleteRateUsEvent());
  turn.Take(blockade, this, {this, &RateUs::AskAfterPickem});
}

// Calls OnShow directly with a made-up event, so that this showing ends like a placement's: End
// runs the callback, which is EndAfterPickem. If feedback is switched off, OnShow runs it straight
// away, and the turn is given back then too.
void RateUs::AskAfterPickem() {
  ShowRateUsEvent event;
  event.callback = {this, &RateUs::EndAfterPickem};
  OnShow(event);
}

// The turn is given back before the event is raised, so that whoever acts on the event finds it
// free.
void RateUs::EndAfterPickem() {
  turn.Release();
  eventService->Raise(CompleteRateUsEvent());
}

void RateUs::HandleDestroyed() {
  // For a popup destroyed after the turn was taken but before EndAfterPickem could give it back.
  turn.Release();
  OVBehaviour::HandleDestroyed();
}

void RateUs::RequestRating() {
  // End hides page1, so a second press, or one after the feedback was sent, does nothing.
  if (!page1->ActiveSelf()) return;
  feedbackService->RequestRating();
  End();
}

void RateUs::SubmitFeedback() {
  if (!page1->ActiveSelf()) return;
  FeedbackData feedback;
  // Toggles and choices are paired by position, and only as far as both lists reach. With 5
  // toggles and 4 choices the last toggle is ignored, and a tick on toggle 2 sends choiceIds[2].
  // With no tick at all, empty feedback is still submitted.
  for (std::size_t i = 0; i < std::min(toggles.size(), choiceIds.size()); ++i) {
    if (toggles[i] && toggles[i]->IsOn()) feedback.feedbackIDs.push_back(choiceIds[i]);
  }
  feedbackService->Submit(feedback);
  End();
}

// The common way out after a rating, after feedback and after a failed load. The page is hidden
// first, because the continuation may bring up the next popup.
void RateUs::End() {
  if (page1) page1->SetActive(false);
  RunOnce(placementContinuation);
}

ORVANE_TYPE(RetentionBonusPlacementHandler);
void RetentionBonusPlacementHandler::Describe(Type<RetentionBonusPlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&RetentionBonusPlacementHandler::retentionBonusService)
      .Inject(&RetentionBonusPlacementHandler::eventService);
}

void RetentionBonusPlacementHandler::Invoke(const Json&, Callback<> continuation) {
  if (!retentionBonusService->Enabled()) return continuation();
  ShowRetentionBonusEvent event;
  event.callback = std::move(continuation);
  eventService->Raise(event);
}

void ReturningBonusPopup::Day::Describe(Type<Day>& type) {
  type.Field("rewardFrame", &Day::rewardFrame)
      .Field("reward", &Day::reward)
      .Field("checkmark", &Day::checkmark)
      .Field("quantity", &Day::quantity);
}

ORVANE_TYPE(ReturningBonusPopup);
void ReturningBonusPopup::Describe(Type<ReturningBonusPopup>& type) {
  type.Base<OVBehaviour>()
      .Inject(&ReturningBonusPopup::retentionBonusService)
      .Inject(&ReturningBonusPopup::rewardService)
      .Field("popupContainer", &ReturningBonusPopup::popupContainer)
      .Field("currentDayRewardFrame", &ReturningBonusPopup::currentDayRewardFrame)
      .Field("soundPlayer", &ReturningBonusPopup::soundPlayer)
      .Field("days", &ReturningBonusPopup::days)
      .Field("waiting", &ReturningBonusPopup::waiting)
      .Method("Collect", &ReturningBonusPopup::Collect)
      .Method("End", &ReturningBonusPopup::End);
}

void ReturningBonusPopup::HandleStarted() {
  eventService->AddListener<ShowRetentionBonusEvent>(this, &ReturningBonusPopup::OnShow);
}

// The held continuation doubles as the mark that the popup is busy, from the request until RunOnce
// empties it. It therefore covers the fetch as well, when nothing is visible yet.
void ReturningBonusPopup::OnShow(const ShowRetentionBonusEvent& event) {
  // A request while one is shown is not kept waiting.
  if (continuation) {
    const Callback<> callback = event.callback;
    return callback();
  }
  continuation = event.callback;
  collecting = false;
  retentionBonusService->FetchRewards(
      [handle = Handle<ReturningBonusPopup>(this)](std::vector<Backend::Reward> prizes, int winningIndex) {
        if (handle) handle->PopulatePrizes(prizes, winningIndex);
      },
      [handle = Handle<ReturningBonusPopup>(this)] {
        if (handle) RunOnce(handle->continuation);
      });
}

// winningIndex counts from 0 and is today's place in prizes; the log adds 1 to name the day. With
// 7 prizes and an index of 2, days 0 and 1 get a checkmark, day 2 gets the current day's frame and
// the others keep their normal one. An index outside the list shows nothing and lets the
// placements go on.
void ReturningBonusPopup::PopulatePrizes(const std::vector<Backend::Reward>& prizes, int winningIndex) {
  if (prizes.empty() || winningIndex < 0 || static_cast<std::size_t>(winningIndex) >= prizes.size()) {
    Log::Warning("The returning bonus has no reward for day {}", winningIndex + 1);
    return RunOnce(continuation);
  }
  // Only the days that the popup has.
  for (std::size_t i = 0; i < std::min(prizes.size(), days.size()); ++i) {
    const Day& day = days[i];
    const auto provider = rewardService->GetProvider(prizes[i]);
    if (day.reward) {
      // A reward that has no provider gets no sprite and its image is switched off, so no picture
      // from an earlier showing stays behind.
      day.reward->SetSprite(provider ? provider->GetRewardSprite(static_cast<int>(i)) : nullptr);
      day.reward->SetEnabled(static_cast<bool>(provider));
    }
    if (day.checkmark) day.checkmark->SetActive(static_cast<int>(i) < winningIndex);
    if (day.quantity) day.quantity->SetText(FormatValue(prizes[i].quantity, "N0"));
    if (day.rewardFrame) {
      // Another day may have been today at an earlier showing.
      if (normalFrames.size() <= i) normalFrames.resize(i + 1, day.rewardFrame->sprite);
      // The frame's own sprite was stored just above, before its first change here. If today was
      // day 2 at one showing and is day 3 at the next, day 2 gets normalFrames[2] back.
      day.rewardFrame->SetSprite(static_cast<int>(i) == winningIndex ? currentDayRewardFrame : normalFrames[i]);
    }
  }
  if (waiting) waiting->SetActive(false);
  popupContainer->SetActive(true);
}

void ReturningBonusPopup::Collect() {
  // A press while the popup is hidden returns before collecting is set. After the first valid
  // press it stays set until the next OnShow, so the reward is asked for once per showing, however
  // often the button is pressed.
  if (!popupContainer->ActiveSelf() || std::exchange(collecting, true)) return;
  if (waiting) waiting->SetActive(true);
  const Handle<ReturningBonusPopup> handle(this);
  retentionBonusService->CollectReward(
      [handle](const Backend::Reward& reward) {
        if (handle) handle->OnCollected(reward);
      },
      [handle] {
        // If the reward cannot be collected the popup still closes, with no sound and no flight.
        if (handle) handle->End();
      });
}

void ReturningBonusPopup::OnCollected(const Backend::Reward& reward) {
  const auto provider = rewardService->GetProvider(reward);
  // Only solitaire providers carry a reward sound. The cast gives null for another kind and also
  // when there is no provider, and the sound is then skipped.
  if (const auto solitaire = dynamic_cast<const AbstractSolitaireRewardProvider*>(provider.Get());
      solitaire && soundPlayer && solitaire->OnRewardSound()) {
    soundPlayer->PlaySound(solitaire->OnRewardSound());
  }
  // Given already, under its claim: it only flies to its counter.
  FlyRewardFrom(*eventService, reward, popupContainer.Get());
  // Comes last, because End hides the container that the flight starts from and may bring the next
  // popup.
  End();
}

void ReturningBonusPopup::End() {
  if (waiting) waiting->SetActive(false);
  popupContainer->SetActive(false);
  RunOnce(continuation);
}

ORVANE_TYPE(NewFeaturePlacementHandler);
void NewFeaturePlacementHandler::Describe(Type<NewFeaturePlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&NewFeaturePlacementHandler::eventService)
      .Inject(&NewFeaturePlacementHandler::playerService);
}

// "f" is the flag that remembers the announcement, "g" the template's GUID and "a" its asset name.
// The name may be missing; the other two may not.
void NewFeaturePlacementHandler::Invoke(const Json& data, Callback<> continuation) {
  const std::string flag = TextOf(data, "f");
  const std::string assetGUID = TextOf(data, "g");
  // Placement data that names no flag or no template has nothing to announce.
  if (flag.empty() || assetGUID.empty()) {
    Log::Warning("A new feature's placement lacks its flag or its template");
    return continuation();
  }
  // The flag is set only when the popup is closed. An announcement that failed to load, or whose
  // scene ended first, is therefore made again the next time.
  if (playerService->GetFlagData().GetFlag(flag)) return continuation();
  ShowNewFeaturePopupEvent event;
  event.continuation = std::move(continuation);
  event.assetName = TextOf(data, "a");
  event.assetGUID = assetGUID;
  event.flagName = flag;
  eventService->Raise(event);
}

ORVANE_TYPE(FeaturePopupController);
void FeaturePopupController::Describe(Type<FeaturePopupController>& type) {
  type.Base<OVBehaviour>()
      .Field("onClose", &FeaturePopupController::onClose)
      .Method("Close", &FeaturePopupController::Close);
}

// closed is not reset, so one instance reports a single close. A second press would otherwise run
// the listeners again for a popup that is already going away.
void FeaturePopupController::Close() {
  if (std::exchange(closed, true)) return;
  onClose();
}

ORVANE_TYPE(NewFeaturePopupController);
void NewFeaturePopupController::Describe(Type<NewFeaturePopupController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&NewFeaturePopupController::container)
      .Inject(&NewFeaturePopupController::assetService)
      .Inject(&NewFeaturePopupController::playerService)
      .Field("overlay", &NewFeaturePopupController::overlay);
}

void NewFeaturePopupController::HandleStarted() {
  eventService->AddListener<ShowNewFeaturePopupEvent>(this, &NewFeaturePopupController::OnShowNewFeaturePopup);
}

// A scene that ends under the popup lets the placements go on.
void NewFeaturePopupController::HandleDestroyed() {
  RunOnce(continuation);
  OVBehaviour::HandleDestroyed();
}

void NewFeaturePopupController::OnShowNewFeaturePopup(const ShowNewFeaturePopupEvent& event) {
  // continuation is held while the template loads and popup while it is shown. A request during
  // either is let go at once, and since its flag is not set, it can be made again later.
  if (continuation || popup) {
    const Callback<> callback = event.continuation;
    return callback();
  }
  // Switched on before the load starts, so it is up while the template is on its way. Hide takes
  // it down again on success and failure alike.
  if (overlay) overlay->SetActive(true);
  continuation = event.continuation;
  // The names are copied because the load finishes later, when the event may be gone.
  const std::string assetName = event.assetName;
  const std::string flagName = event.flagName;
  LoadTemplate(*assetService, Backend::AssetReference(assetName, event.assetGUID))
      .Then(
          this,
          [this, flagName](const std::shared_ptr<Template>& loaded) {
            SceneObject& root = Instantiate(*container, loaded->Root(), Owner());
            popup = &root;
            const auto controller = root.GetComponent<FeaturePopupController>();
            // Without this component nothing could report the close, and the placements would go
            // on waiting. The instance is destroyed and the continuation runs at once, with the
            // flag left unset.
            if (!controller) {
              Log::Error("A new feature's template has no FeaturePopupController");
              root.Destroy();
              return Hide();
            }
            controller->OnClose() += {this, [this, flagName] {
                                        playerService->GetFlagData().SetFlag(flagName, true);
                                        if (popup) popup->Destroy();
                                        // Cleared before Hide runs the continuation, so that a
                                        // request that it raises straight away is not turned away
                                        // by the test in OnShowNewFeaturePopup.
                                        popup = nullptr;
                                        Hide();
                                      }};
          },
          [this, assetName](const std::exception_ptr&) {
            Log::Error("Failed to load new feature asset `" + assetName + "`.");
            Hide();
          });
}

// The overlay goes down before the continuation runs. The continuation may start the next
// announcement, which puts the overlay up again; in the other order this call would take it away
// from that one.
void NewFeaturePopupController::Hide() {
  if (overlay) overlay->SetActive(false);
  RunOnce(continuation);
}

}  // namespace Orvane::Solitaire
