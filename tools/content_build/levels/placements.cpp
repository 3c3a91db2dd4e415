/*
 * Reads the words that level files use for modifiers, such as `frost 2+wild`, and for fixed cards,
 * such as `10H`, into lists of placements. Each placement is a map with the modifier's key and its
 * fields. ReadPlacements splits at '+', WordsOf at spaces, and ReadPlacement looks the first word
 * up in Kinds and spreads the numbers over the fields. Whatever does not fit throws a Refusal,
 * which ends the reading of the whole level.
 */
#include "tools/content_build/levels/placements.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/spelling.h"
#include "engine/core/text.h"
#include "game/model/modifiers/counters/bombs.h"
#include "game/model/modifiers/counters/card_eater_card_modifier.h"
#include "game/model/modifiers/counters/card_generator_card_modifier.h"
#include "game/model/modifiers/counters/frost_generator_card_modifier.h"
#include "game/model/modifiers/counters/spinner_modifier.h"
#include "game/model/modifiers/kinds/bonus_cards.h"
#include "game/model/modifiers/kinds/frost_card_modifier.h"
#include "game/model/modifiers/kinds/highlights.h"
#include "game/model/modifiers/kinds/key_and_lock.h"
#include "game/model/modifiers/kinds/power_card_modifier.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"
#include "game/model/modifiers/kinds/wild_card_modifier.h"
#include "game/model/modifiers/placement_modifier.h"
#include "tools/content_build/levels/reading.h"

