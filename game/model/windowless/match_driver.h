// Plays one level with no window. It runs the game's own model, controller and action queue, and stands in for the
// views and buttons only. Nothing costs anything and no clock runs. When a call returns, every step that it queued has
// been run.
//
//   WindowlessGame game(seed);
//   MatchDriver driver(game, {.layout = layout});
//   driver.Touch(*driver.Match().ValidNodes().front());
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "game/model/control/undo_history.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"
#include "game/model/windowless/blank_card_view.h"

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class AbstractBasePowerDefinition;
class MatchActionQueue;
class MatchController;
struct MVCCardActionEvent;

struct LevelSetup {
  std::shared_ptr<LevelLayout> layout;
  std::shared_ptr<MatchModifierConfig> tablePileMods;
  std::shared_ptr<StockPileConfig> stockPileMods;
  DeckTypeEnum deckType = DeckTypeEnum::Shuffled;
};

class MatchDriver : public Object {
 public:
  // Deals the level, or throws DataError. The container must outlive the driver, and serves one match at a time.
  MatchDriver(Container& container, const LevelSetup& level);

  MatchModel& Match() const { return *match; }
  // Set once the match has ended.
  const std::optional<MatchEndEvent>& Result() const { return result; }

  // Plays, draws or shakes, as a tap on that card would.
  void Touch(CardModel& card);
  // Like the buttons, these give false when there is nothing to act on.
  bool Draw();
  bool Undo();
  bool UsePower(AbstractBasePowerDefinition& power, CardModel& card);
  void GiveUp();
  // Raises a booster's event, or any other that comes from outside the match.
  void Raise(Backend::IGameEvent&& event);

 private:
  ICardView& ViewOf(CardModel& card);
  void OnCardAction(const MVCCardActionEvent& event);
  void Act(FunctionRef<void()> action);

  Handle<Backend::IEventService> events;
  Handle<Backend::IBlockade> blockade;
  std::shared_ptr<MatchModel> match;
  std::shared_ptr<MatchActionQueue> queue;
  std::shared_ptr<MatchController> controller;
  std::unordered_map<const CardModel*, BlankCardView> views;
  UndoHistory history;
  std::optional<MatchEndEvent> result;
};

}  // namespace Orvane::Solitaire
