/*
 * Listens on the game's event service and keeps counts under readable names. An event that asks
 * for a game raises its count and, for games that share a reward source, notes it as the latest; a
 * later reward event from that source is booked under that name.
 */
#include "tools/playtest/endurance/prize_games.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "engine/core/container.h"
#include "game/features/retention_bonus/retention_bonus_service.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/cat_jar/cat_jar.h"
#include "game/ui/prize_cards/prize_cards_controller.h"
#include "game/ui/wheel/wheel_calls.h"

namespace Orvane::Playtest {

using namespace Solitaire;

// Calling AfterFrame() here subscribes at once if the game is already running, so that events of
// the first frame are counted too.
PrizeGames::PrizeGames(Playthrough& play) : Companion(play) { AfterFrame(); }

// Only the pointer to the name is kept, by the listener and in latest, so game has to be a string
// literal or live as long.
template <class Event>
void PrizeGames::Count(const char* game, const char** latest) {
  events->AddListener<Event>(this, [this, game, latest] {
    ++entries[fmt::format("{} asked for", game)];
    if (latest) *latest = game;
  });
}

void PrizeGames::AfterFrame() {
  // A restart brings a new event service.
  if (events || !play.IsRunning()) return;
  events = play.GetWorld().RootContainer().Resolve<Backend::IEventService>();
  Count<ShowDailyBonusWheelEvent>("daily wheel", &latestWheel);
  Count<ShowLuckyWheelEvent>("lucky wheel", &latestWheel);
  Count<InitializePickemGameEvent>("pick'em", &latestPickem);
  Count<ShowPrizeCardsEvent>("prize cards", &latestPickem);
  Count<ShowCatJarMinigameEvent>("cat jar", nullptr);
  Count<ShowRetentionBonusEvent>("returning bonus", nullptr);
  events->AddListener<Backend::RewardGivenEvent>(this, [this](const Backend::RewardGivenEvent& event) {
    // The pointer form of any_cast gives null for a source of another type instead of throwing, so
    // such rewards are passed over.
    const auto* source = std::any_cast<RewardSource>(&event.source);
    if (!source) return;
    const char* game = nullptr;
    switch (*source) {
      case RewardSource::BonusWheel:
        // After ShowLuckyWheelEvent, a BonusWheel reward raises "lucky wheel prizes of" its
        // reward's name by one, whatever the amount.
        game = latestWheel;
        break;
      case RewardSource::Pickem:
        game = latestPickem;
        break;
      case RewardSource::CatJar:
        game = "cat jar";
        break;
      case RewardSource::ReturningBonus:
        game = "returning bonus";
        break;
      default:
        return;
    }
    ++entries[fmt::format("{} prizes of {}", game, event.reward.name)];
  });
}

}  // namespace Orvane::Playtest
