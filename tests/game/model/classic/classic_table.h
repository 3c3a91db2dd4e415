// A classic game with no screen. Cards are written as rank and suit, such as "TH" for the Ten of Hearts.
#pragma once

#include <functional>
#include <ranges>
#include <sstream>

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "engine/core/random.h"
#include "game/model/classic/abstract_match_model.h"
#include "game/model/classic/classic_events.h"
#include "game/model/classic/classic_rules.h"
#include "game/model/decks/stacked_deck.h"

namespace Orvane::Solitaire::Klondike {

inline constexpr std::string_view kRankLetters = "A23456789TJQK";
inline constexpr std::string_view kSuitLetters = "CDHS";

inline CardAttributes Parse(std::string_view name) {
  return {static_cast<int>(kSuitLetters.find(name[1])), static_cast<int>(kRankLetters.find(name[0]))};
}

inline std::string Name(const Card& card) {
  return {kRankLetters[static_cast<int>(card.Rank()) - 1], kSuitLetters[static_cast<int>(card.Suit()) - 1]};
}

// Cards that are dealt one after another, starting with the deal's card number `first`.
struct Rigged {
  int first;
  std::string names;
};

class ClassicTable : public Object {
 public:
  using Rules = std::function<void(Container&)>;

  ClassicTable(const Rules& rules, std::uint64_t seed, const std::vector<Rigged>& rigged = {}) : random(seed) {
    container.BindAll<Backend::EventService>();
    container.Bind<Deck>().FromInstance(std::make_shared<StackedDeck>(random, Stack(rigged)));
    rules(container);
    model = container.Resolve<AbstractMatchModel>();
    container.Resolve<Backend::IEventService>()->AddListener<MoveCardsEvent>(this, [this](const MoveCardsEvent& move) {
      moves.push_back(Names(move.cards) + " > " + EnumName(move.destination.Type()) +
                      std::to_string(move.destination.Identifier()));
    });
  }

  AbstractMatchModel* operator->() const { return model.Get(); }

  // The first card of that name in the deal.
  Card& operator[](std::string_view name) const {
    return *std::ranges::find(model->Cards(), Parse(name), &Card::Attributes);
  }
  CardPile& Pile(CardPileType type, int identifier = 0) const { return *model->GetPile(type, identifier); }

  static std::string Names(CardRun cards) {
    std::string names;
    for (const Card* card : cards) names += (names.empty() ? "" : " ") + Name(*card);
    return names;
  }

  // Every pile, with # for a card that lies face down and * for one that is playable.
  std::string Position() const {
    std::string position;
    for (const CardPile& pile : model->Piles()) {
      for (const Card* card : pile.Cards()) {
        position += Name(*card) + (card->IsShown() ? "" : "#") + (card->IsPlayable() ? "* " : " ");
      }
      position += '\n';
    }
    return position;
  }

  Random random;
  Container container;
  Handle<AbstractMatchModel> model;
  // Each MoveCardsEvent so far, as "9H 8S > Table2".
  std::vector<std::string> moves;

 private:
  std::vector<CardAttributes> Stack(const std::vector<Rigged>& rigged) {
    const auto full = Deck::FullDeck();
    std::vector<CardAttributes> order(full.begin(), full.end());
    random.Shuffle(order);
    for (auto [index, names] : rigged) {
      std::istringstream words(names);
      for (std::string name; words >> name;) std::swap(order.at(index++), *std::ranges::find(order, Parse(name)));
    }
    return order;
  }
};

}  // namespace Orvane::Solitaire::Klondike
