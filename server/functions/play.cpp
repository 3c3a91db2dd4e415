// Entry fees and stars. These answer a bad argument with "s": false, never with an error, because the client takes an
// error for a lost connection and tries again without end.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "server/functions/functions.h"
#include "server/functions/remembered.h"

namespace Orvane::Server {
namespace {

std::optional<std::int64_t> AffordableCost(const Call& call, std::int64_t balance) {
  const auto cost = AsInteger(Member(call.arguments, "cost"));
  return cost && *cost >= 0 && *cost <= balance ? cost : std::nullopt;
}

std::optional<bool> EarlierOutcome(Call& call, const std::string& id) {
  const auto rows = call.data.Sql()("SELECT charged FROM payments WHERE uid = ? AND id = ?", call.player.Uid(), id);
  if (rows.empty()) return std::nullopt;
  return rows[0].Int(0) != 0;
}

void RememberOutcome(Call& call, const std::string& id, bool charged) {
  call.data.Sql()("INSERT INTO payments (uid, id, charged, at_s) VALUES (?, ?, ?, ?)", call.player.Uid(), id,
                  charged ? 1 : 0, call.now);
  ForgetOldRows(call.data.Sql(), "payments", call.player.Uid(), call.now);
}

// A client that got no answer asks again under the same id, at any time later and with other payments in between,
// and must hear what it would have heard the first time: charged once, or refused.
bool PayEntryFee(Call& call) {
  const Json& id = Member(call.arguments, "id");
  // A short one could name another payment too, and make a new charge look like a repeat, or a repeat like a new one.
  if (!id.is_null() && !(id.is_string() && id.get_ref<const std::string&>().size() >= kShortestCallId &&
                         id.get_ref<const std::string&>().size() <= kLongestCallId)) {
    return false;
  }
  if (id.is_string()) {
    if (const auto earlier = EarlierOutcome(call, id.get<std::string>())) return *earlier;
  }

  const auto cost = AffordableCost(call, call.player.Coins());
  if (cost) call.player.AddCoins(-*cost);
  if (id.is_string()) RememberOutcome(call, id.get<std::string>(), cost.has_value());
  return cost.has_value();
}

// Free plays are the client's to use up; it only copies the count back from the reply.
Json PlayLevel(Call& call) {
  const bool paid = PayEntryFee(call);
  return {{"s", paid}, {"c", call.player.Coins()}, {"f", call.player.FreePlays()}};
}

Json CountStars(Call& call) { return {{"v", call.player.CountStars()}}; }

// Only a game that the content holds, at the price that the content asks.
Json UnlockClassic(Call& call) {
  const Json& id = Member(call.arguments, "id");
  if (!id.is_string()) return {{"s", false}};
  const Json& price = Member(Seed("classic").at("unlockCosts"), id.get<std::string>());
  if (price.is_null()) return {{"s", false}};

  const Path record = call.player.Record("UnlockableData");
  Json owned = call.data.Read(record / "i");
  if (!owned.is_array()) owned = Json::array();
  if (std::find(owned.begin(), owned.end(), id) != owned.end()) return {{"s", true}};

  const auto cost = AffordableCost(call, call.player.StarsRemaining());
  if (!cost || *cost != price) return {{"s", false}};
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
