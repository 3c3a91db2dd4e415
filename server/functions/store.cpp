#include "server/functions/store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"

namespace Orvane::Server {
namespace {

Json AsList(Json ids) { return ids.is_array() ? ids : Json::array(); }

bool Lists(const Json& ids, const Json& id) { return std::ranges::find(ids, id) != ids.end(); }

// The hot offers that the player bought. Only their devices know of a purchase, and they list it in PurchaseData/po;
// the server keeps each offer's id that it has seen there, so that a record written back with fewer does not offer a
// bought one again. On a server for testers the record is taken as it stands, so that the testers' panel can forget
// the offers.
Json BoughtOffers(Call& call) {
  const Json shown = AsList(call.data.Read(call.player.Record("PurchaseData") / "po"));
  if (call.developmentMode) return shown;
  const Path keptPath = call.player.Private("boughtOffers");
  Json kept = AsList(call.data.Read(keptPath));
  const std::size_t known = kept.size();
  for (const Json& offer : Seed("offers").at("hot")) {
    if (Lists(shown, offer.at("id")) && !Lists(kept, offer.at("id"))) kept.push_back(offer.at("id"));
  }
  if (kept.size() != known) call.data.Put(keptPath, kept);
  return kept;
}

}  // namespace

Json CurrentHotOffer(Call& call) {
  // An offer once bought is not proposed again.
  const Json bought = BoughtOffers(call);
  for (const Json& offer : Seed("offers").at("hot")) {
    if (!Lists(bought, offer.at("id"))) return {{"o", offer}};
  }
  return Json::object();
}

FunctionTable StoreFunctions() { return {{"store/offer", CurrentHotOffer}}; }

}  // namespace Orvane::Server
