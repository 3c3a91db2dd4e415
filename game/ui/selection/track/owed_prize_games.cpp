#include "game/ui/selection/track/owed_prize_games.h"

#include <utility>

#include "backend/services/placements/popup_turn.h"
#include "engine/core/container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/model/blockade_type.h"
#include "game/shell/config/game_features.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/ui/prize_cards/prize_cards_claims.h"
#include "game/ui/selection/track/level_track_popup_prizes.h"
#include "game/ui/wheel/lucky_wheel_claims.h"

namespace Orvane::Solitaire {
namespace {

// The template loads in far less; one that never comes is awarded anyway, which settles at once.
constexpr int kFramesToWait = 600;

}  // namespace

ORVANE_TYPE(OwedPrizeGames);
void OwedPrizeGames::Describe(Type<OwedPrizeGames>& type) {
  type.Base<OVBehaviour>()
      .Inject(&OwedPrizeGames::diContainer)
      .Inject(&OwedPrizeGames::minigames)
      .Inject(&OwedPrizeGames::features)
      .Inject(&OwedPrizeGames::wheelClaims)
      .Inject(&OwedPrizeGames::prizeCardsClaims)
      .Inject(&OwedPrizeGames::blockade)
      .Field("deal", &OwedPrizeGames::deal)
      .Field("prizeCards", &OwedPrizeGames::prizeCards)
      .Field("luckyWheel", &OwedPrizeGames::luckyWheel);
}

void OwedPrizeGames::HandleStarted() {
  const std::shared_ptr<LevelTrackPopupPrize> prizes[] = {deal, prizeCards, luckyWheel};
  for (const auto& prize : prizes) {
    if (prize) diContainer->Inject(*prize);
  }
  // A deal whose lost answer comes while the lobby is up is offered then.
  minigames->Subscribe({this, [this] { Offer(); }});
  minigames->WhenConnected({this, [this] { Offer(); }});
  features->Subscribe({this, [this] { Offer(); }});
}

void OwedPrizeGames::HandleDestroyed() {
  Release();
  OVBehaviour::HandleDestroyed();
}

void OwedPrizeGames::Offer() {
  if (offering) return;
  const Handle<RectTransform> owner = Owner().GetComponent<RectTransform>();
  if (!owner) return;
  const std::shared_ptr<LevelTrackPopupPrize> prize = Next();
  if (!prize) return Release();
  offering = true;
  // The lobby's popups that come of their own accord wait until the game has closed.
  if (!token) token = blockade->Block(this, {BlockadeType::Placements, Backend::PopupTurnTarget::Game});
  prize->PreparePrize(*owner);
  StartRoutine(AwardWhenListening(prize));
}

std::shared_ptr<LevelTrackPopupPrize> OwedPrizeGames::Next() {
  const std::vector<PrizeCardsDeal>& deals = minigames->PrizeCards();
  if (deal && !deals.empty() && deals.front().hands != dealOffered) {
    dealOffered = deals.front().hands;
    return deal;
  }
  // Switched off, the wheel would close as soon as it came: it waits, owed, for the switch.
  if (luckyWheel && !wheelOffered && features->enableLuckyWheel && wheelClaims->Unplayed() > 0) {
    wheelOffered = true;
    return luckyWheel;
  }
  if (prizeCards && !prizeCardsOffered && prizeCardsClaims->Unplayed() > 0) {
    prizeCardsOffered = true;
    return prizeCards;
  }
  return nullptr;
}

// The game listens from its first frame, which comes after the one that made it.
Routine OwedPrizeGames::AwardWhenListening(std::shared_ptr<LevelTrackPopupPrize> prize) {
  for (int frame = 0; frame < kFramesToWait && Owner().ChildCount() == 0; ++frame) co_yield NextFrame{};
  co_yield NextFrame{};
  prize->AwardPrize().Then(this, [this] {
    offering = false;
    // Each game is made afresh, so that no earlier one answers the next one's show event.
    Owner().DestroyChildren();
    Offer();
  });
}

void OwedPrizeGames::Release() {
  // Releasing the token lets the next placement run at once, so forget it first.
  const Backend::BlockadeToken held = std::exchange(token, {});
  held.Unblock();
}

}  // namespace Orvane::Solitaire
