#include "server/functions/store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"

namespace Orvane::Server {
namespace {

bool HasBought(const Json& purchased, const Json& offer) {
  return purchased.is_array() && std::ranges::find(purchased, offer.at("id")) != purchased.end();
}

}  // namespace

Json CurrentHotOffer(Call& call) {
  // The player's devices record what was bought; an offer once bought is not proposed again.
  const Json purchased = call.data.Read(call.player.Record("PurchaseData") / "po");
  for (const Json& offer : Seed("offers").at("hot")) {
    if (!HasBought(purchased, offer)) return {{"o", offer}};
  }
  return Json::object();
}

FunctionTable StoreFunctions() { return {{"store/offer", CurrentHotOffer}}; }

}  // namespace Orvane::Server
