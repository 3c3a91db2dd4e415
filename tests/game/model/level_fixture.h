// A fixture that deals small levels, written card by card, and plays them through the windowless driver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/foundation/events/event_service.h"
#include "game/model/events/card_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/level/level_layout.h"
#include "game/model/level/modifier_configs.h"
#include "game/model/modifiers/counters/turn_based_card_modifier.h"
#include "game/model/powers/power_definitions.h"
#include "game/model/windowless/match_driver.h"
#include "game/model/windowless/windowless_game.h"

namespace Orvane::Solitaire {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// A card to deal: its rank from 1 to 13, or 0 to leave that to the deal, and whatever else is on it.
struct Dealt {
  Dealt(int rank, std::vector<PlacementModifier> mods = {}) : rank(rank), mods(std::move(mods)) {}
  Dealt(PlacementModifier only) : mods{std::move(only)} {}

  int rank = 0;
  std::vector<PlacementModifier> mods;
};

inline PlacementModifier Mod(std::string key, int plays = 1) {
  return {.modifierAttributeKey = std::move(key), .playsToClear = plays};
}

inline PlacementModifier Paired(std::string key, int identity) {
  return {.modifierAttributeKey = std::move(key), .identity = identity};
}

inline PlacementModifier PowerCard(int count) { return {.modifierAttributeKey = "Power", .count = count}; }

// The first of each pair lies under the second.
using Covers = std::vector<std::pair<int, int>>;

LevelSetup MakeLevel(const std::vector<Dealt>& table, const std::vector<Dealt>& stock, const Covers& covers = {});

template <class Definition = RemoveModifierPowerDefinition>
std::shared_ptr<Definition> MakePower(std::vector<TypeName<BaseCardModifier>> classes) {
  auto power = CreateAsset<Definition>();
  power->affectedMods = std::move(classes);
  return power;
}

std::vector<int> Identities(std::span<CardModel* const> cards);

class LevelTest : public testing::Test, public Object {
 protected:
  // The first card of the stock goes straight onto the discard pile.
  void Deal(const std::vector<Dealt>& table, const std::vector<Dealt>& stock, const Covers& covers = {});
  void Deal(const LevelSetup& level);

  MatchModel& Match() const { return driver->Match(); }
  CardModel& Card(int identity) const;
  void Touch(int identity) { driver->Touch(Card(identity)); }
  void Draw(int times = 1);

  std::vector<int> Valid() const { return Identities(Match().ValidNodes()); }
  static int RankOf(const CardModel* card) { return static_cast<int>(card->Attributes().rank); }
  int TopRank() const { return RankOf(Match().DiscardTop()); }
  int Counter(int identity) const { return Card(identity).GetModifier<TurnBasedCardModifier>()->PlaysToClear(); }
  bool Won() const { return driver->Result() && !driver->Result()->failed; }
  bool Lost() const { return driver->Result() && driver->Result()->failed; }

  // From now on, `heard` gets the class name of each such event, or the action of a card's step.
  template <class... Events>
  void Record() {
    (events.AddListener(this, typeid(Events), {this, &LevelTest::Note}), ...);
  }

  WindowlessGame game;
  Backend::IEventService& events = *game.Resolve<Backend::IEventService>();
  std::optional<MatchDriver> driver;
  std::vector<std::string> heard;

 private:
  void Note(const Backend::IGameEvent& event);
};

}  // namespace Orvane::Solitaire
