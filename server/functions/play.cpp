// Entry fees and stars. These answer a bad argument with "s": false, never with an error, because the client takes an
// error for a lost connection and tries again without end.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

std::optional<std::int64_t> AffordableCost(const Call& call, std::int64_t balance) {
  const auto cost = AsInteger(Member(call.arguments, "cost"));
  return cost && *cost >= 0 && *cost <= balance ? cost : std::nullopt;
}

// A client that got no answer asks again under the same id, and must not pay twice.
bool PayEntryFee(Call& call) {
  const Json& id = Member(call.arguments, "id");
  const Path lastPaid = call.player.Private("lastEntryFee");
  if (id.is_string() && call.data.Read(lastPaid) == id) return true;

  const auto cost = AffordableCost(call, call.player.Coins());
  if (!cost) return false;
  call.player.AddCoins(-*cost);
  if (id.is_string()) call.data.Put(lastPaid, id);
  return true;
}

// Free plays are the client's to use up; it only copies the count back from the reply.
Json PlayLevel(Call& call) {
  const bool paid = PayEntryFee(call);
  return {{"s", paid}, {"c", call.player.Coins()}, {"f", call.player.FreePlays()}};
}

Json CountStars(Call& call) { return {{"v", call.player.CountStars()}}; }

Json UnlockClassic(Call& call) {
  const Json& id = Member(call.arguments, "id");
  if (!id.is_string() || id == "") return {{"s", false}};

  const Path record = call.player.Record("UnlockableData");
  Json owned = call.data.Read(record / "i");
  if (!owned.is_array()) owned = Json::array();
  if (std::find(owned.begin(), owned.end(), id) != owned.end()) return {{"s", true}};

  const auto cost = AffordableCost(call, call.player.StarsRemaining());
  if (!cost) return {{"s", false}};
  call.player.SpendStars(*cost);
  owned.push_back(id);
  call.data.Patch(record, {{"i", owned}});
  return {{"s", true}};
}

}  // namespace

FunctionTable PlayFunctions() {
  return {{"play/level", PlayLevel}, {"play/stars", CountStars}, {"unlock/classic", UnlockClassic}};
}

}  // namespace Orvane::Server
