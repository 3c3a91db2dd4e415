// The coins that a won level pays, as they are listed in the post-level popup.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"

namespace Orvane {
class Image;
class Sprite;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class UnpaidWinnings;

// The parent of the lines. Switching its object on pays the unpaid winnings and announces the total, every time, so the
// popup must do that only once.
class PostLevelResultsContainer : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PostLevelResultsContainer>& type);

  // For a game that is closed between the win and its results. Showing them afterwards pays nothing more.
  void PayIfUnshown();

  int totalReward = 0;

 protected:
  void HandleEnabled() override { Pay(); }

 private:
  void Pay();

  Handle<UnpaidWinnings> unpaidWinnings;
  bool paid = false;
};

// One line. Once its object is on, it waits for the lines above it, rolls up from 0 to its amount and then, if it has
// been given a higher one to count to, pauses and counts on.
class PostLevelResultsItemContainer : public Component {
 public:
  static void Describe(Type<PostLevelResultsItemContainer>& type);

  void SetLabelText(std::string text);
  void SetIconSprite(std::shared_ptr<Sprite> sprite);
  void SetReward(int amount) { CountUp(amount, amount); }
  void CountUp(int start, int end);

 protected:
  void HandleEnabled() override { StartRoutine(Present()); }

 private:
  Routine Present();
  Routine Count(int from, int to, float seconds);
  void ShowAmount(int amount);

  Handle<Text> label;
  Handle<Text> reward;
  Handle<Image> icon;
  // Seconds, of which the first are for each line above.
  float revealInterval = 0;
  float rollUpTime = 0;
  float countUpDelay = 0;
  float countUpTime = 0;
  CallList<> onReveal;

  int startValue = 0;
  int endValue = 0;
};

}  // namespace Orvane::Solitaire
