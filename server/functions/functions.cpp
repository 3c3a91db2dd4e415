#include "server/functions/functions.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/common/refusal.h"

namespace Orvane::Server {
namespace {

FunctionTable AllFunctions() {
  FunctionTable all;
  for (const auto feature :
       {ContentFunctions, EventFunctions, GiftFunctions, MinigameFunctions, PlayFunctions, QuestFunctions,
        RetentionBonusFunctions, SocialFunctions, StoreFunctions, TournamentFunctions, WheelFunctions})
    all.merge(feature());
  return all;
}

}  // namespace

void RequireDevelopmentMode(const Call& call) {
  if (!call.developmentMode) throw Refusal(403, "forbidden", "This call runs only on a server for testers.");
}

Json CallFunction(const Path& name, Call call) {
  static const FunctionTable functions = AllFunctions();
  if (name.Size() == 0) throw NotFound("function");

  // A name as it stands, then with its last segment or the one before as the parameter: "quests/complete/*",
  // "tournament/*/enroll".
  std::vector<std::pair<Path, std::string>> candidates{{name, ""}};
  for (std::size_t wild = name.Size(); wild-- > 0 && wild + 2 >= name.Size();) {
    Path pattern;
    for (std::size_t i = 0; i < name.Size(); ++i) pattern = pattern / (i == wild ? std::string_view("*") : name[i]);
    candidates.emplace_back(pattern, name[wild]);
  }
  for (const auto& [candidate, parameter] : candidates) {
    if (const auto found = functions.find(candidate.Text().substr(1)); found != functions.end()) {
      call.parameter = parameter.empty() ? name[name.Size() - 1] : parameter;
      const Json result = found->second(call);
      return {{"r", result.is_null() ? Json::object() : result}};
    }
  }
  throw NotFound("function");
}

}  // namespace Orvane::Server
