/*
 * Turns analytics messages into JSON events and hands them to the adapter. Initialize() copies and
 * injects the configured data sources, indexes their generators by parameter name, and then adds a
 * listener for each usable event binding. Those listeners and direct callers both end in Send(),
 * which takes fixed values from the message and looks dynamic ones up in the index. The content
 * check builds the same index, so a name offered twice fails there as well as at start-up.
 */
#include "backend/services/analytics/analytics_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/analytics/analytics_adapter.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {
namespace {

std::map<std::string, ParameterGenerator> ParametersOf(
    const std::vector<std::shared_ptr<AbstractDataSource>>& sources) {
  std::map<std::string, ParameterGenerator> lookup;
  for (const auto& source : sources) {
    if (!source) continue;
    for (const auto& [name, generator] : source->SupportedParameters()) {
      // emplace() keeps an existing entry and reports false, so a repeated name is noticed instead
      // of one generator quietly hiding the other.
      if (lookup.emplace(name, generator).second) continue;
      DataError error(fmt::format("Two data sources offer the parameter '{}'", name));
      error.Under("dataSources");
      throw error;
    }
  }
  return lookup;
}

// An absent value becomes JSON null, so the parameter's key still appears in the event.
Json ToTree(const ParameterValue& value) {
  return value ? std::visit([](const auto& plain) { return Json(plain); }, *value) : Json();
}

}  // namespace

void AnalyticsEventBinding::Describe(Type<AnalyticsEventBinding>& type) {
  type.Field("eventType", &AnalyticsEventBinding::eventType).Field("message", &AnalyticsEventBinding::message);
}

ORVANE_TYPE(AnalyticsServiceConfig);
void AnalyticsServiceConfig::Describe(Type<AnalyticsServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("dataSources", &AnalyticsServiceConfig::dataSources)
      .Field("eventBindings", &AnalyticsServiceConfig::eventBindings);
}

void AnalyticsServiceConfig::InstallBindings(Container& container) {
  container.Bind<IAnalyticsAdapter>().To<EngineAnalyticsAdapter>();
}

// Builds the index only for the exception that a repeated name raises, and drops the result.
void AnalyticsServiceConfig::CheckContent() const { ParametersOf(dataSources); }

ORVANE_TYPE(AnalyticsService);
void AnalyticsService::Describe(Type<AnalyticsService>& type) {
  type.Base<AbstractService>()
      .Implements<IAnalyticsService>()
      .Inject(&AnalyticsService::adapter)
      .Inject(&AnalyticsService::Initialize);
}

void AnalyticsService::Initialize(Container& container, IEventService& eventService) {
  for (const auto& source : Config().dataSources) {
    if (source) container.Inject(*dataSources.emplace_back(CopyAsset(*source)));
  }
  // Built from the copies, not from the configuration: a generator calls back into the source that
  // it came from, and only the copies were injected above.
  parameterLookup = ParametersOf(dataSources);

  for (const AnalyticsEventBinding& binding : Config().eventBindings) {
    const TypeInfo* eventType = binding.eventType.Find();
    // An unusable binding is logged and skipped, and the ones after it still get their listeners.
    if (!eventType || !binding.message) {
      Log::Error("The analytics binding of '{}' needs a game event and a message", binding.eventType.name);
      continue;
    }
    // The captured shared pointer keeps the message alive for as long as the listener. The event
    // is passed by address, for the length of the call.
    const auto send = [this, message = binding.message](const IGameEvent& event) { Send(*message, &event); };
    eventService.AddListener(this, eventType->Id(), {this, send});
  }
}

void AnalyticsService::Send(const AnalyticsMessage& message, const IGameEvent* gameEvent) {
  Log::Guard(fmt::format("Analytics message '{}'", message.name), [&] {
    Json data = Json::object();
    for (const AnalyticsValue& parameter : message.parameters) {
      // Thrown into the guard around this block, so a repeated name drops the whole message before
      // the adapter sees it.
      if (data.contains(parameter.name)) throw DataError(fmt::format("Two parameters are named '{}'", parameter.name));
      data[parameter.name] = ToTree(parameter.valueType == AnalyticsValue::ValueType::Dynamic
                                        ? ResolveDynamicParameter(parameter.DynamicParameterName(), gameEvent)
                                        : parameter.RawValue());
    }
    // A rejection arrives through the promise and not as an exception, so the guard does not cover
    // it.
    adapter->LogEvent(message.name, data).Catch([](const std::exception_ptr& error) {
      Log::Error(Log::MessageOf(error));
    });
  });
}

ParameterValue AnalyticsService::ResolveDynamicParameter(const std::string& name, const IGameEvent* gameEvent) const {
  if (const auto found = parameterLookup.find(name); found != parameterLookup.end()) return found->second(gameEvent);
  // An unknown name costs only its own value: the parameter goes out as null with the rest of the
  // message.
  Log::Error("Missing data source for analytics parameter: {0}", name);
  return std::nullopt;
}

}  // namespace Orvane::Backend
