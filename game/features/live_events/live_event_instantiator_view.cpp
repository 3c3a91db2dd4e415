/*
 * Keeps at most one decoration standing for the live event named by targetName. Creation and each
 * change of that event lead to UpdateView, which turns the event's first parameter into a value,
 * the value into an asset, and the asset into a loaded instance. lastGuid records the asset last
 * asked for; loads compare themselves with it on arrival, so it has to be set before a load is
 * requested.
 */
#include "game/features/live_events/live_event_instantiator_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "game/features/live_events/live_event_advice.h"
#include "game/features/live_events/live_event_service.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {
namespace {

bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

void LiveEventInstantiatorView::Variant::Describe(Type<Variant>& type) {
  type.Field("value", &Variant::value).Field("templateAsset", &Variant::templateAsset);
}

ORVANE_TYPE(LiveEventInstantiatorView);
void LiveEventInstantiatorView::Describe(Type<LiveEventInstantiatorView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LiveEventInstantiatorView::container)
      .Inject(&LiveEventInstantiatorView::liveEventService)
      .Inject(&LiveEventInstantiatorView::assetService)
      .Field("targetName", &LiveEventInstantiatorView::targetName)
      .Field("targetTransform", &LiveEventInstantiatorView::targetTransform)
      .Field("templateAsset", &LiveEventInstantiatorView::templateAsset)
      .Field("variants", &LiveEventInstantiatorView::variants);
}

void LiveEventInstantiatorView::HandleCreated() {
  eventService->AddListener<LiveEventChangedEvent>(this, &LiveEventInstantiatorView::OnLiveEventChanged);
  UpdateView();
}

void LiveEventInstantiatorView::OnLiveEventChanged(const LiveEventChangedEvent& event) {
  if (event.data && event.data->Name() == targetName) UpdateView();
}

// Falls back to 1 when no event is active, it has no parameters, or the first one is not a number.
// A variant with value 1 is therefore also the choice while nothing runs.
float LiveEventInstantiatorView::EventValue() {
  const LiveEventPointer event = liveEventService->FindActiveEvent(targetName);
  if (!event || !event->AdviceParameters() || event->AdviceParameters()->empty()) return 1;
  const Json& first = event->AdviceParameters()->front();
  return first.is_number() ? static_cast<float>(LiveEventAdvice::GetScalar(event->AdviceParameters(), 0)) : 1.f;
}

// The first matching variant wins. The result refers to a member, so it holds only while variants
// stays unchanged.
const Backend::AssetReference& LiveEventInstantiatorView::SelectedAsset(float value) const {
  const auto found =
      std::ranges::find_if(variants, [value](const Variant& variant) { return Approximately(variant.value, value); });
  return found != variants.end() ? found->templateAsset : templateAsset;
}

void LiveEventInstantiatorView::UpdateView() {
  // Asked first: finding the event may apply the cache, which raises the changes into this very method.
  const float value = EventValue();
  const Backend::AssetReference asset = SelectedAsset(value);
  // Clearing lastGuid also drops a load still under way, because its own GUID no longer matches
  // when it arrives.
  if (asset.GUID().empty()) {
    DestroyDecoration();
    lastGuid.clear();
    return;
  }
  // The same asset is already standing or was already asked for, so a change that keeps the choice
  // does not rebuild the decoration.
  if (asset.GUID() == lastGuid) return;
  DestroyDecoration();
  lastGuid = asset.GUID();
  // Choosing A, then B, then A again leaves three loads under way: the first A to arrive is
  // instantiated, B fails the GUID test, and the second A finds an instance in place.
  const auto loaded = [this, guid = asset.GUID()](const std::shared_ptr<Template>& decoration) {
    // Another asset was chosen meanwhile, or this one already stands.
    if (guid != lastGuid || instance) return;
    instance = &Instantiate(*container, decoration->Root(), targetTransform ? targetTransform.Get() : &Owner());
  };
  const auto failed = [name = asset.Name()](const std::exception_ptr&) {
    Log::Error("Unable to load asset `{}`", name);
  };
  LoadTemplate(*assetService, asset).Then(this, loaded, failed);
}

// Clearing the handle matters as much as destroying the object: a load that arrives is dropped
// while instance is set.
void LiveEventInstantiatorView::DestroyDecoration() {
  if (instance) instance->Destroy();
  instance = nullptr;
}

}  // namespace Orvane::Solitaire
