/*
 * Connects the small table widgets to the event service and the selected mode. A press of the
 * rules button travels as an event to the popup, so neither holds a handle to the other. The
 * auto-complete button is switched by events in the same way and answers a press with one of its
 * own. The logo view loads its picture once, on creation.
 */
#include "game/match/classic/screen/table_controls.h"

#include "backend/services/asset/asset_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/match/classic/selected_mode.h"
#include "game/model/classic/classic_events.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(KlondikeAutoCompleteButtonView);
void KlondikeAutoCompleteButtonView::Describe(Type<KlondikeAutoCompleteButtonView>& type) {
  type.Base<OVBehaviour>().Method("AutoComplete", &KlondikeAutoCompleteButtonView::AutoComplete);
}

void KlondikeAutoCompleteButtonView::HandleStarted() {
  eventService->AddListener<EnableAutoCompleteEvent>(
      this, [this](const EnableAutoCompleteEvent& event) { Owner().SetActive(event.enabled); });
  eventService->AddListener<MatchEndEvent>(this, [this] { Owner().SetActive(false); });
  // Hidden until an event enables it. The listeners have to work while the object is inactive,
  // since one of them is what shows it again.
  Owner().SetActive(false);
}

void KlondikeAutoCompleteButtonView::AutoComplete() {
  // Hiding comes first, so the button is already gone when listeners react to the request.
  Owner().SetActive(false);
  eventService->Raise(AutoCompleteMatchEvent());
}

ORVANE_TYPE(RulesButton);
void RulesButton::Describe(Type<RulesButton>& type) {
  type.Base<OVBehaviour>().Method("DisplayRules", &RulesButton::DisplayRules);
}

void RulesButton::DisplayRules() { eventService->Raise(DisplayRulesEvent()); }

ORVANE_TYPE(RulesPopup);
void RulesPopup::Describe(Type<RulesPopup>& type) {
  type.Base<OVBehaviour>().Field("container", &RulesPopup::container);
}

void RulesPopup::HandleCreated() {
  container->SetActive(false);
  // The container is switched, not the popup's own object, which keeps the listener.
  eventService->AddListener<DisplayRulesEvent>(this, [this] { container->SetActive(true); });
}

ORVANE_TYPE(ClassicBackgroundLogoView);
void ClassicBackgroundLogoView::Describe(Type<ClassicBackgroundLogoView>& type) {
  type.Base<Component>()
      .Inject(&ClassicBackgroundLogoView::classicModesService)
      .Inject(&ClassicBackgroundLogoView::assetService)
      .Field("logoImage", &ClassicBackgroundLogoView::logoImage);
}

void ClassicBackgroundLogoView::HandleCreated() {
  LoadLogo(*assetService, SelectedMode(*classicModesService), {logoImage});
}

}  // namespace Orvane::Solitaire::Klondike
