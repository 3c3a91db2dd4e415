#include "tools/playtest/endurance/ledger.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "backend/services/store/purchase_events.h"
#include "engine/core/container.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/advertising/rewarded_video_claims.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/scenes/scene_names.h"
#include "server/backend_server.h"
#include "server/common/seed.h"

namespace Orvane::Playtest {

using namespace Solitaire;

void Ledger::Open() {
  balance = CoinsOnDevice();
  AfterFrame();
}

std::string Ledger::Discrepancy() const {
  if (videosAnswered < videosWatched) {
    return fmt::format("{} of the {} videos watched to their end have no answer from the server",
                       videosWatched - videosAnswered, videosWatched);
  }
  const nlohmann::json stored = play.OwnServer().Read(play.DatabasePath("~/PlayerData/c"));
  if (stored == balance && CoinsOnDevice() == balance) return {};
  return fmt::format("the ledger says {}, the device {} and the server {}", balance, CoinsOnDevice(), stored.dump());
}

void Ledger::AfterFrame() {
  HearVideoClaims();
  // A restart brings a new event service.
  if (events) return;
  events = play.GetWorld().RootContainer().Resolve<Backend::IEventService>();
  events->AddListener<GainSoftCurrencyEvent>(this, [this](const GainSoftCurrencyEvent& event) {
    if (event.itemID == kCoins) Enter("rewards", std::llround(event.amount));
  });
  events->AddListener<SpendSoftCurrencyEvent>(this, [this](const SpendSoftCurrencyEvent& event) {
    if (event.itemID == kCoins) Enter("payments", -std::llround(event.amount));
  });
  // A level's prize is announced as a gain too; a classic game's is not.
  events->AddListener<MatchRewardEvent>(this, [this](const MatchRewardEvent& event) {
    if (play.IsRunning() && play.GetWorld().SceneName() == kClassicLevelScene) Enter("rewards", event.quantity);
  });
  events->AddListener<MatchEndEvent>(this, [this](const MatchEndEvent& event) {
    // The game may be in the middle of quitting, its world already out of reach.
    const std::string scene = play.IsRunning() ? play.GetWorld().SceneName() : "a game that was quitting";
    ++entries[fmt::format("matches {} in {}", event.failed ? "lost" : "won", scene)];
  });
  // Their coins count among the rewards; the tally tells how many of those the quests, the gifts and the periodic
  // bonuses gave. PrizeGames names what the wheels and the minigames gave.
  events->AddListener<Backend::RewardGivenEvent>(this, [this](const Backend::RewardGivenEvent& event) {
    const auto* source = std::any_cast<RewardSource>(&event.source);
    if (!source) return;
    if (*source != RewardSource::Quest && *source != RewardSource::Gift && *source != RewardSource::Bonus) return;
    ++entries[fmt::format("{} prizes of {}", EnumName(*source), event.reward.name)];
  });
  // The tally tells how often the offer was taken, and how many videos ended unpaid.
  events->AddListener<AdStartedEvent>(this, [this] { ++entries["videos started"]; });
  events->AddListener<AdSkippedEvent>(this, [this] { ++entries["videos ended unwatched"]; });
  events->AddListener<AdCompletedEvent>(this, [this] {
    ++videosWatched;
    ++entries["videos watched to their end"];
  });
  // Its coins count among the rewards; the tally tells the offers from the store.
  events->AddListener<Backend::PurchaseCompleteEvent>(this, [this](const Backend::PurchaseCompleteEvent& event) {
    const std::string kind = SellerOf(event.sku) + " purchases";
    ++entries[event.failureReason ? kind + " refused: " + EnumName(*event.failureReason) : kind];
  });
}

// By the offers that the server ships with: a product that none of them sells is the store's.
std::string Ledger::SellerOf(const std::string& sku) {
  if (sellers.empty()) {
    const auto note = [this](const nlohmann::json& record, const char* seller) {
      for (const nlohmann::json& item : record.at("i")) sellers[item.at("s").get<std::string>()] = seller;
    };
    for (const auto& [group, placements] : Server::Seed("placements").at("default").items()) {
      for (const nlohmann::json& placement : placements) {
        if (placement.at("n") == "special_offer") note(placement.at("d"), "special offer");
        if (placement.at("n") == "timed_offer") note(placement.at("d"), "timed offer");
      }
    }
    for (const nlohmann::json& offer : Server::Seed("offers").at("hot")) note(offer, "hot offer");
  }
  const auto found = sellers.find(sku);
  return found != sellers.end() ? found->second : "store";
}

std::int64_t Ledger::CoinsOnDevice() const {
  return play.GetWorld().RootContainer().Resolve<IPlayerService>()->GetPlayerData().Coins();
}

// A claim waits from the frame of its video until its answer is given, which comes in a later frame. A restart brings
// new claims, which ask again for those that the last run left.
void Ledger::HearVideoClaims() {
  if (!play.IsRunning()) return;
  if (!claims) {
    claims = play.GetWorld().RootContainer().Resolve<RewardClaims>();
    heeded.clear();
  }
  for (const RewardClaim& claim : claims->Waiting()) {
    if (claim.kind != Advertising::RewardedVideoClaims::kKind || counted.contains(claim.id)) continue;
    if (!heeded.insert(claim.id).second) continue;
    claims->Answered(claim.id).Then(
        this,
        [this, id = claim.id](const nlohmann::json& answer) {
          if (!counted.insert(id).second) return;
          ++videosAnswered;
          const std::int64_t paid = answer.value("c", std::int64_t{0});
          if (paid > 0) return Enter("ad rewards", paid);
          ++entries["videos that the day's allowance did not pay"];
        },
        // Refused, or left for another account: heard again should it still wait.
        [this, id = claim.id](const std::exception_ptr&) { heeded.erase(id); });
  }
}

void Ledger::Enter(const char* kind, std::int64_t amount) {
  ++entries[kind];
  balance += amount;
  Log::Info("Ledger: {:+} of {} makes {}", amount, kind, balance);
}

}  // namespace Orvane::Playtest
