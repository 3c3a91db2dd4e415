/*
 * Checks the rules of the classic games on deals whose important cards are put in place
 * beforehand. A test asks the model for plays and moves, then compares the answers, the log of
 * moved cards or the written-out position. The log has one entry per move event, so it also shows
 * the order of steps inside a single action. Later requests in a test build on the position that
 * the earlier ones left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/model/classic/games/clock_match_model.h"
#include "game/model/classic/match_conditions.h"
#include "tests/game/model/classic/classic_table.h"

namespace Orvane::Solitaire::Klondike {
namespace {

using enum CardPileType;
using testing::ElementsAre;

ClassicTable::Rules KlondikeRules(int drawCount, bool allowRestock = true) {
  return [=](Container& container) { InstallKlondikeRules(container, drawCount, allowRestock); };
}

ClassicTable::Rules SpiderRules(int suitCount) {
  return [=](Container& container) { InstallSpiderRules(container, suitCount); };
}

// Each case is a card and the one that it would lie on, if any.
void ExpectCondition(const IMatchCondition& condition, const std::vector<std::string>& cases, bool holds) {
  // Parse reads the first two characters, so "QH KS" gives QH, and the last two give KS. A lone
  // "KD" has no card below it and passes null.
  for (const std::string& pair : cases) {
    const Card card(Parse(pair));
    const Card below(Parse(pair.substr(pair.size() - 2)));
    EXPECT_EQ(condition.Evaluate(card, pair.size() > 2 ? &below : nullptr), holds) << pair;
  }
}

TEST(ClassicConditionsTest, JudgeACardOnAnother) {
  ExpectCondition(AdjacentRankMatchCondition(), {"KC AD", "AD KC", "5H 6H", "6H 5S"}, true);
  ExpectCondition(AdjacentRankMatchCondition(), {"QC AD", "5H 5S", "KC"}, false);
  ExpectCondition(AlternatingRankCompareMatchCondition(), {"QH KS", "KD"}, true);
  ExpectCondition(AlternatingRankCompareMatchCondition(), {"QC KS", "KH QS", "KH AS", "QD"}, false);
  ExpectCondition(AscendingRankMatchCondition(), {"AC 2H"}, true);
  ExpectCondition(AscendingRankMatchCondition(), {"KC AC", "2H AC", "KC"}, false);
  ExpectCondition(AscendingSameSuitMatchCondition(), {"5C 6C"}, true);
  ExpectCondition(AscendingSameSuitMatchCondition(), {"5C 6S", "6C 5C", "5C"}, false);
  ExpectCondition(SameSuitRankCompareMatchCondition(), {"AH", "2H AH"}, true);
  ExpectCondition(SameSuitRankCompareMatchCondition(), {"2H AS", "AH 2H", "2H"}, false);
}

TEST(KlondikeTest, DrawsFromTheTopDownAndRestocksInTheSameOrder) {
  // Cards 28 to 51 form the stock, with the last one dealt on top. The five names therefore come
  // off in reverse, 2C first, and 6C ends up on top of the discard pile.
  ClassicTable table(KlondikeRules(5), 1, {{47, "6C 5C 4C 3C 2C"}});
  EXPECT_FALSE(table->Play(table.Pile(Stock)));
  ASSERT_TRUE(table->Draw());
  EXPECT_THAT(table.moves, ElementsAre("2C 3C 4C 5C 6C > Discard0"));
  EXPECT_TRUE(table["6C"].IsPlayable() && table["2C"].IsShown() && !table["5C"].IsPlayable());
  const std::string afterFirstDraw = table.Position();

  while (table->Draw()) {
  }
  EXPECT_EQ(table.Pile(Discard).Count(), 24);
  EXPECT_FALSE(table->Play(table.Pile(Removed)));
  ASSERT_TRUE(table->Play(table.Pile(Stock)));
  ASSERT_TRUE(table->Draw());
  EXPECT_EQ(table.Position(), afterFirstDraw);
}

TEST(KlondikeTest, RestockCanBeSwitchedOff) {
  ClassicTable table(KlondikeRules(1, false), 1);
  while (table->Draw()) {
  }
  EXPECT_EQ(table.moves.size(), 24u);
  EXPECT_FALSE(table->Play(table.Pile(Stock)));
}

TEST(KlondikeTest, SendsHomeTurnsUpAndStartsAColumnOnlyWithAKing) {
  // Columns are dealt one by one: AH, then AS KS, then 2H 9C QH, with the last card of each face
  // up.
  ClassicTable table(KlondikeRules(3), 1, {{0, "AH  AS KS  2H 9C QH"}});
  EXPECT_FALSE(table->Play(table["AS"])) << "face down";
  ASSERT_TRUE(table->Play(table["AH"]));
  EXPECT_FALSE(table["AH"].IsPlayable());
  EXPECT_FALSE(table->Move(table["QH"], table.Pile(Table, 0)));
  ASSERT_TRUE(table->Move(table["QH"], table["KS"]));
  EXPECT_FALSE(table->Move(table["KS"], table.Pile(Removed, 1)));
  ASSERT_TRUE(table->Move(table["KS"], table.Pile(Table, 0)));
  ASSERT_TRUE(table->Play(table["AS"]));
  EXPECT_THAT(table.moves, ElementsAre("AH > Removed0", "QH > Table1", "KS QH > Table0", "AS > Removed1"));
}

TEST(YukonTest, MovesAFaceUpCardWithWhateverLiesOnIt) {
  ClassicTable table(InstallYukonRules, 1, {{0, "9S  8D 8H 2C KD 5S AS"}});
  EXPECT_FALSE(table->Move(table["8D"], table["9S"])) << "face down";
  ASSERT_TRUE(table->Move(table["8H"], table["9S"]));
  EXPECT_THAT(table.moves, ElementsAre("8H 2C KD 5S AS > Table0"));
  EXPECT_TRUE(table["8D"].IsShown());
}

// Column 0 ends in 9H 8S 7D, and column 1 in TS.
const std::vector<Rigged> kFreeCellRun = {{24, "KC"}, {32, "9H"}, {40, "8S"}, {48, "7D TS KH KD"}, {47, "KS"}};

// Cards are dealt across eight columns, so card n lands in column n % 8. Cards 24, 32, 40 and 48
// put KC 9H 8S 7D in column 0, card 49 puts TS on column 1, and card 47 is the top of column 7.
TEST(FreeCellTest, ShuttlesARunThroughTheCellsInOneAction) {
  ClassicTable table(InstallFreeCellRules, 1, kFreeCellRun);
  const std::string deal = table.Position();
  ASSERT_TRUE(table->Move(table["9H"], table["TS"]));
  EXPECT_THAT(table.moves,
              ElementsAre("7D > FreeCell1", "8S > FreeCell0", "9H > Table1", "8S > Table1", "7D > Table1"));
  ASSERT_TRUE(table->Revert());
  EXPECT_EQ(table.Position(), deal);
}

TEST(FreeCellTest, NeedsAFreePlaceForEachCardAboveTheLowest) {
  ClassicTable table(InstallFreeCellRules, 1, kFreeCellRun);
  EXPECT_FALSE(table->Move(table["8S"], table.Pile(FreeCell, 0))) << "not a top card";
  // Three Kings leave one free cell, but 9H needs two places for the 8S and 7D above it. Playing
  // 7D then takes the last cell.
  for (const char* king : {"KH", "KD", "KS"}) ASSERT_TRUE(table->Play(table[king]));
  EXPECT_FALSE(table->Move(table["9H"], table["TS"]));
  ASSERT_TRUE(table->Play(table["7D"]));
  EXPECT_FALSE(table->Play(table["8S"])) << "the cells are full";
}

TEST(FreeCellTest, ParksOnEmptyColumnsButNotOnTheDestinationAndWinsWithTheLastCard) {
  // Dealt from the Kings down, so that every card can go home in turn.
  std::string order;
  for (const char rank : kRankLetters | std::views::reverse) {
    for (const char suit : kSuitLetters) order += std::string{rank, suit, ' '};
  }
  ClassicTable table(InstallFreeCellRules, 1, {{0, order}});
  const auto sendHome = [&](int first, int last) {
    for (int index = last; index >= first; --index) ASSERT_TRUE(table->Play(table->Cards()[index]));
  };
  // Aces to Tens go home. The Jacks now lie on the Kings in columns 0 to 3, and the Queens stand
  // alone in columns 4 to 7.
  sendHome(12, 51);
  for (const char* name : {"JC", "JD", "JH", "JS"})
    ASSERT_TRUE(table->Move(table[name], table.Pile(FreeCell, kSuitLetters.find(name[1]))));
  // The Jacks fill the cells, and QH leaves column 6 empty. Moving KC with QH on it needs a spare
  // place besides the destination, and there is none until QC clears column 4.
  ASSERT_TRUE(table->Move(table["QH"], table["KC"]));
  EXPECT_FALSE(table->Move(table["KC"], table.Pile(Table, 6)));
  ASSERT_TRUE(table->Move(table["QC"], table["KD"]));
  ASSERT_TRUE(table->Move(table["KC"], table.Pile(Table, 6)));

  sendHome(1, 11);
  EXPECT_FALSE(table->MatchWon());
  sendHome(0, 0);
  EXPECT_TRUE(table->MatchWon());
}

TEST(SpiderTest, FoldsTheSuits) {
  for (const int suitCount : {1, 2, 4}) {
    const ClassicTable table(SpiderRules(suitCount), 1);
    EXPECT_EQ(std::ranges::count(table->Cards(), CardSuit::Clubs, &Card::Suit), 104 / suitCount);
  }
}

TEST(SpiderTest, BuildsOnAnySuitButMovesOnlyOneSuitTogether) {
  // The first columns hold 6, 6, 6, 6 and 5 cards, so these five cards are the tops of columns 0
  // to 4.
  ClassicTable table(SpiderRules(4), 1, {{5, "8H"}, {11, "7S"}, {17, "6S"}, {23, "9C"}, {28, "8D"}});
  ASSERT_TRUE(table->Move(table["7S"], table["8H"]));
  ASSERT_TRUE(table->Move(table["6S"], table["7S"]));
  EXPECT_FALSE(table->Move(table["8H"], table["9C"]));
  ASSERT_TRUE(table->Move(table["7S"], table["8D"]));
  EXPECT_EQ(table.moves.back(), "7S 6S > Table4");
}

TEST(SpiderTest, ClearsAWholeRunWithinTheMoveAndDealsOntoNoEmptyColumn) {
  // KS tops column 0, 7S to QS fill column 1, and AS to 6S fill column 2. Each name in the loop is
  // thus on top when its turn comes. Column 1 ends empty, which is what blocks the draw, and AS is
  // left alone in column 2.
  ClassicTable table(SpiderRules(4), 1, {{5, "KS  7S 8S 9S TS JS QS  AS 2S 3S 4S 5S 6S"}});
  for (const char* name : {"QS", "JS", "TS", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"}) {
    ASSERT_TRUE(table->Move(table[name], *table.Pile(Table, 0).Top())) << name;
  }
  EXPECT_FALSE(table->Draw());
  const std::string before = table.Position();
  ASSERT_TRUE(table->Move(table["AS"], table["2S"]));
  EXPECT_EQ(table.moves.back(), "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS > Discard0");
  EXPECT_TRUE(table.Pile(Table, 0).Top()->IsShown() && !table["AS"].IsPlayable());
  EXPECT_FALSE(table->MatchWon());
  ASSERT_TRUE(table->Revert());
  EXPECT_EQ(table.Position(), before);
}

// Moves a whole run onto another, or else off what it covers; failing that, fills the empty columns and draws.
bool MakeSpiderMove(const ClassicTable& table) {
  const std::span<CardPile> columns = table->Piles(Table);
  std::vector<Card*> runs;
  for (const CardPile& column : columns) {
    if (column.Empty()) continue;
    // Finds the first face-up card from which the ranks run unbroken to the top. The dereference
    // relies on the top card being face up and counting as a run by itself.
    runs.push_back(*std::ranges::find_if(column.Cards(), [&](const Card* card) {
      return card->IsShown() && AscendingRankMatchCondition().HoldsAlong(column.From(*card));
    }));
  }
  for (Card* run : runs) {
    for (const CardPile& column : columns) {
      if (!column.Empty() && table->Move(*run, *column.Top())) return true;
    }
  }
  for (Card* run : runs) {
    for (CardPile& gap : columns) {
      // A run at the bottom of its column would only trade one empty column for another, and the
      // caller's loop could go on for ever.
      if (run->Pile().IndexOf(*run) > 0 && table->Move(*run, gap)) return true;
    }
  }
  for (CardPile& gap : columns) {
    // The draw is refused while a column is empty, so single cards from the longest column fill
    // the gaps. Taking the only card of a column would just move the gap.
    const CardPile& longest = *std::ranges::max_element(columns, {}, &CardPile::Count);
    if (longest.Count() > 1) table->Move(*longest.Top(), gap);
  }
  return table->Draw();
}

TEST(SpiderTest, IsWonWithTheEighthRun) {
  int wins = 0;
  // This simple player can get stuck, so it tries up to 100 seeds and stops at the first win.
  // Eight runs of 13 make the 104 cards that a won game has discarded.
  for (int seed = 0; seed < 100 && wins == 0; ++seed) {
    const ClassicTable table(SpiderRules(1), seed);
    while (MakeSpiderMove(table)) ASSERT_EQ(table->MatchWon(), table.Pile(Discard).Count() == 104);
    wins += table->MatchWon();
  }
  EXPECT_EQ(wins, 1);
}

TEST(PyramidTest, RemovesKingsAndThirteensAndFreesWhatTheyCovered) {
  // Counting from 0, row r starts at card r(r+1)/2, so the bottom row is 21 to 27, and KD at 15
  // lies under KS at 21 and AH at 22. Card 28 lies open beside the pyramid, and card 51 tops the
  // stock. QC and AH make 12 + 1 = 13.
  ClassicTable table(InstallPyramidRules, 1, {{15, "KD"}, {21, "KS AH 6C 6D"}, {28, "QC"}, {51, "7C"}});
  EXPECT_FALSE(table->Move(table["6C"], table["6D"]));
  EXPECT_FALSE(table->Move(table["6C"], table["7C"])) << "the top of the stock is face down";
  ASSERT_TRUE(table->Play(table["KS"]));
  EXPECT_FALSE(table->Play(table["KD"])) << "still half covered";
  ASSERT_TRUE(table->Move(table["QC"], table["AH"]));
  ASSERT_TRUE(table->Play(table["KD"]));
  ASSERT_TRUE(table->Draw());
  EXPECT_TRUE(table->Move(table["6C"], table["7C"]));
}

TEST(PyramidTest, IsWonWithTheApexWhateverIsLeftInTheStock) {
  ClassicTable table(
      InstallPyramidRules, 1,
      {{0, "KC  AC QC  KD AD QD  AH QH AS QS  KH 2C JC 2D JD  2H JH 2S JS 3C TC  KS 3D TD 3H TH 3S TS"}});
  for (int place = 27; place >= 0; --place) {
    EXPECT_FALSE(table->MatchWon());
    Card& card = table->Cards()[place];
    // A King goes alone. For a pair the inner decrement skips the partner: TS at 27 goes with 3S
    // at 26, and the loop continues at 25.
    ASSERT_TRUE(table->Play(card) || table->Move(card, table->Cards()[--place])) << place;
  }
  EXPECT_TRUE(table->MatchWon());
}

TEST(GolfTest, PlaysTopCardsRoundTheCornerUntilTheTableIsClear) {
  std::vector<Rigged> staircase;
  for (int index = 0; index <= 35; ++index) {
    // Clubs are cards 0 to 12, Diamonds 13 to 25, and AH to TH 26 to 35. Cards 0 to 34 fill seven
    // columns of five, and TH starts the discard pile. Played backwards, each card is one rank
    // below the last, with KD following AH.
    staircase.push_back({index, {kRankLetters[index % kRankCount], kSuitLetters[index / kRankCount]}});
  }
  ClassicTable table(InstallGolfRules, 1, staircase);
  EXPECT_FALSE(table->Play(table["9C"])) << "fits, but is covered";
  EXPECT_FALSE(table->Play(table["5C"])) << "on top, but does not fit";
  for (int index = 34; index >= 0; --index) {
    EXPECT_FALSE(table->MatchWon());
    ASSERT_TRUE(table->Play(table->Cards()[index])) << index;
  }
  EXPECT_TRUE(table->MatchWon());
}

void PlayClockOut(const ClassicTable& table) {
  // Play changes the table during the search, which stops at the first card accepted and starts
  // over. The loop ends when a full pass finds none.
  while (std::ranges::any_of(table->Cards(), [&](Card& card) { return table->Play(card); })) {
  }
}

TEST(ClockTest, IsLostWithTheFourthKingUntilThatIsUndone) {
  ClassicTable table(InstallClockRules, 1, {{48, "KC KD KH KS"}});
  // The first play only turns KS up and raises no move event. The second puts it under its own
  // pile, since Kings belong to pile 12.
  ASSERT_TRUE(table->Play(table["KS"]));
  EXPECT_TRUE(table["KS"].IsShown() && table.moves.empty());
  ASSERT_TRUE(table->Play(table["KS"]));
  EXPECT_EQ(ClassicTable::Names(table.Pile(Table, 12).Cards()), "KS KC KD KH");

  PlayClockOut(table);
  const auto clock = table.model.As<ClockMatchModel>();
  EXPECT_TRUE(clock->MatchLost() && !clock->MatchWon());
  ASSERT_TRUE(table->Revert());
  EXPECT_FALSE(clock->MatchLost());
  EXPECT_EQ(table.Pile(Table, 12).Top(), &table["KC"]);
}

TEST(ClockTest, IsWonWhenEveryOtherRankIsHome) {
  // Each pile holds the next rank, so the play goes four times round the dial.
  std::string order;
  // Pile 0 holds Twos, pile 11 Kings and pile 12, where play starts, Aces. Each lap of 13 cards
  // ends with a King. Four laps make 52 cards, but the last King wins without moving, hence 51
  // moves.
  for (int pile = 0; pile < kRankCount; ++pile) {
    for (const char suit : kSuitLetters) order += std::string{kRankLetters[(pile + 1) % kRankCount], suit, ' '};
  }
  const ClassicTable table(InstallClockRules, 1, {{0, order}});
  PlayClockOut(table);
  EXPECT_TRUE(table->MatchWon());
  EXPECT_EQ(table.moves.size(), 51u);
}

}  // namespace
}  // namespace Orvane::Solitaire::Klondike
