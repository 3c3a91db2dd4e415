// The daily wheel, the lucky wheel and the prize cards. The prizes and their weights are in seed/wheels.json; the
// server draws them and keeps only whether the daily wheel was spun today. None of these pays: the game gives what
// it is told.

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

const Json& Setting(const char* game) { return Seed("wheels").at(game); }

std::mt19937& Chance() {
  thread_local std::mt19937 chance{std::random_device{}()};
  return chance;
}

Json RewardOf(const Json& entry) { return {{"n", entry.at("n")}, {"q", entry.at("q")}}; }

// The index of one entry, drawn by its "w".
std::size_t Draw(const Json& entries) {
  std::vector<double> weights;
  for (const Json& entry : entries) weights.push_back(entry.value("w", 0.0));
  std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
  return draw(Chance());
}

// The prize first, drawn unless it is given, then the others of the table in a shuffled order, repeated as far as
// `count` needs.
Json Face(const Json& entries, std::size_t count, std::optional<std::size_t> given = {}) {
  const std::size_t prize = given ? *given : Draw(entries);
  std::vector<std::size_t> others;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i != prize) others.push_back(i);
  }
  std::ranges::shuffle(others, Chance());
  Json face = Json::array({RewardOf(entries[prize])});
  for (std::size_t i = 0; face.size() < count; ++i) {
    face.push_back(RewardOf(entries[others.empty() ? prize : others[i % others.size()]]));
  }
  return face;
}

std::int64_t Day(std::int64_t unixSeconds) { return unixSeconds / kSecondsPerDay; }

Path Collected(const Call& call) { return call.player.Private("dailyWheelCollected"); }

// On a server for testers, the name of the prizes that the player's daily wheel lands on, drawn among those of that
// name by their weights, so that a script can play a prize that is seldom drawn, or stay clear of it.
Path PinnedPrize(const Call& call) { return call.player.Private("dailyWheelPrize"); }

std::optional<std::size_t> Pinned(Call& call, const Json& entries) {
  if (!call.developmentMode) return {};
  const Json pinned = call.data.Read(PinnedPrize(call));
  Json named = Json::array();
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].at("n") != pinned) continue;
    named.push_back(entries[i]);
    places.push_back(i);
  }
  if (places.empty()) return {};
  const bool weighed = std::ranges::any_of(named, [](const Json& entry) { return entry.value("w", 0.0) > 0; });
  return places[weighed ? Draw(named) : 0];
}

bool IsWheelAvailable(Call& call) {
  const auto last = AsInteger(call.data.Read(Collected(call)));
  return !last || Day(*last) != Day(call.now);
}

Json WheelAvailable(Call& call) { return {{"a", IsWheelAvailable(call)}}; }

// Asking again draws again, so the values say nothing until the wheel is collected.
Json WheelValues(Call& call) {
  const Json& daily = Setting("daily");
  const Json& prizes = daily.at("prizes");
  return {{"r", Face(prizes, daily.at("segments").get<std::size_t>(), Pinned(call, prizes))}};
}

Json WheelCollect(Call& call) {
  const bool available = IsWheelAvailable(call);
  if (available) call.data.Put(Collected(call), call.now);
  return {{"c", available}};
}

Json WheelReset(Call& call) {
  RequireDevelopmentMode(call);
  call.data.Put(Collected(call), nullptr);
  return {};
}

Json LuckyWheelValues(Call& /*call*/) {
  const Json& lucky = Setting("lucky");
  Json spins = Json::array();
  for (const Json& entries : lucky.at("spins")) spins.push_back(Face(entries, lucky.at("wedges").get<std::size_t>()));
  return {{"r", std::move(spins)}};
}

Json PrizeCardsValues(Call& /*call*/) {
  const Json& cards = Setting("prizeCards");
  Json hands = cards.at("hands");
  Json dealt = Json::array();
  for (std::size_t i = 0; i < cards.at("cards").get<std::size_t>() && !hands.empty(); ++i) {
    const std::size_t drawn = Draw(hands);
    dealt.push_back(hands[drawn].at("r"));
    // Three different cards, so that the choice means something.
    hands.erase(hands.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  return {{"r", std::move(dealt)}};
}

}  // namespace

FunctionTable WheelFunctions() {
  return {{"wheel/available", WheelAvailable},
          {"wheel/values", WheelValues},
          {"wheel/collect", WheelCollect},
          {"wheel/reset", WheelReset},
          {"minigame/luckyWheel/values", LuckyWheelValues},
          {"minigame/prizeCards/values", PrizeCardsValues}};
}

}  // namespace Orvane::Server
