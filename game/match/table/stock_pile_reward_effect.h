// After a win, counts the cards left in the stock up into coins. It only shows the amount; the results pay it.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/match/cards/card_lookup_table.h"

namespace Orvane {
class Text;
}

namespace Orvane::Solitaire {

class IPlayerService;
class LevelRewardConfig;

class StockPileRewardEffect : public Backend::OVBehaviour {
 public:
  struct Effect {
    static void Describe(Type<Effect>& type);

    // The fewest cards that it is for.
    int threshold = 1;
    Handle<SceneObject> effectTemplate;
  };

  static void Describe(Type<StockPileRewardEffect>& type);

  // Does nothing when there is no effect for so few cards.
  void Play(const CardViews& cards);

 private:
  // Asked before the match, since the win itself makes the level a repeat.
  void Initialize(IPlayerService& playerService);
  Handle<SceneObject> ChooseEffect(int count) const;
  Routine CountUp(Handle<SceneObject> effect, CardViews cards);

  Handle<LevelRewardConfig> rewardConfig;
  Handle<Text> rewardText;
  float delayBefore = 0;
  // For all the cards to vanish, and again for the text to fade.
  float effectDuration = 0;
  // By rising threshold.
  std::vector<Effect> effects;
  CallList<> onCountUp;
  bool isRepeatLevel = false;
};

}  // namespace Orvane::Solitaire
