/*
 * Shows the hub's entries as elements that load on demand, one page at a time. The instantiator
 * answers ShowEventHubEvent by fetching the popup and calling the controller's Show, which picks a
 * page and has the view add the entries of that page. The view keeps track by key of which
 * elements exist and which should be visible, since a load may finish after the page has changed
 * or the entry has gone. Later additions and removals in the model reach the view through the
 * controller.
 */
#include "game/ui/hub/event_hub_popup.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "game/features/live_events/live_event_notification_view.h"
#include "game/widgets/popups/container_view.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(EventHubPopupView);
void EventHubPopupView::Describe(Type<EventHubPopupView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&EventHubPopupView::diContainer)
      .Inject(&EventHubPopupView::assetService)
      .Field("animator", &EventHubPopupView::animator)
      .Field("overlay", &EventHubPopupView::overlay)
      .Field("container", &EventHubPopupView::container)
      .Field("tabs", &EventHubPopupView::tabs)
      .Method("Show", &EventHubPopupView::Show)
      .Method("Hide", &EventHubPopupView::Hide)
      .Method("AnimationEvent_HideCompleted", &EventHubPopupView::AnimationEvent_HideCompleted);
}

void EventHubPopupView::Show() {
  if (overlay) overlay->SetActive(true);
  Owner().SetActive(true);
  eventService->AddListener<ShowEventNotificationEvent>(this, &EventHubPopupView::OnShowEventNotification);
}

void EventHubPopupView::Hide() {
  if (animator) animator->SetTrigger("Close");
}

void EventHubPopupView::AnimationEvent_HideCompleted() {
  if (overlay) overlay->SetActive(false);
  Owner().SetActive(false);
  // The notification is a sibling of the popup, not a child, so deactivating the popup would leave
  // it on the screen.
  if (notification) notification->Destroy();
  Clear();
}

// A tab's place in the list is its page number: for page 0 of two, tab 0 is disabled and tab 1
// enabled. Empty slots are passed over.
void EventHubPopupView::SetPage(int pageIndex) {
  for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
    if (tabs[index]) tabs[index]->SetInteractable(index != pageIndex);
  }
}

void EventHubPopupView::Add(const EventHubEntry& entry) {
  // Marked before anything is loaded, so that an element still on its way is shown when it
  // arrives. A second Add of a known key only shows the element and starts no new load.
  activeElements.insert(entry.key);
  const auto found = elements.find(entry.key);
  if (found != elements.end()) {
    if (found->second) found->second->SetActive(true);
    return;
  }
  elements.emplace(entry.key, nullptr);
  // An entry without a template has nothing to show.
  if (!entry.asset) return;
  // The callback copies the entry and its request number, because the caller's reference may not
  // last as long as the load.
  const int request = requests[entry.key] = ++lastRequest;
  container->Add(entry.key, entry.asset).Then(this, [this, entry, request](const Handle<SceneObject>& element) {
    // If a key is added as request 4, removed and added again as 5, the result of 4 no longer
    // matches and is dropped. After a removal alone the lookup gives 0, which no request has, as
    // they count from 1.
    if (requests[entry.key] != request || !elements.contains(entry.key)) {
      container->Remove(entry.key);
      return;
    }
    OnElementArrived(entry, element);
  });
}

void EventHubPopupView::OnElementArrived(const EventHubEntry& entry, const Handle<SceneObject>& element) {
  if (const auto item = element->GetComponent<IEventHubItem>()) item->Initialize(entry);
  // The page may have changed during the load, so visibility is decided now and not when the load
  // was asked for.
  element->SetActive(activeElements.contains(entry.key));
  elements[entry.key] = element;
  // Must be recorded before the sort below, which reads each element's value from this map; an
  // element that is missing there counts as 0.
  entries[element.Get()] = entry;
  container->SortItems([this](const SceneObject& instance) { return GetSortValue(instance); });
}

void EventHubPopupView::Remove(const EventHubEntry& entry) {
  elements.erase(entry.key);
  activeElements.erase(entry.key);
  requests.erase(entry.key);
  // This map is keyed by the element's address, so the entry's key has to be searched for among
  // the values. A pair left behind would keep a pointer to an element that is gone.
  std::erase_if(entries, [&](const auto& pair) { return pair.second.key == entry.key; });
  // Also when the template failed to load, so that the key can be registered again.
  container->Remove(entry.key);
}

void EventHubPopupView::Clear() {
  // Emptied as well as hiding the elements, so that one still loading arrives hidden.
  activeElements.clear();
  for (const auto& [key, element] : elements) {
    if (element) element->SetActive(false);
  }
}

