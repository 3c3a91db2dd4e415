/*
 * Plays one match with the bot and reports how it ended. Before the bot goes on, a callback works
 * out which cards the moving track has brought into play and then charges the time of one move.
 * The track keeps no state of its own: its position is derived anew from the cards still on the
 * table.
 */
#include "tools/level_bot/level_player.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "game/model/level/modifier_configs.h"
#include "game/model/windowless/bot.h"

namespace Orvane::LevelBot {
namespace {

using namespace Solitaire;
using ContentBuild::kTableArea;
using ContentBuild::LevelDesign;

// The level's seconds, and those of each extra-time card.
class Countdown : public Object {
 public:
  // Without a TimedLevelEvent there is no value in left, and the level has no time limit.
  explicit Countdown(Backend::IEventService& events) {
    events.AddListener<TimedLevelEvent>(
        this, [this](const TimedLevelEvent& more) { left = left.value_or(0.f) + static_cast<float>(more.seconds); });
  }

  // False when there was no time for it.
  bool SpendMove() { return !left || (*left -= kSecondsPerMove) > 0; }
  int SecondsLeft() const { return static_cast<int>(left.value_or(0.f)); }

 private:
  std::optional<float> left;
};

// Only the first phase with a card left is in play.
void FollowPhases(const LevelDesign& level, const CardList& table) {
  // Needs a card on the table, which MoveTrack checks. Identities must rise from phase to phase,
  // with each phase's highest at its back: for phases {0, 1, 2} and {3, 4}, a lowest remaining
  // card 1 activates cards up to 2, and a lowest card 3 opens the second phase.
  const int first = std::ranges::min(table, {}, &CardModel::externalIdentity)->externalIdentity;
  const auto& phase = *std::ranges::find_if(level.phases, [&](const auto& cards) { return cards.back() >= first; });
  for (CardModel* card : table) card->SetActive(card->externalIdentity <= phase.back());
}

// The table goes left until one of its cards reaches the side.
void FollowScrolling(const LevelDesign& level, const CardList& table) {
  const auto boundsOf = [&](const CardModel* card) { return level.cards.at(card->externalIdentity).pose.Bounds(); };
  float travelled = level.scrollLength;
  // The leftmost remaining card limits the travel, and scrollLength caps it. If the area starts at
  // 0 and the cards left start at 3 and 9, the table has travelled 3, and a card is active once
  // its right edge less 3 fits in the area.
  for (const CardModel* card : table) travelled = std::min(travelled, boundsOf(card).min.x - kTableArea.min.x);
  for (CardModel* card : table) card->SetActive(boundsOf(card).max.x - travelled <= kTableArea.max.x);
}

void MoveTrack(const LevelDesign& level, MatchDriver& driver) {
  const CardList table = driver.Match().TablePile();
  if (!level.OnTrack() || table.empty()) return;
  (level.phases.empty() ? FollowScrolling : FollowPhases)(level, table);
  // Raised after the cards are switched, so that listeners find the new state.
  driver.Raise(MovingTrackEndMovingEvent());
}

}  // namespace

Outcome Play(Container& game, const LevelDesign& level) {
  // Listens before the driver exists, so as not to miss time granted while the match is set up.
  Countdown countdown(*game.Resolve<Backend::IEventService>());
  MatchDriver driver(game, level.setup);
  const bool won = Bot::PlayToEnd(driver, [&] {
    MoveTrack(level, driver);
    return countdown.SpendMove();
  });
  return {won, driver.Result()->maxStreak, driver.Result()->stockpileCount, countdown.SecondsLeft()};
}

}  // namespace Orvane::LevelBot
