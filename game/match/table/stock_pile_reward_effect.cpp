/*
 * Plays the count-up for the leftover cards. Play picks an effect template by the number of cards
 * and starts a routine, which places the effect and the text at the middle of the cards. The
 * routine then sends the cards off one by one while the total in the text grows. Whether the level
 * is a repeat is read once, at injection, and goes into each card's reward.
 */
#include "game/match/table/stock_pile_reward_effect.h"

#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/card_flights.h"
#include "game/shell/config/level_reward_config.h"
#include "game/shell/player/player_service.h"
#include "game/widgets/utility/lerp_util.h"

namespace Orvane::Solitaire {
namespace {

// The list must not be empty, since the sum is divided by its size. Play checks this before it
// starts the routine.
Vec3 GetCentroid(const CardViews& cards) {
  Vec3 sum{0};
  for (const auto& card : cards) sum += card->Owner().Position();
  return sum / static_cast<float>(cards.size());
}

}  // namespace

void StockPileRewardEffect::Effect::Describe(Type<Effect>& type) {
  type.Field("threshold", &Effect::threshold).Field("template", &Effect::effectTemplate);
}

ORVANE_TYPE(StockPileRewardEffect);
void StockPileRewardEffect::Describe(Type<StockPileRewardEffect>& type) {
  type.Base<OVBehaviour>()
      .Inject(&StockPileRewardEffect::rewardConfig)
      .Inject(&StockPileRewardEffect::Initialize)
      .Field("rewardText", &StockPileRewardEffect::rewardText)
      .Field("delayBefore", &StockPileRewardEffect::delayBefore)
      .Field("effectDuration", &StockPileRewardEffect::effectDuration)
      .Field("effects", &StockPileRewardEffect::effects)
      .Field("onCountUp", &StockPileRewardEffect::onCountUp);
}

void StockPileRewardEffect::Initialize(IPlayerService& playerService) { isRepeatLevel = playerService.IsRepeatLevel(); }

void StockPileRewardEffect::Play(const CardViews& cards) {
  const auto effect = ChooseEffect(static_cast<int>(cards.size()));
  if (effect && !cards.empty()) StartRoutine(CountUp(effect, cards));
}

// Relies on rising thresholds, because it stops at the first one that is too high. With thresholds
// 1, 5 and 10, a count of 7 passes 1 and 5, stops at 10 and gives the second template. A count
// below the first threshold gives null.
Handle<SceneObject> StockPileRewardEffect::ChooseEffect(int count) const {
  Handle<SceneObject> chosen;
  for (const Effect& effect : effects) {
    if (count < effect.threshold) break;
    chosen = effect.effectTemplate;
  }
  return chosen;
}

// Takes the cards by value: the routine outlives the call to Play and empties its list as it goes,
// which must not touch the caller's.
Routine StockPileRewardEffect::CountUp(Handle<SceneObject> effect, CardViews cards) {
  // Measured before the first card leaves, so that the effect and the text share one fixed spot.
  const Vec3 position = GetCentroid(cards);
  // Five cards in 2 seconds leave 0.4 seconds for each.
  const double stepTime = effectDuration / static_cast<double>(cards.size());
  co_yield WaitForSeconds{delayBefore};

  Instantiate(*effect, Placement::At(position));
  onCountUp();
  rewardText->Owner().SetPosition(position);
  rewardText->Owner().SetActive(true);
  int total = 0;
  // The cards go from the back of the list, while the reward index rises from 0. The last card in
  // the list therefore earns the reward at index 0.
  for (int index = 0; !cards.empty(); ++index, cards.pop_back()) {
    Fly(*eventService, *cards.back(), Flight::VanishAt(cards.back()->Owner(), false));
    total += rewardConfig->GetStockpileRewardAtIndex(index, isRepeatLevel);
    rewardText->SetText(Format("<sprite=0>{0:N0}", total));
    co_yield WaitForSeconds{stepTime};
  }
  StartRoutine(LerpUtil::Value(GetWorld().GetClock(), 1, 0, effectDuration, {rewardText.Get(), &Text::SetAlpha}));
}

}  // namespace Orvane::Solitaire
