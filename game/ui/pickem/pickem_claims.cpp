#include "game/ui/pickem/pickem_claims.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "engine/core/types/serialization.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/pickem/pickem_game_popup.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kKind = "pickem";

// "i": the rewards, as PickemGame reads them.
std::vector<Backend::Reward> BoardIn(const Json& answer) {
  if (!answer.is_object() || !answer.contains("i")) return {};
  return FromJson<std::vector<Backend::Reward>>(answer.at("i"));
}

}  // namespace

ORVANE_TYPE(PickemClaims);
void PickemClaims::Describe(Type<PickemClaims>& type) {
  type.Inject(&PickemClaims::claims)
      .Inject(&PickemClaims::minigames)
      .Inject(&PickemClaims::aspects)
      .Inject(&PickemClaims::Initialize);
}

void PickemClaims::Initialize() {
  claims->Register(
      kKind, RewardSource::Pickem,
      [aspects = aspects](const Json& answer) {
        std::vector<Backend::Reward> prizes;
        for (const Backend::Reward& reward : BoardIn(answer)) {
          if (reward.name == "blocker") break;
          prizes.push_back(PickemGamePopup::GetStreakPickemReward.Execute(
              aspects, [](Backend::Reward unchanged) { return unchanged; }, reward));
        }
        return prizes;
      },
      [this](const Json&) { minigames->PlayPickemGame(); });
}

Backend::IPromise<std::vector<Backend::Reward>> PickemClaims::Claim() {
  return claims->Claim(kKind, "pickem").Then([](const Json& answer) { return BoardIn(answer); });
}

int PickemClaims::Unplayed() const {
  const auto& waiting = claims->Waiting();
  const auto underWay = std::ranges::count(waiting, std::string(kKind), &RewardClaim::kind);
  return std::max(0, minigames->PickemGames() - static_cast<int>(underWay));
}

}  // namespace Orvane::Solitaire
