/*
 * Carries a placement to the daily wheel and the wheel's answer back. The placement handler asks
 * whether a spin is available and raises the show event; the host then fetches the values, loads
 * the template, makes the wheel and hands it a callback. That callback destroys the wheel and
 * answers the event, which lets the placement continue. The host's busy flag spans the whole way
 * from the accepted request to its answer.
 */
#include "game/ui/wheel/daily_bonus_wheel_instantiator.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/functions/async_call.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "game/shell/config/game_features.h"
#include "game/ui/wheel/daily_bonus_wheel.h"
#include "game/ui/wheel/wheel_calls.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DailyBonusWheelInstantiator);
void DailyBonusWheelInstantiator::Describe(Type<DailyBonusWheelInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&DailyBonusWheelInstantiator::container)
      .Inject(&DailyBonusWheelInstantiator::assetService)
      .Inject(&DailyBonusWheelInstantiator::callFactory)
      .Inject(&DailyBonusWheelInstantiator::features)
      .Field("templateAsset", &DailyBonusWheelInstantiator::templateAsset)
      .Field("overlay", &DailyBonusWheelInstantiator::overlay);
}

void DailyBonusWheelInstantiator::HandleStarted() {
  eventService->AddListener<ShowDailyBonusWheelEvent>(this, &DailyBonusWheelInstantiator::OnShowDailyBonusWheel);
}

void DailyBonusWheelInstantiator::SetOverlay(bool active) const {
  if (overlay) overlay->SetActive(active);
}

void DailyBonusWheelInstantiator::Hide(const Callback<>& callback) {
  SetOverlay(false);
  if (callback) callback();
}

void DailyBonusWheelInstantiator::OnShowDailyBonusWheel(const ShowDailyBonusWheelEvent& event) {
  // Copied, because the replies below arrive after the event itself may be gone.
  const Callback<void(bool)> callback = event.callback;
  if (!features->enableDailyWheel) {
    SetOverlay(false);
    return callback(true);
  }
  // The overlay is left alone here, as it belongs to the request under way.
  if (busy) return callback(false);
  busy = true;
  const auto fail = [this, callback] {
    // Cleared before the callback runs, so a callback that asks for another wheel is not turned
    // down.
    busy = false;
    Hide([callback] { callback(false); });
  };
  SetOverlay(true);
  const auto show = [this, callback, fail](DailyBonusWheelValues& values) {
    // The handler gets only a reference, so this shared pointer keeps the values alive until the
    // template has loaded.
    const auto reply = values.shared_from_this();
    const auto loaded = [this, callback, fail, reply](const std::shared_ptr<Template>& wheelTemplate) {
      SceneObject& instance = Instantiate(*container, wheelTemplate->Root(), {Owner()});
      const Handle<SceneObject> made = &instance;
      const auto done = [this, callback, made](bool spun) {
        // Tested first, because the instance may have been destroyed by other means before the
        // wheel calls back.
        if (made) made->Destroy();
        busy = false;
        Hide([callback, spun] { callback(spun); });
      };
      // Inactive objects are searched too, so a wheel that its template keeps switched off is
      // still found.
      const auto wheel = instance.GetComponentInChildren<DailyBonusWheel>(Search::IncludeInactive);
      // Show stores its callback even when it returns false, but the wheel runs it only when it
      // hides or finishes. Destroying the instance here leaves fail as the one answer to the
      // event.
      if (!wheel || !wheel->Show({this, done}, *reply)) {
        instance.Destroy();
        return fail();
      }
      // The overlay covers the whole wait and goes only now that the wheel is on screen.
      SetOverlay(false);
    };
    const auto failed = [this, fail](const std::exception_ptr&) {
      Log::Error("Failed to load asset `{}`", templateAsset.Name());
      fail();
    };
    LoadTemplate(*assetService, templateAsset).Then(this, loaded, failed);
  };
  callFactory->Create<DailyBonusWheelValues>()->Execute({this, show})->OnFail({this, fail});
}

ORVANE_TYPE(DailyBonusWheelPlacementHandler);
void DailyBonusWheelPlacementHandler::Describe(Type<DailyBonusWheelPlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&DailyBonusWheelPlacementHandler::eventService)
      .Inject(&DailyBonusWheelPlacementHandler::callFactory);
}

void DailyBonusWheelPlacementHandler::Invoke(const Json&, Callback<> continuation) {
  const auto onAvailable = [this, continuation](DailyBonusWheelAvailable& reply) {
    // A day without a spin left moves straight on, as a failed call does below.
    if (!reply.available) return continuation();
    const auto done = [this, continuation](bool spun) {
      // A wheel that is turned off uses the day up without a prize; the reply says nothing that matters.
      if (spun) callFactory->Create<DailyBonusWheelCollect>()->Execute();
      continuation();
    };
    // From here the continuation waits for the event's callback.
    eventService->Raise(ShowDailyBonusWheelEvent({this, done}));
  };
  callFactory->Create<DailyBonusWheelAvailable>()->Execute({this, onAvailable})->OnFail({this, [continuation] {
                                                                                           continuation();
                                                                                         }});
}

}  // namespace Orvane::Solitaire
