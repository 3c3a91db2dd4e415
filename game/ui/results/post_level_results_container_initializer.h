// Works out what a won level is worth. It hands the stars to the score service at once, and writes the coins into the
// results container as lines and a total, to be paid when that is shown. A multiplier item is used up at the win. The
// coins are kept as unpaid winnings in the same write as the stars and the item, ahead of the popup's record of the
// completion, so it has to hear of the match's end first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/model/powers/inventory_item_type.h"

namespace Orvane {
class Container;
class Sprite;
}  // namespace Orvane

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;
class IScoreService;
class IUIConfig;
class LevelRewardConfig;
class PostLevelResultsContainer;
class PostLevelResultsItemContainer;
class UnpaidWinnings;
struct LevelWin;
struct MatchEndEvent;

class PostLevelResultsContainerInitializer : public Backend::OVBehaviour {
 public:
  struct Multiplier {
    static void Describe(Type<Multiplier>& type);

    InventoryItemType inventoryItemType = InventoryItemType::NONE;
    int scalar = 1;
  };

  struct Icons {
    static void Describe(Type<Icons>& type);

    std::shared_ptr<Sprite> completion, streaks, stockpile, time, multiplier;
  };

  static void Describe(Type<PostLevelResultsContainerInitializer>& type);

 protected:
  void HandleCreated() override;
  void HandleApplicationQuit() override;

 private:
  void Initialize(const MatchEndEvent& event);
  // Gives the total.
  int Decide(const MatchEndEvent& event);
  // Gives their sum.
  int AddLines(const LevelWin& win);
  void AddLine(std::string label, const std::shared_ptr<Sprite>& icon, int amount);
  PostLevelResultsItemContainer& AddItem(const PostLevelResultsItemContainer& source, std::string label);

  // Null when the player holds none.
  const Multiplier* HeldMultiplier() const;
  int DefaultGetLevelRewardMultiplier();
  int GetLevelRewardMultiplierValue() const;

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<IUIConfig> uiConfig;
  Handle<IScoreService> scoreService;
  Handle<Backend::Aspects> aspects;
  Handle<UnpaidWinnings> unpaidWinnings;
  Handle<Container> container;

  Handle<PostLevelResultsContainer> resultsContainer;
  Handle<PostLevelResultsItemContainer> itemTemplate;
  Handle<PostLevelResultsItemContainer> totalTemplate;
  Icons icons;
  std::shared_ptr<LevelRewardConfig> rewards;
  // {0} is the factor, and {1} how many such items the player had.
  std::string multiplierFormat;
  // The first that the player holds is used.
  std::vector<Multiplier> multipliers;

  // From the level's start: the win changes both.
  bool isRepeatLevel = false;
  int entryFee = 0;
};

}  // namespace Orvane::Solitaire
