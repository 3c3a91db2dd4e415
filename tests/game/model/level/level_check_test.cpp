/*
 * Runs CheckLevel on small levels and compares the problem text of the DataError it throws. One
 * level is parsed from JSON and must pass; a table of broken levels must each be refused with the
 * expected message. FaultOf turns the outcome into a string, so an empty string means that the
 * level passed. Edited and MakeLevel supply the broken levels, the first by spoiling one detail of
 * a two-card level.
 */
#include "game/model/level/level_check.h"

#include "engine/core/types/serialization.h"
#include "game/model/level/mod_randomizer_config.h"
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

// Catches DataError alone, so an exception of another type escapes and fails the test instead of
// passing for a reported fault.
std::string FaultOf(const LevelSetup& level) {
  ModRandomizerConfig randomizer;
  // One case below depends on this filter: with Wild fixed on card 1, card 0 is the one place left
  // for a random Bomb, and the filter rules it out.
  randomizer.modFilters = {{"Bomb", ModRandomizerFilter::CannotBeFirst}};
  try {
    CheckLevel(*level.layout, level.tablePileMods.get(), level.stockPileMods.get(), &randomizer);
    return {};
  } catch (const DataError& error) {
    return error.Problem();
  }
}

// A level of two cards, after a change.
LevelSetup Edited(FunctionRef<void(std::vector<CardRecord>&, std::vector<MatchModifierEntry>&)> change) {
  // Neither card covers the other, and entry N belongs to card N, so a change can pick a card and
  // its entry by the same index. The const guards only the pointers, which is why the assets
  // behind them can still be edited.
  const LevelSetup level = MakeLevel({Mod("Bomb"), Mod("Wild")}, {0});
  change(level.layout->cards, level.tablePileMods->entries);
  return level;
}

TEST(LevelCheck, ALevelReadFromDataPasses) {
  const LevelSetup level = MakeLevel({}, {});
  // Card 0 lies on card 1, and the link is written at both ends, since a parent that does not list
  // the card as its child is a fault.
  PopulateFromText(*level.layout, R"({"cards": [{"externalIdentity": 0, "childrenIdentities": [1]},
      {"externalIdentity": 1, "parentIdentities": [0]}, {"externalIdentity": 2}, {"externalIdentity": 3}]})");
  // The lock and the key share identity 1 and occupy cards 0 and 2. The random Bomb can therefore
  // go to card 1 or 3.
  PopulateFromText(*level.tablePileMods, R"({"timedLevel": true, "secondsOnTimer": 60, "entries": [
      {"cardIdentity": 0, "modifiers": [{"modifierAttributeKey": "Keyed Lock", "identity": 1}]},
      {"cardIdentity": 2, "modifiers": [{"modifierAttributeKey": "Key", "identity": 1}]},
      {"randomizeIdentity": true, "modifiers": [{"modifierAttributeKey": "Bomb", "playsToClear": 5}]}]})");
  // Stock cards count from 0, so card 4 is the last of the five. Cards without modifiers need no
  // entry.
  PopulateFromText(*level.stockPileMods, R"({"stockPileStartCount": 5, "entries": [
      {"cardIdentity": 4, "modifiers": [{"modifierAttributeKey": "Extra Time", "extraTime": "TEN"}]}]})");
  EXPECT_EQ(FaultOf(level), "");
  EXPECT_EQ(level.stockPileMods->entries.at(0).modifiers.at(0).extraTime, ExtraTimeIncrements::TEN);
}

TEST(LevelCheck, FaultsAreReportedWithTheirCard) {
  const PlacementModifier hearts{.modifierAttributeKey = "Suit", .suit = CardSuit::Hearts};
  // Each level is paired with the start of its message. In the case with a key, a plain card and a
  // lock, the key lies under the lock only by way of card 1, so the check has to follow covers
  // through other cards. Five Threes exceed the four in a deck, and the fifth, card 4, gets the
  // blame.
  const std::pair<LevelSetup, const char*> cases[] = {
      {Edited([](auto& cards, auto&) { cards[0].childrenIdentities = {7}; }), "card 0 lies on card 7, which the"},
      {Edited([](auto& cards, auto&) { cards[0].parentIdentities = {1}; }), "card 0 lies under card 1, which does"},
      {Edited([](auto& cards, auto&) { cards[1].externalIdentity = 0; }), "card 0 is listed twice"},
      {Edited([](auto& cards, auto&) { cards[1].externalIdentity = 100; }), "card 100 is out of range"},
      {Edited([](auto&, auto& entries) { entries[1].cardIdentity = 2; }), "table card 2: the layout has no"},
      {Edited([](auto&, auto& entries) { entries[1].cardIdentity = 0; }), "table card 0: it has more than one"},
      {Edited([](auto&, auto& entries) { entries[1].randomizeIdentity = true; }), "a random table card: the random"},
      {Edited([](auto&, auto& entries) { entries[0].randomizeIdentity = true; }), "no card is left for a random"},
      {MakeLevel({0}, {0}, {{0, 0}}), "card 0 lies on itself"},
      {MakeLevel({0, Mod("bomb")}, {0}), "table card 1: there is no modifier \"bomb\""},
      {MakeLevel({Mod("Spinner", 0)}, {0}), "table card 0: playsToClear"},
      {MakeLevel({Mod("Frost", 4)}, {0}), "table card 0: locks and frost"},
      {MakeLevel({Mod("Cluster Bomb")}, {0}), "table card 0: a cluster bomb needs"},
      {MakeLevel({0}, {PowerCard(0)}), "stock card 0: a power card needs"},
      {MakeLevel({{5, {Mod("Wild")}}}, {0}), "table card 0: this kind of card has no rank"},
      {MakeLevel({{0, {Mod("Bomb"), Mod("Keyless Lock")}}}, {0}), "table card 0: list the keyless lock before"},
      {MakeLevel({Paired("Key", 1), Paired("Keyed Lock", 2)}, {0}), "table card 1: each lock needs a key"},
      {MakeLevel({Mod("Key"), 0, Mod("Keyed Lock")}, {0}, {{0, 1}, {1, 2}}), "table card 2: a lock and its key"},
      {MakeLevel({Mod("Extra Cards"), Mod("Extra Cards")}, {0}, {{1, 0}}), "table card 1: a bonus card must not"},
      {MakeLevel({0}, {0, Mod("Extra Time")}), "stock card 1: extra time needs"},
      {MakeLevel({0}, {Mod("Extra Cards")}), "stock card 0: the first card drawn"},
      {MakeLevel({0}, {0, Mod("Frost")}), "stock card 1: counters, locks"},
      {MakeLevel({{7, {hearts}}}, {{7, {hearts}}}), "stock card 0: the deck does not have Seven of Hearts"},
      {MakeLevel({3, 3, 3, 3, 3}, {0}), "table card 4: the deck does not have any Three"},
  };
  // An empty result starts with none of these texts, so a fault that goes unnoticed fails here
  // too.
  for (const auto& [level, fault] : cases) EXPECT_THAT(FaultOf(level), testing::StartsWith(fault));
}

}  // namespace
}  // namespace Orvane::Solitaire
