// Quests. The server deals them, counts their progress and judges them; the client pays out the rewards.

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "server/common/refusal.h"
#include "server/common/seed.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

// The client holds progress in 32 bits.
constexpr std::int64_t kMaxProgress = std::numeric_limits<std::int32_t>::max();

// A player's quests and their progress: two parallel lists that only the server writes.
class QuestLog {
 public:
  explicit QuestLog(Call& call)
      : call(call),
        record(call.player.Record("PlayerQuestData")),
        quests(call.data.Read(record / "ql")),
        states(call.data.Read(record / "s")) {}

  std::size_t Size() const { return quests.size(); }
  const Json& Quest(std::size_t slot) const { return quests.at(slot); }

  bool IsFinished(std::size_t slot) const {
    const Json& objectives = Quest(slot).at("o");
    for (std::size_t i = 0; i < objectives.size(); ++i) {
      if (states.at(slot).at("p").at(i) < objectives[i].at("g")) return false;
    }
    return true;
  }

  // Goes round the pool, passing over the quests that are in the log already.
  void Deal(std::size_t slot) {
    const Json& pool = Seed("quests").at("pool");
    const Path cursor = call.player.Private("questsDealt");
    std::size_t next = AsInteger(call.data.Read(cursor)).value_or(0);
    for (std::size_t tries = 0; tries < pool.size() && Holds(pool[next % pool.size()]); ++tries) ++next;
    call.data.Put(cursor, next + 1);

    Json& quest = quests[slot] = pool[next % pool.size()];
    quest["e"] = call.now + Seed("quests").at("durationSeconds").get<std::int64_t>();
    states[slot] = {{"p", std::vector<int>(quest.at("o").size(), 0)}};
    changed = true;
  }

  // The amount is negative when a move was undone.
  void Advance(std::int64_t type, std::int64_t subType, std::int64_t amount) {
    amount = std::clamp(amount, -kMaxProgress, kMaxProgress);
    for (std::size_t slot = 0; slot < Size(); ++slot) {
      const Json& objectives = Quest(slot).at("o");
      for (std::size_t i = 0; i < objectives.size(); ++i) {
        if (objectives[i].at("ct") != type || objectives[i].at("cst") != subType) continue;
        Json& progress = states.at(slot).at("p").at(i);
        progress = std::clamp<std::int64_t>(progress.get<std::int64_t>() + amount, 0, kMaxProgress);
        changed = true;
      }
    }
  }

  // In one event, so that no client ever holds lists that do not match.
  void Save() {
    if (changed) call.data.Patch(record, {{"ql", quests}, {"s", states}});
  }

 private:
  bool Holds(const Json& candidate) const {
    return std::ranges::any_of(quests, [&](const Json& quest) { return quest.at("o") == candidate.at("o"); });
  }

  Call& call;
  Path record;
  Json quests;
  Json states;
  bool changed = false;
};

Json ListQuests(Call& call) {
  QuestLog log(call);
  while (log.Size() < Seed("quests").at("slots").get<std::size_t>()) log.Deal(log.Size());
  log.Save();
  return {};
}

Json UpdateQuests(Call& call) {
  const Json updates = ParseJson(RequireText(call.arguments, "u"));
  if (!updates.is_array()) throw BadRequest("\"u\" must hold a list.");
  QuestLog log(call);
  for (const Json& update : updates) {
    log.Advance(RequireInteger(update, "ct"), RequireInteger(update, "cst"), RequireInteger(update, "p"));
  }
  log.Save();
  return {};
}

Json CompleteQuest(Call& call) {
  const auto slot = AsIndex(call.parameter);
  QuestLog log(call);
  if (!slot || std::cmp_greater_equal(*slot, log.Size())) throw BadRequest("There is no such quest.");

  const bool finished = log.IsFinished(*slot);
  if (!finished && log.Quest(*slot).at("e") > call.now) return {{"c", false}, {"r", Json::array()}};

  const Json rewards = finished ? log.Quest(*slot).at("r") : Json::array();
  log.Deal(*slot);
  log.Save();
  return {{"c", true}, {"r", rewards}, {"n", log.Quest(*slot)}};
}

}  // namespace

FunctionTable QuestFunctions() {
  return {{"quests/list", ListQuests}, {"quests/update", UpdateQuests}, {"quests/complete/*", CompleteQuest}};
}

}  // namespace Orvane::Server
