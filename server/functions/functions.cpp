#include "server/functions/functions.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/common/refusal.h"
#include "server/functions/remembered.h"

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

// A call that hands something out may carry a claim: an id that the device keeps until it has given what the answer
// holds. When the answer was lost, or the game died before giving it, the device asks again under the same id, and
// hears the first answer again while nothing is carried out a second time. A refusal is not remembered, as it wrote
// nothing: asked again, the call is judged again.
std::optional<std::string> ClaimOf(const Call& call) {
  const Json& claim = Member(call.arguments, "claim");
  if (claim.is_null()) return std::nullopt;
  if (!claim.is_string() || claim.get_ref<const std::string&>().size() < kShortestCallId ||
      claim.get_ref<const std::string&>().size() > kLongestCallId) {
    throw BadRequest(fmt::format("A claim is a text of {} to {} characters.", kShortestCallId, kLongestCallId));
  }
  return claim.get<std::string>();
}

std::optional<Json> EarlierAnswer(Call& call, const std::string& function, const std::string& claim) {
  const auto rows =
      call.data.Sql()("SELECT function, answer FROM claims WHERE uid = ? AND id = ?", call.player.Uid(), claim);
  if (rows.empty()) return std::nullopt;
  if (rows[0].Text(0) != function) throw BadRequest("That claim was made by another call.");
  return Json::parse(rows[0].Text(1));
}

void RememberAnswer(Call& call, const std::string& function, const std::string& claim, const Json& answer) {
  call.data.Sql()("INSERT INTO claims (uid, id, function, answer, at_s) VALUES (?, ?, ?, ?, ?)", call.player.Uid(),
                  claim, function, answer.dump(), call.now);
  ForgetOldRows(call.data.Sql(), "claims", call.player.Uid(), call.now);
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
      const std::string function = name.Text().substr(1);
      const auto claim = ClaimOf(call);
      if (claim) {
        if (auto earlier = EarlierAnswer(call, function, *claim)) return std::move(*earlier);
      }
      call.parameter = parameter.empty() ? name[name.Size() - 1] : parameter;
      const Json result = found->second(call);
      Json answer{{"r", result.is_null() ? Json::object() : result}};
      if (claim) RememberAnswer(call, function, *claim, answer);
      return answer;
    }
  }
  throw NotFound("function");
}

}  // namespace Orvane::Server
