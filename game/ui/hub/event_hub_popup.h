// The event hub's popup: the inbox's rewards on page 0 and the live events on page 1, each entry as an element made
// from the template that it names. It is made on first use by its instantiator and kept; elements once loaded stay,
// hidden when their page is not shown, until their entry goes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/features/hub/event_hub_model.h"
#include "game/widgets/popups/ui_instantiator.h"

namespace Orvane {
class Animator;
class Button;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class ContainerView;
class EventHubPopupController;

class EventHubPopupView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<EventHubPopupView>& type);

  void Show();
  // Plays the closing clip, whose end calls AnimationEvent_HideCompleted.
  void Hide();
  void AnimationEvent_HideCompleted();
  // Each tab can be pressed but the page's own.
  void SetPage(int pageIndex);
  void Add(const EventHubEntry& entry);
  void Remove(const EventHubEntry& entry);
  // Hides every element; they stay loaded.
  void Clear();
  int GetSortValue(const SceneObject& element) const;

 private:
  void OnElementArrived(const EventHubEntry& entry, const Handle<SceneObject>& element);
  void OnShowEventNotification(const ShowEventNotificationEvent& event);

  Handle<Container> diContainer;
  Handle<Backend::IAssetService> assetService;
  Handle<Animator> animator;
  Handle<SceneObject> overlay;
  Handle<ContainerView> container;
  std::vector<Handle<Button>> tabs;

  // Every key whose element was asked for; empty while it loads, or when it failed to.
  std::map<std::string, Handle<SceneObject>> elements;
  // The event notification that the hub shows: one at a time, and gone with the hub, so that none is left over the
  // scenes that follow.
  Handle<SceneObject> notification;
  std::map<const SceneObject*, EventHubEntry> entries;
  std::set<std::string> activeElements;
  // Of each key's latest request, so that one superseded by a removal and a new registration makes nothing.
  std::map<std::string, int> requests;
  int lastRequest = 0;
};

class EventHubPopupController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<EventHubPopupController>& type);

  // On the Rewards page when there are any, else on the Events page.
  void Show();
  void ChangePage(int pageIndex);

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void Initialize();
  void OnEntryAdded(const EventHubEntry& entry);
  void OnEntryRemoved(const EventHubEntry& entry);

  Handle<EventHubModel> model;
  Handle<EventHubPopupView> view;
  int currentPage = 0;
  bool initialized = false;
};

class EventHubInstantiator : public AbstractUIInstantiator<EventHubPopupController> {
 public:
  static void Describe(Type<EventHubInstantiator>& type);

 protected:
  void HandleCreated() override;

 private:
  void OnShowEventHub();
};

}  // namespace Orvane::Solitaire
