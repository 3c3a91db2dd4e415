// The pick'em board and the cat jars. Each showing draws its prizes afresh from the weights of
// seed/minigames.json; nothing is stored and nothing is credited: the game pays what it reveals.
#include <random>

#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

std::mt19937& Chance() {
  thread_local std::mt19937 chance{std::random_device{}()};
  return chance;
}

// One entry of a list of {"w": weight, ...}, each as likely as its weight.
const Json& Draw(const Json& weighted) {
  std::vector<double> weights;
  for (const Json& entry : weighted) weights.push_back(entry.at("w").get<double>());
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  return weighted.at(pick(Chance()));
}

Json Prize(const Json& pool) {
  const Json& prize = Draw(pool);
  return {{"n", prize.at("n")}, {"q", prize.at("q")}};
}

// The prizes before the blocker are what the player wins; those after it fill the board and are shown, unwon, when
// the game ends.
Json Pickem(Call&) {
  const Json& seed = Seed("minigames").at("pickem");
  const int board = seed.at("board").get<int>();
  const int prizes = std::min(Draw(seed.at("prizesBeforeBlocker")).at("v").get<int>(), board - 1);
  Json items = Json::array();
  for (int i = 0; i < board; ++i)
    items.push_back(i == prizes ? Json{{"n", "blocker"}, {"q", 1}} : Prize(seed.at("prizes")));
  return {{"i", std::move(items)}, {"p", prizes + 1}};
}

Json CatJarValues(Call&) {
  const Json& seed = Seed("minigames").at("catJar");
  Json entries = Json::array();
  for (const Json& jar : seed.at("jars")) {
    Json rewards = Json::array();
    for (int i = 0; i < jar.at("rewards").get<int>(); ++i) rewards.push_back(Prize(seed.at("prizes")));
    entries.push_back({{"r", std::move(rewards)}, {"c", jar.at("c")}, {"s", jar.at("s")}});
  }
  return {{"e", std::move(entries)}};
}

}  // namespace

FunctionTable MinigameFunctions() { return {{"pickem", Pickem}, {"minigame/catJar/values", CatJarValues}}; }

}  // namespace Orvane::Server
