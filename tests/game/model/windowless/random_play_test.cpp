// Plays random moves on random levels, one match after another on one event bus, and checks after each what must always
// hold. Under the sanitizers it is also the search for anything that outlives its match.
#include <set>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/model/windowless/bot.h"
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

// RandomLevel draws on the three lists separately, so a table card can carry up to one modifier
// from each. Stock cards draw on kRankless alone.
const std::vector<std::string> kCounters = {"Bomb",    "Cluster Bomb",   "CardEater",
                                            "Spinner", "Card Generator", "Frost Generator"};
const std::vector<std::string> kLayers = {"Frost", "Keyless Lock", "Highlight", "FTUEHighlight"};
const std::vector<std::string> kRankless = {"Wild", "Power", "Extra Cards", "Extra Time", "Key", "Keyed Lock"};

// Everything that an undo has to put back. It adds one to a frozen counter too, so those are left out.
std::string Describe(const MatchModel& match) {
  std::string text =
      fmt::format("streak {}/{}", match.Streak().CurrentStreak().Value(), match.Streak().MaxStreak().Value());
  // An undone card returns to the end of the table pile.
  const auto sorted = [](CardList cards) {
    // Sorts the parameter, which is a copy, so the match keeps its own order.
    std::ranges::sort(cards, {}, &CardModel::externalIdentity);
    return cards;
  };
  // The stock, discard and removed piles keep their order in the text, so an undo that returns a
  // card to the wrong place there shows up. The reserved card is not described.
  for (const CardList& pile : {sorted(match.TablePile()), match.StockPile(), match.DiscardPile(), match.RemovedPile(),
                               sorted(match.ValidNodes())}) {
    text += "\n";
    for (const CardModel* card : pile) {
      text += fmt::format(" [{} {} {:d}{:d}{:d}", card->externalIdentity, ToString(card->Attributes()), card->isSolved,
                          card->isShown, card->isPlayable);
      for (const auto* counter : card->GetModifiers<TurnBasedCardModifier>()) {
        if (!counter->IsFrozen()) text += fmt::format(" {}:{}", counter->Kind().name, counter->PlaysToClear());
      }
      // The total includes frozen counters, so one that is lost or doubled still shows although
      // its number is left out above.
      text += fmt::format(" mods:{}]", card->Modifiers().size());
    }
  }
  return text;
}

// Checks the rules that hold between any two actions. The set starts with the reserved card, so a
// card that is reserved and also lies in a pile fails like one that lies in two piles.
void ExpectSound(const MatchModel& match) {
  std::set<const CardModel*> seen{match.ReservedCard()};
  for (const CardList* pile : {&match.TablePile(), &match.StockPile(), &match.DiscardPile(), &match.RemovedPile()}) {
    for (const CardModel* card : *pile) EXPECT_TRUE(seen.insert(card).second) << "a card lies in two places";
  }
  for (const CardModel* card : match.TablePile()) {
    EXPECT_FALSE(card->isSolved);
    // A card without parents has to be shown, since all_of is true for an empty list.
    EXPECT_EQ(card->isShown, std::ranges::all_of(card->parents, &CardModel::isSolved));
  }
  // Just the front card of the stock may be playable. With an empty stock the loop body does not
  // run, so front() is not reached.
  for (const CardModel* card : match.StockPile()) EXPECT_EQ(card->isPlayable, card == match.StockPile().front());
  for (const CardModel* card : match.ValidNodes()) EXPECT_TRUE(card->isPlayable);
  for (const CardModel* card : match.RemovedPile()) EXPECT_FALSE(card->GetModifier<TurnBasedCardModifier>());
}

