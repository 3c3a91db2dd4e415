/*
 * Registers two kinds of claim, for owed games and for streak games, and starts either on request.
 * One answer is read in two ways: the registered function picks out the prizes to give, while
 * Claim hands its caller the whole board to show.
 */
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
constexpr const char* kStreakKind = "streak pickem";

// "i": the rewards, as PickemGame reads them.
std::vector<Backend::Reward> BoardIn(const Json& answer) {
  // An answer without a board counts as an empty one, so it gives no prizes and shows no items.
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
  // Holds its own copy of the aspects handle, as it is called long after Initialize has returned.
  const auto prizes = [aspects = aspects](const Json& answer) {
    std::vector<Backend::Reward> prizes;
    for (const Backend::Reward& reward : BoardIn(answer)) {
      // For coins, stars, blocker, coins the prizes are the first two, though Claim still returns
      // all four. Without a blocker every reward is a prize.
      if (reward.name == "blocker") break;
      prizes.push_back(PickemGamePopup::GetStreakPickemReward.Execute(
          aspects, [](Backend::Reward unchanged) { return unchanged; }, reward));
    }
    return prizes;
  };
  // Only the owed kind gets the extra step that counts a game as played; the streak kind leaves
  // that count alone.
  claims->Register(kKind, RewardSource::Pickem, prizes, [this](const Json&) { minigames->PlayPickemGame(); });
  claims->Register(kStreakKind, RewardSource::Pickem, prizes);
}

Backend::IPromise<std::vector<Backend::Reward>> PickemClaims::Claim(bool owed) {
  return claims->Claim(owed ? kKind : kStreakKind, "pickem").Then([](const Json& answer) { return BoardIn(answer); });
}

// With three games owed and one claim waiting, two are left to play. The floor keeps the result
// from going negative when more claims wait than games are owed.
int PickemClaims::Unplayed() const { return std::max(0, minigames->PickemGames() - claims->WaitingOf(kKind)); }

}  // namespace Orvane::Solitaire
