// Components through which a scene sends analytics messages: AnalyticsTrigger when it starts or when a button or an
// animation calls Trigger(), AnalyticsEventTrigger for each game event of a class that content names, whose fields
// the message's dynamic parameters may read.
#pragma once

#include <memory>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/analytics/analytics_message.h"
#include "game/widgets/bridges/game_event_type.h"

namespace Orvane::Backend {
class IAnalyticsService;
}

namespace Orvane::Solitaire {

class AnalyticsTrigger : public Component {
 public:
  static void Describe(Type<AnalyticsTrigger>& type);

  void Trigger();

  std::shared_ptr<Backend::AnalyticsMessage> message;
  bool triggerOnStart = false;

 protected:
  void HandleStarted() override;

 private:
  Handle<Backend::IAnalyticsService> analytics;
};

// Listens from its start until it is destroyed.
class AnalyticsEventTrigger : public Backend::OVBehaviour {
 public:
  static void Describe(Type<AnalyticsEventTrigger>& type);

  void OnEvent(const Backend::IGameEvent& gameEvent);

  std::shared_ptr<Backend::AnalyticsMessage> message;
  GameEventType eventTypeName;

 protected:
  void HandleStarted() override;

 private:
  Handle<Backend::IAnalyticsService> analytics;
};

}  // namespace Orvane::Solitaire
