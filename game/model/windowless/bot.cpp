#include "game/model/windowless/bot.h"

#include <tuple>

#include "game/model/modifiers/counters/turn_based_card_modifier.h"
#include "game/model/modifiers/kinds/frost_card_modifier.h"
#include "game/model/windowless/match_driver.h"

namespace Orvane::Solitaire::Bot {
namespace {

// Far more than any level takes, unless generators keep it going for ever or a tutorial refuses the touches.
constexpr int kMaxMoves = 10'000;

// Frost can wait, as any card breaks it. Then counters come first, the lowest first, then what covers most.
auto Appeal(const CardModel* card) {
  const auto* counter = card->GetModifier<TurnBasedCardModifier>();
  return std::tuple(!card->GetModifier<FrostCardModifier>(), counter != nullptr, counter ? -counter->PlaysToClear() : 0,
                    card->children.size());
}

}  // namespace

CardModel* ChooseMove(const MatchModel& match) {
  if (match.MatchComplete()) return nullptr;
  if (!match.ValidNodes().empty()) return *std::ranges::max_element(match.ValidNodes(), {}, Appeal);
  return match.StockPile().empty() ? match.ReservedCard() : match.StockPile().front();
}

bool PlayToEnd(MatchDriver& driver) {
  return PlayToEnd(driver, [] { return true; });
}

bool PlayToEnd(MatchDriver& driver, FunctionRef<bool()> beforeMove) {
  for (int moves = 0; moves < kMaxMoves && !driver.Result() && beforeMove(); ++moves) {
    CardModel* card = ChooseMove(driver.Match());
    if (!card) break;
    driver.Touch(*card);
  }
  driver.GiveUp();
  return !driver.Result()->failed;
}

}  // namespace Orvane::Solitaire::Bot
