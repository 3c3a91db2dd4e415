// Decides the order of the deal. Each table card hangs under the first card found to lie on it, and the stock is one
// more chain. The deal goes from the leaves to the roots, and favours the trees that have the most left to deal.
#pragma once

#include <unordered_map>
#include <vector>

#include "game/model/cards/card_list.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class CardModelTree {
 public:
  CardModelTree(const CardList& table, int stockCount);

  // Leaves the card out of the deal. What hung under it moves up.
  void Remove(const CardModel& card);
  // Null stands for the next card of the stock.
  CardList DealOrder(Random& random) const;

 private:
  static constexpr int kNoParent = -1;

  struct Node {
    CardModel* card = nullptr;
    int parent = kNoParent;
    bool removed = false;
  };

  int Add(CardModel& card);
  int RootOf(int node) const;

  std::vector<Node> nodes;
  std::unordered_map<const CardModel*, int> placementNodes;
};

}  // namespace Orvane::Solitaire