int EventHubPopupView::GetSortValue(const SceneObject& element) const {
  const auto found = entries.find(&element);
  return found != entries.end() ? found->second.sortValue : 0;
}

void EventHubPopupView::OnShowEventNotification(const ShowEventNotificationEvent& event) {
  const Backend::AssetReference asset = event.templateAsset;
  const auto loaded = [this, live = event.event](const std::shared_ptr<Template>& shown) {
    // The old notification goes only once its successor has loaded; a failed load leaves it in
    // place.
    if (notification) notification->Destroy();
    notification = &Instantiate(*diContainer, shown->Root(), Owner().Parent());
    // Its countdown shows once it knows its event.
    if (const auto view = notification->GetComponent<LiveEventNotificationView>()) view->Initialize(live, {});
  };
  const auto failed = [name = asset.Name()](const std::exception_ptr&) {
    Log::Error("Failed to load asset `{}`", name);
  };
  LoadTemplate(*assetService, asset).Then(this, loaded, failed);
}

ORVANE_TYPE(EventHubPopupController);
void EventHubPopupController::Describe(Type<EventHubPopupController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&EventHubPopupController::model)
      .Field("view", &EventHubPopupController::view)
      .Method("Show", &EventHubPopupController::Show)
      .Method("ChangePage", &EventHubPopupController::ChangePage);
}

// A popup that is made inactive hears of its creation only when first shown, after Show() has begun.
void EventHubPopupController::HandleCreated() { Initialize(); }

void EventHubPopupController::Initialize() {
  // Runs once, from creation or from Show, whichever comes first. Without this guard, a creation
  // that happens inside view->Show() would clear the page that ChangePage had just filled.
  if (std::exchange(initialized, true)) return;
  // Starts loading the elements of both pages ahead of their first showing; the Clear that follows
  // keeps them hidden. The loop runs over a copy, so a change to the model meanwhile cannot upset
  // it.
  for (const EventHubEntry& entry : std::vector(model->Entries())) view->Add(entry);
  view->Clear();
  model->EntryAdded += {this, &EventHubPopupController::OnEntryAdded};
  model->EntryRemoved += {this, &EventHubPopupController::OnEntryRemoved};
}

void EventHubPopupController::HandleDestroyed() {
  if (model) {
    model->EntryAdded -= {this, &EventHubPopupController::OnEntryAdded};
    model->EntryRemoved -= {this, &EventHubPopupController::OnEntryRemoved};
  }
  OVBehaviour::HandleDestroyed();
}

void EventHubPopupController::Show() {
  Initialize();
  const bool anyReward = std::ranges::any_of(
      model->Entries(), [](const EventHubEntry& entry) { return entry.type == EventHubEntryType::Reward; });
  // The entry type's numeric value doubles as the page number. The page is filled before the popup
  // becomes visible.
  ChangePage(static_cast<int>(anyReward ? EventHubEntryType::Reward : EventHubEntryType::Event));
  view->Show();
}

void EventHubPopupController::ChangePage(int pageIndex) {
  currentPage = pageIndex;
  // Clear has to come before the additions, which mark this page's keys as visible again; elements
  // already loaded are merely switched back on.
  view->Clear();
  view->SetPage(pageIndex);
  for (const EventHubEntry& entry : std::vector(model->Entries())) {
    if (static_cast<int>(entry.type) == pageIndex) view->Add(entry);
  }
}

void EventHubPopupController::OnEntryAdded(const EventHubEntry& entry) {
  // An entry of the other page is not loaded yet; ChangePage adds it when that page is opened.
  if (static_cast<int>(entry.type) == currentPage) view->Add(entry);
}

void EventHubPopupController::OnEntryRemoved(const EventHubEntry& entry) { view->Remove(entry); }

ORVANE_TYPE(EventHubInstantiator);
void EventHubInstantiator::Describe(Type<EventHubInstantiator>& type) { type.Base<AbstractUIInstantiator>(); }

void EventHubInstantiator::HandleCreated() {
  eventService->AddListener<ShowEventHubEvent>(this, &EventHubInstantiator::OnShowEventHub);
}

void EventHubInstantiator::OnShowEventHub() {
  // The popup may arrive later, as it is made on first use; an empty handle shows nothing.
  GetInstance().Then(this, [](const Handle<EventHubPopupController>& popup) {
    if (popup) popup->Show();
  });
}

}  // namespace Orvane::Solitaire
