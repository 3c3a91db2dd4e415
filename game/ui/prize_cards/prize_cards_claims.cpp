#include "game/ui/prize_cards/prize_cards_claims.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kKind = "prize cards";

using Hands = std::vector<std::vector<Backend::Reward>>;

// "r": one hand a card, as GetPrizeCardsValues reads them.
Hands HandsIn(const Json& answer) {
  if (!answer.is_object() || !answer.contains("r")) return {};
  return FromJson<Hands>(answer.at("r"));
}

}  // namespace

ORVANE_TYPE(PrizeCardsClaims);
void PrizeCardsClaims::Describe(Type<PrizeCardsClaims>& type) {
  type.Inject(&PrizeCardsClaims::claims).Inject(&PrizeCardsClaims::minigames).Inject(&PrizeCardsClaims::Initialize);
}

// Nothing is given with the deal: the player's card chooses which hand. A game that a level owes is played once dealt.
void PrizeCardsClaims::Initialize() {
  claims->Register(
      kKind, RewardSource::Pickem, [](const Json&) { return std::vector<Backend::Reward>{}; },
      [this](const Json& answer) {
        minigames->DealPrizeCards(HandsIn(answer));
        minigames->PlayOwedGame(LevelPrizeGame::PrizeCards);
      });
}

Backend::IPromise<Hands> PrizeCardsClaims::Claim() {
  return claims->Claim(kKind, "minigame/prizeCards/values").Then([](const Json& answer) { return HandsIn(answer); });
}

int PrizeCardsClaims::Unplayed() const {
  return std::max(0, minigames->OwedGames(LevelPrizeGame::PrizeCards) - claims->WaitingOf(kKind));
}

}  // namespace Orvane::Solitaire