namespace Orvane::ContentBuild {
namespace {

using namespace Solitaire;

// A row of the table below, filled by position: key, field, numbers, preset.
struct Kind {
  std::string_view key;
  // The field that the first number after the word goes to, if there is one. Further ones are the integerArgs.
  std::string field;
  // Members are initialised in order, so `field` is already set here. Most rows can thus leave the
  // number out; those with a preset must write it to get to the fourth place.
  std::size_t numbers = field.empty() ? 0 : 1;
  // A field that the word itself sets, and its value.
  std::pair<std::string, std::string> preset;
};

const std::map<std::string, Kind>& Kinds() {
  const std::string counter = "playsToClear";
  static const std::map<std::string, Kind> kinds{
      {"wild", {WildCardModifier::kKey}},
      {"red-wild", {WildCardModifier::kKey, "", 0, {"color", "Red"}}},
      {"black-wild", {WildCardModifier::kKey, "", 0, {"color", "Black"}}},
      {"power", {PowerCardModifier::kKey, "count"}},
      {"key", {KeyCardModifier::kKey, "identity"}},
      {"lock", {LockCardModifier::kKey, "identity"}},
      {"keyless-lock", {KeylessLockCardModifier::kKey, counter}},
      {"frost", {FrostCardModifier::kKey, counter}},
      {"bomb", {BombCardModifier::kKey, counter}},
      {"cluster-bomb", {ClusterBombCardModifier::kKey, counter, 5}},
      {"eater", {CardEaterCardModifier::kKey, counter}},
      {"random-eater", {CardEaterCardModifier::kKey, counter, 1, {"useVariant", "true"}}},
      {"spinner", {SpinnerModifier::kKey, counter}},
      {"generator", {CardGeneratorCardModifier::kKey, counter}},
      {"frost-generator", {FrostGeneratorCardModifier::kKey, counter}},
      {"frost-spreader", {FrostGeneratorCardModifier::kKey, counter, 1, {"useVariant", "true"}}},
      {"extra-cards", {ExtraCardsCardModifier::kKey}},
      {"extra-time", {ExtraTimeCardModifier::kKey, "extraTime"}},
      {"highlight", {HighlightCardModifier::kKey}},
      {"tutorial-highlight", {FTUEHighlightCardModifier::kKey}}};
  return kinds;
}

std::vector<Node> WordsOf(std::string_view text, Location where) {
  std::vector<Node> words;
  for (std::string& word : Split(text, ' ')) {
    // Double or outer spaces give empty pieces, which are dropped. Text with nothing else in it is
    // refused, so callers can count on a first word.
    if (!word.empty()) words.push_back(Node::Plain(std::move(word), where));
  }
  if (words.empty()) throw Refusal(where, "expected some words");
  return words;
}

Node Placement(std::string_view key, Location where) {
  Node placement = Node::Map(where);
  placement.Set("modifierAttributeKey", Node::Text(std::string(key), where));
  return placement;
}

Node ReadPlacement(const std::vector<Node>& words) {
  const Node& name = words.front();
  const auto found = Kinds().find(name.text);
  if (found == Kinds().end()) {
    std::vector<std::string> known;
    for (const auto& [word, kind] : Kinds()) known.push_back(word);
    throw Refusal(name.where, fmt::format("there is no modifier '{}'{}", name.text, DidYouMean(name.text, known)));
  }
  const Kind& kind = found->second;
  // The name is one of the words: `frost 2` has two for its one number, while `frost` and `frost 2
  // 3` are refused.
  if (words.size() != kind.numbers + 1) {
    throw Refusal(name.where, fmt::format("'{}' takes {} number(s)", name.text, kind.numbers));
  }

  Node placement = Placement(kind.key, name.where);
  if (!kind.preset.first.empty()) placement.Set(kind.preset.first, Node::Plain(kind.preset.second, name.where));
  // The file gives seconds, but the field wants the name of an enum value. The choice is checked
  // first, so stoi only sees 5, 10 or 15, and the cast takes that number as the enum's value.
  if (kind.key == ExtraTimeCardModifier::kKey) {
    ReadChoice(words[1], {"5", "10", "15"});
    placement.Set(kind.field,
                  Node::Plain(EnumName(static_cast<ExtraTimeIncrements>(std::stoi(words[1].text))), name.where));
  } else if (kind.numbers > 0) {
    // The word is passed on as written. Whether it is a number that the field can hold shows only
    // when the config is read into its asset.
    placement.Set(kind.field, words[1]);
  }
  // `cluster-bomb 3 1 2 1 2` puts 3 in playsToClear and the other four in integerArgs.
  if (kind.numbers > 1)
    placement.Set("integerArgs", Node::List(name.where)).items.assign(words.begin() + 2, words.end());
  return placement;
}

Node ReadFixedCard(Node word) {
  Node placements = Node::List(word.where);
  // The empty list keeps the card's place in the row but gives it no modifiers.
  if (word.text == ".") return placements;
  // No rank ends in one of these letters, so the last one tells for certain whether a suit was
  // given. `10H` finds 2 and leaves `10`, which is choice 9; the enums count from 1, so the casts
  // below take rank 10 and suit 3. WordsOf drops empty words, so back() has something to return.
  const std::size_t suit = std::string_view("CDHS").find(word.text.back());
  if (suit != std::string_view::npos) word.text.pop_back();
  const std::size_t rank = ReadChoice(word, {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"});

  placements.items.emplace_back(Placement(RankCardModifier::kKey, word.where))
      .Set("rank", Node::Plain(EnumName(static_cast<CardRank>(rank + 1)), word.where));
  // Without a suit letter only the rank is fixed.
  if (suit != std::string_view::npos) {
    placements.items.emplace_back(Placement(SuitCardModifier::kKey, word.where))
        .Set("suit", Node::Plain(EnumName(static_cast<CardSuit>(suit + 1)), word.where));
  }
  return placements;
}

}  // namespace

Node ReadPlacements(const Node& words) {
  Node placements = Node::List(words.where);
  for (const std::string& one : Split(words.text, '+')) {
    placements.items.push_back(ReadPlacement(WordsOf(one, words.where)));
  }
  return placements;
}

// The pairs come in the order of the file, and a card can occur in several: `{all: wild, 0: frost
// 2}` gives card 0 two. Joining them is left to the caller.
std::vector<std::pair<int, Node>> ReadPlacementsByCard(const Node& map, int cardCount) {
  if (!map.IsMap()) throw Refusal(map.where, "expected cards' numbers and their modifiers, such as {0: wild}");
  std::vector<std::pair<int, Node>> byCard;
  for (const Node& entry : map.items) {
    const Node placements = ReadPlacements(entry);
    if (entry.key == "all") {
      for (int card = 0; card < cardCount; ++card) byCard.emplace_back(card, placements);
    } else {
      // Negative numbers count from the end: of ten cards, -1 is card 9 and -10 is card 0.
      const int number = ReadWhole(Node::Plain(entry.key, entry.keyWhere), -cardCount, cardCount - 1);
      byCard.emplace_back(number < 0 ? number + cardCount : number, placements);
    }
  }
  return byCard;
}

std::vector<Node> ReadFixedCards(const Node& words) {
  std::vector<Node> cards;
  for (Node& word : WordsOf(words.text, words.where)) cards.push_back(ReadFixedCard(std::move(word)));
  return cards;
}

}  // namespace Orvane::ContentBuild
