#include "server/functions/gifts.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "server/functions/content.h"

namespace Orvane::Server {
namespace {

constexpr std::size_t kMaxCodeLength = 64;
constexpr const char* kDelayKey = "NewPlayerGiftTrigger__secondsAfterInstall";

Json GiftFrom(const Json& entry, std::int64_t now) {
  return {
      {"r", entry.at("r")}, {"q", entry.at("q")}, {"s", entry.value("s", "")}, {"m", entry.value("m", "")}, {"t", now}};
}

Json AsList(Json gifts) { return gifts.is_array() ? gifts : Json::array(); }

// The gifts are the server's own, since a client may write its record: GiftData/g only shows them. On a server for
// testers, the list that the devices write is taken as it stands, so that the testers' panel can make a gift.
Path Shown(const Call& call) { return call.player.Record("GiftData") / "g"; }
Path Kept(const Call& call) { return call.player.Private("gifts"); }

bool SameGift(const Json& shown, const Json& given) {
  return std::ranges::all_of(std::array{"r", "q", "s", "m"},
                             [&](const char* key) { return Member(shown, key) == Member(given, key); });
}

// A player from before the server kept its own list has the gifts of their record that the server gave them: those
// of the codes that they used and the new player's gift, each once.
Json GiftsFromBefore(Call& call) {
  Json given = Json::array();
  const Json& seed = Seed("gifts");
  for (const Json& code : AsList(call.data.Read(call.player.Private("redeemedCodes")))) {
    if (code.is_string() && seed.at("codes").contains(code)) given.push_back(GiftFrom(seed.at("codes").at(code), 0));
  }
  if (!call.data.Read(call.player.Private("newPlayerGift")).is_null())
    given.push_back(GiftFrom(seed.at("newPlayer").at("gift"), 0));

  Json gifts = Json::array();
  for (const Json& shown : AsList(call.data.Read(Shown(call)))) {
    const auto found = std::ranges::find_if(given, [&](const Json& gift) { return SameGift(shown, gift); });
    if (found == given.end()) continue;
    given.erase(found);
    gifts.push_back(shown);
  }
  return gifts;
}

Json Gifts(Call& call) {
  if (call.developmentMode) return AsList(call.data.Read(Shown(call)));
  Json kept = call.data.Read(Kept(call));
  return kept.is_null() ? GiftsFromBefore(call) : AsList(std::move(kept));
}

// Only the list is written, so whatever else the record holds stays. An empty list is shown as null.
void SaveGifts(Call& call, const Json& gifts) {
  call.data.Put(Kept(call), gifts);
  call.data.Patch(call.player.Record("GiftData"), {{"g", gifts.empty() ? Json() : gifts}});
}

void Give(Call& call, const Json& gift) {
  Json gifts = Gifts(call);
  gifts.push_back(gift);
  SaveGifts(call, gifts);
}

Json Refuse(const std::string& reason) { return {{"s", false}, {"e", reason}}; }

// A code is typed by the player: it is compared and stored only as a value, never used in a path of the database.
Json Redeem(Call& call) {
  const auto found = call.arguments.find("c");
  if (found == call.arguments.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
    return Refuse("Please enter a code.");
  }
  const std::string& code = found->get_ref<const std::string&>();
  const Json& codes = Seed("gifts").at("codes");
  const auto entry = code.size() <= kMaxCodeLength ? codes.find(code) : codes.end();
  if (entry == codes.end()) return Refuse("This code does not exist.");

  const Path usedPath = call.player.Private("redeemedCodes");
  Json used = call.data.Read(usedPath);
  if (!used.is_array()) used = Json::array();
  if (std::ranges::find(used, Json(code)) != used.end()) return Refuse("You have already used this code.");
  used.push_back(code);
  call.data.Put(usedPath, used);

  Give(call, GiftFrom(*entry, call.now));
  return {{"s", true}, {"e", ""}};
}

Json ConsumeGift(Call& call) {
  DeliverDueGifts(call);
  Json gifts = Gifts(call);
  const auto index = AsIndex(call.parameter);
  if (!index || std::cmp_greater_equal(*index, gifts.size())) {
    return Refuse("There is no gift to claim.");
  }
  Json gift = std::move(gifts[*index]);
  gifts.erase(gifts.begin() + *index);
  SaveGifts(call, gifts);
  return {{"s", true}, {"e", ""}, {"r", std::move(gift)}};
}

}  // namespace

void DeliverDueGifts(Call& call) {
  const Json& newPlayer = Seed("gifts").at("newPlayer");
  const Path given = call.player.Private("newPlayerGift");
  if (!call.data.Read(given).is_null()) return;
  const std::int64_t installed = AsInteger(call.data.Read(call.player.Record("PlayerData") / "i")).value_or(0);
  // The game reminds the player by the same setting, so the two agree.
  const Json setting = ReadRemoteConfig(call.data).value(kDelayKey, Json());
  const std::int64_t delay =
      AsInteger(setting.is_string() ? Json::parse(setting.get<std::string>(), nullptr, false) : setting)
          .value_or(newPlayer.at("secondsAfterInstall").get<std::int64_t>());
  if (installed <= 0 || call.now < installed + delay) return;
  call.data.Put(given, call.now);
  Give(call, GiftFrom(newPlayer.at("gift"), call.now));
}

FunctionTable GiftFunctions() { return {{"redeem", Redeem}, {"gift/consume/*", ConsumeGift}}; }

}  // namespace Orvane::Server
