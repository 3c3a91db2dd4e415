#include "server/functions/functions.h"

#include <nlohmann/json.hpp>

#include "server/common/refusal.h"

namespace Orvane::Server {
namespace {

FunctionTable AllFunctions() {
  FunctionTable all;
  for (const auto feature :
       {ContentFunctions, EventFunctions, PlayFunctions, QuestFunctions, SocialFunctions, StoreFunctions})
    all.merge(feature());
  return all;
}

}  // namespace

Json CallFunction(const Path& name, Call call) {
  static const FunctionTable functions = AllFunctions();
  if (name.Size() == 0) throw NotFound("function");

  const std::size_t last = name.Size() - 1;
  call.parameter = name[last];
  for (const Path& candidate : {name, name.First(last) / "*"}) {
    if (const auto found = functions.find(candidate.Text().substr(1)); found != functions.end()) {
      const Json result = found->second(call);
      return {{"r", result.is_null() ? Json::object() : result}};
    }
  }
  throw NotFound("function");
}

}  // namespace Orvane::Server
