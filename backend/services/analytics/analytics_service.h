// Sends analytics messages: on request, and whenever a game event is raised that the configuration binds to one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/analytics/data_source.h"
#include "engine/core/types/type_name.h"

namespace Orvane::Backend {

class AnalyticsService;
class IAnalyticsAdapter;
class IEventService;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // Dynamic parameters may read the event. Never throws: a message that cannot be sent is logged and dropped.
  virtual void Send(const AnalyticsMessage& message, const IGameEvent* gameEvent) = 0;
  void Send(const AnalyticsMessage& message) { Send(message, nullptr); }
};

struct AnalyticsEventBinding {
  static void Describe(Type<AnalyticsEventBinding>& type);

  TypeName<IGameEvent> eventType;
  std::shared_ptr<AnalyticsMessage> message;
};

class AnalyticsServiceConfig final : public RemoteBackendServiceConfig<AnalyticsServiceConfig, AnalyticsService>,
                                     public IContentCheck {
 public:
  static void Describe(Type<AnalyticsServiceConfig>& type);

  void InstallBindings(Container& container) override;
  void CheckContent() const override;

  // No two may offer a parameter of the same name.
  std::vector<std::shared_ptr<AbstractDataSource>> dataSources;
  std::vector<AnalyticsEventBinding> eventBindings;
};

class AnalyticsService final : public AbstractService<AnalyticsServiceConfig>, public IAnalyticsService {
 public:
  static void Describe(Type<AnalyticsService>& type);

  using IAnalyticsService::Send;
  void Send(const AnalyticsMessage& message, const IGameEvent* gameEvent) override;

 private:
  void Initialize(Container& container, IEventService& eventService);
  ParameterValue ResolveDynamicParameter(const std::string& name, const IGameEvent* gameEvent) const;

  Handle<IAnalyticsAdapter> adapter;
  // Injected copies of the configured ones.
  std::vector<std::shared_ptr<AbstractDataSource>> dataSources;
  std::map<std::string, ParameterGenerator> parameterLookup;
};

}  // namespace Orvane::Backend
