#include "game/ui/prize_cards/prize_cards_claims.h"

#include <nlohmann/json.hpp>

#include "backend/services/placements/popup_turn.h"
#include "engine/core/container.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/model/blockade_type.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/prize_cards/prize_cards_controller.h"
#include "game/ui/selection/track/level_track_popup_prizes.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kKind = "prize cards";
// The template loads in far less; one that never comes is awarded anyway, which settles at once.
constexpr int kFramesToWait = 600;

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

// Nothing is given with the deal: the player's card chooses which hand.
void PrizeCardsClaims::Initialize() {
  claims->Register(
      kKind, RewardSource::Pickem, [](const Json&) { return std::vector<Backend::Reward>{}; },
      [this](const Json& answer) { minigames->DealPrizeCards(HandsIn(answer)); });
}

Backend::IPromise<Hands> PrizeCardsClaims::Claim() {
  return claims->Claim(kKind, "minigame/prizeCards/values").Then([](const Json& answer) { return HandsIn(answer); });
}

ORVANE_TYPE(OwedPrizeCards);
void OwedPrizeCards::Describe(Type<OwedPrizeCards>& type) {
  type.Base<OVBehaviour>()
      .Inject(&OwedPrizeCards::diContainer)
      .Inject(&OwedPrizeCards::minigames)
      .Inject(&OwedPrizeCards::blockade)
      .Field("prize", &OwedPrizeCards::prize);
}

void OwedPrizeCards::HandleStarted() {
  if (!prize) return;
  diContainer->Inject(*prize);
  // A deal whose lost answer comes while the lobby is up is offered then.
  minigames->Subscribe({this, [this] { Offer(); }});
  minigames->WhenConnected({this, [this] { Offer(); }});
}

void OwedPrizeCards::HandleDestroyed() {
  const Backend::BlockadeToken held = std::exchange(token, {});
  held.Unblock();
  OVBehaviour::HandleDestroyed();
}

void OwedPrizeCards::Offer() {
  if (offering || minigames->PrizeCards().empty()) return;
  const Handle<RectTransform> owner = Owner().GetComponent<RectTransform>();
  if (!owner) return;
  offering = true;
  // The lobby's popups that come of their own accord wait until the card is claimed.
  token = blockade->Block(this, {BlockadeType::Placements, Backend::PopupTurnTarget::Game});
  prize->PreparePrize(*owner);
  StartRoutine(AwardWhenListening());
}

// The game listens from its first frame, which comes after the one that made it.
Routine OwedPrizeCards::AwardWhenListening() {
  for (int frame = 0; frame < kFramesToWait && !Owner().GetComponentInChildren<PrizeCardsController>(); ++frame) {
    co_yield NextFrame{};
  }
  co_yield NextFrame{};
  prize->AwardPrize().Then(this, [this] {
    offering = false;
    const Backend::BlockadeToken held = std::exchange(token, {});
    held.Unblock();
  });
}

}  // namespace Orvane::Solitaire
