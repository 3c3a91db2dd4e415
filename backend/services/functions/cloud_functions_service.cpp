/*
 * Sends a call's arguments together with the fixed ones, and extracts the answer from the reply.
 * Invoke() starts the call and passes the reply's text to Unwrap(), whose empty result tells the
 * waiting operation that there is nothing to fill in.
 */
#include "backend/services/functions/cloud_functions_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/utility/extensions.h"
#include "backend/foundation/utility/platform.h"
#include "backend/services/functions/async_call.h"
#include "engine/application/application.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

namespace {

// Both {"result": {"r": {"coins": 5}}} and {"r": {"coins": 5}} give {"coins": 5}. A null reply, or
// an object without "r", gives nothing, while {"result": 3} throws.
std::optional<std::string> Unwrap(const std::string& text) {
  const Json reply = ParseJson(text);
  const Json* result = Walk(reply, "result");
  const Json& envelope = result ? *result : reply;
  if (!envelope.is_object() && !envelope.is_null()) throw DataError("The reply of a call must be an object");
  const Json* response = Walk(envelope, "r");
  return response ? std::optional(response->dump()) : std::nullopt;
}

}  // namespace

ORVANE_TYPE(CloudFunctionsService);
void CloudFunctionsService::Describe(Type<CloudFunctionsService>& type) {
  type.Base<AbstractCloudService>()
      .Implements<IFunctionsService>()
      .Inject(&CloudFunctionsService::world)
      .Inject(&CloudFunctionsService::executor)
      .Inject(&CloudFunctionsService::functions);
}

IPromise<std::optional<std::string>> CloudFunctionsService::Invoke(const std::string& functionName,
                                                                   const CallArguments& arguments) {
  Json data{{"version", world->Get<Application>().version}, {"platform", PlatformUtility::GetPlatformString()}};
  // The values are JSON text, parsed so that 500 is sent as a number and not as a string. Written
  // after the fixed ones, they win when a key is the same.
  for (const auto& [key, json] : arguments.Values()) data[key] = ParseJson(json);
  return ToPromise(functions->Call(functionName, data)).Then(&Unwrap);
}

ORVANE_TYPE(CloudFunctionsServiceConfig);
void CloudFunctionsServiceConfig::InstallBindings(Container& container) { container.Bind<AsyncCallFactory>(); }

}  // namespace Orvane::Backend