class RandomPlayTest : public LevelTest {
 protected:
  bool OneIn(int chances) { return dice.Next(chances) == 0; }
  // The list must not be empty, as there would be no index to roll. Callers check this first or
  // pass lists that have entries.
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[dice.Next(static_cast<int>(items.size()))];
  }

  PlacementModifier RandomMod(const std::string& key) {
    const int plays = key == "Bomb" ? dice.Range(3, 30) : dice.Range(1, 5);
    // The fields of a braced list are evaluated in order, so a seed gives the same modifier each
    // time. Moving a roll changes what every later roll of that seed yields.
    return {.modifierAttributeKey = key,
            .identity = dice.Next(2),
            .playsToClear = plays,
            .count = dice.Next(4),
            .color = static_cast<CardColor>(dice.Next(3)),
            .useVariant = OneIn(2),
            .integerArgs = {1, 3, 4, 20}};
  }

  // Also in ways that the content check would refuse: the rules must not fall over them.
  LevelSetup RandomLevel() {
    std::vector<Dealt> table(dice.Range(1, 30), 0);
    std::vector<Dealt> stock(dice.Range(1, 25), 0);
    Covers covers;
    for (int card = 0; card < std::ssize(table); ++card) {
      for (const auto* keys : {&kRankless, &kLayers, &kCounters}) {
        if (OneIn(7)) table[card].mods.push_back(RandomMod(Pick(*keys)));
      }
      // A card is paired just with up to four cards before it: card 6 with some of 2 to 5, card 1
      // with card 0 at most. As the second index is the lower one, the pairs cannot form a circle,
      // in which no card could ever be uncovered.
      for (int upper = std::max(card - 4, 0); upper < card; ++upper) {
        if (OneIn(4)) covers.emplace_back(card, upper);
      }
    }
    for (Dealt& card : stock) {
      if (OneIn(6)) card.mods.push_back(RandomMod(Pick(kRankless)));
    }
    LevelSetup level = MakeLevel(table, stock, covers);
    level.deckType = OneIn(2) ? DeckTypeEnum::Shuffled : DeckTypeEnum::MultiStreak;
    return level;
  }

  // Makes one move, mostly the bot's, and in about a third of the cases takes it back and compares
  // the match with what it was. With no move to make it raises a purchase of cards instead.
  void MoveAndPerhapsUndo() {
    CardModel* card = Bot::ChooseMove(Match());
    // The bot would keep to its own preferences; a random valid card reaches positions that it
    // avoids.
    if (OneIn(3) && !Match().ValidNodes().empty()) card = Pick(Match().ValidNodes());
    if (!card) return driver->Raise(PurchaseCardsEvent());
    if (!OneIn(3)) return driver->Touch(*card);

    // Taken as text because the match changes in place, so a pointer or reference would show the
    // state after the move.
    const std::string before = Describe(Match());
    driver->Touch(*card);
    if (!driver->Undo()) return;
    ++undos;
    EXPECT_EQ(Describe(Match()), before);
  }

  // A power that says it is relevant must also name at least one card, or Pick has nothing to
  // choose from, and using it on that card must succeed.
  void UseRandomPower() {
    AbstractBasePowerDefinition& power = *Pick(powers);
    if (!power.IsRelevantForThisPlay(Match())) return;
    EXPECT_TRUE(driver->UsePower(power, *Pick(power.RelevantCards())));
  }

  // Of 24 equally likely rolls, 0 to 6 have an action each, 7 and 8 use a power, and the other 15
  // make an ordinary move, so that matches still get ahead between the rarer actions.
  void DoSomething() {
    switch (dice.Next(24)) {
      case 0:
        return driver->Raise(PurchaseWildEvent());
      case 1:
        return driver->Raise(PurchasePowerCardEvent(0, dice.Next(4)));
      case 2:
        return driver->Raise(ReserveCardEvent());
      case 3:
        if (Match().ReservedCard()) driver->Touch(*Match().ReservedCard());
        return;
      case 4:
        // Not limited to the valid cards, so the rules also meet touches that they have to turn
        // down.
        return driver->Touch(*Pick(Match().StartingTableNodes()));
      case 5:
        driver->Draw();
        return;
      // Undoes one step if it can, then goes on with an even chance after each success. These
      // undos are not compared and do not count in undos.
      case 6:
        while (driver->Undo() && OneIn(2)) continue;
        return;
      case 7:
      case 8:
        return UseRandomPower();
      default:
        return MoveAndPerhapsUndo();
    }
  }

  // Kept apart from the game's own Random, so the choice of actions uses up none of the game's
  // numbers.
  Random dice;
  // Counts the undos whose result was compared, over all seeds.
  int undos = 0;
  const std::vector<std::shared_ptr<AbstractBasePowerDefinition>> powers = {
      MakePower({{"BombCardModifier"}, {"ClusterBombCardModifier"}, {"CardEaterCardModifier"}}),
      MakePower({{"CardGeneratorCardModifier"}, {"SpinnerModifier"}, {"FrostGeneratorCardModifier"}}),
      MakePower({{"KeylessLockCardModifier"}, {"FrostCardModifier"}}),
      MakePower<RemoveKeyedLockPowerDefinition>({{"LockCardModifier"}})};
};

TEST_F(RandomPlayTest, NothingBreaksTheRules) {
  Record<MVCCardActionEvent, LevelCompletedEvent, LevelFailedEvent>();
  // Stops at the first seed that fails, and the trace names it.
  for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // Both generators are seeded before the deal, because RandomLevel already rolls the dice.
    dice.Seed(seed);
    game.Resolve<Random>()->Seed(seed);
    Deal(RandomLevel());
    for (int step = 0; step < 60 && !driver->Result() && !HasFailure(); ++step) {
      DoSomething();
      ExpectSound(Match());
      // The driver's result and the match's own flag must turn at the same step, and the match
      // counts as won exactly when the table is empty.
      EXPECT_EQ(driver->Result().has_value(), Match().MatchComplete());
      EXPECT_EQ(Won(), Match().TablePile().empty());
    }
    // The other matches are left as they stand.
    if (OneIn(2)) Bot::PlayToEnd(*driver);
  }

  // Or the run would have proved little.
  EXPECT_GT(undos, 200);
  // The events of all the matches are taken together, and others may occur besides these. A kind
  // that is missing means that the random levels no longer reach that rule.
  EXPECT_THAT(std::set(heard.begin(), heard.end()),
              testing::IsSupersetOf({"LevelCompletedEvent", "LevelFailedEvent", "RemoveFromBoard", "Reserve", "Shake",
                                     "OpenKeylessLock", "OpenKeyedLock", "ExtraCards", "ExtraTime", "EatCard",
                                     "Destroy", "EatAllCards", "GenerateCard", "DestroyGroup", "SpawnChildrenMods"}));
}

using BotTest = LevelTest;

// In the first deal the bomb has one play left, so the bot has to take its 5 before the plain one
// and then draw to go on. In the second the 9 fits neither 4 nor 6, so the bot loses, but not
// before it has drawn the whole stock.
TEST_F(BotTest, DefusesFirstDrawsWhenItMustAndGivesUpWhenStuck) {
  Deal({5, {5, {Mod("Bomb", 1)}}}, {4, 6});
  EXPECT_TRUE(Bot::PlayToEnd(*driver));
  Deal({9}, {4, 6});
  EXPECT_FALSE(Bot::PlayToEnd(*driver));
  EXPECT_THAT(Match().StockPile(), IsEmpty());
}

}  // namespace
}  // namespace Orvane::Solitaire
