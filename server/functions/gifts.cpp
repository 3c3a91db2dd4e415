#include "server/functions/gifts.h"

#include <algorithm>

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

Json Gifts(Call& call) {
  Json gifts = call.data.Read(call.player.Record("GiftData") / "g");
  return gifts.is_array() ? gifts : Json::array();
}

// Only the list is written, so whatever else the record holds stays. An empty list is stored as null.
void SaveGifts(Call& call, const Json& gifts) {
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
