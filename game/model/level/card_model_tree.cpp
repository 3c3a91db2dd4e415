/*
 * Cards and stock positions become nodes in one vector and refer to each other by index, so the
 * vector can grow while Add recurses without breaking a link. The constructor builds the forest,
 * Remove takes single cards out, and DealOrder works on counters of its own and leaves the forest
 * as it was. Remove therefore has to come before DealOrder to have an effect. The parent links
 * must not form a loop, or RootOf would not return.
 */
#include "game/model/level/card_model_tree.h"

#include "engine/core/random.h"
#include "game/model/cards/card_model.h"

namespace Orvane::Solitaire {
namespace {

// Each item's chance is in proportion to its weight, which must be positive.
int SelectWeighted(const std::vector<int>& items, FunctionRef<int(int)> weightOf, Random& random) {
  int total = 0;
  for (const int item : items) total += weightOf(item);
  // With weights 9 and 1 the draw is 0 to 9: 0 to 8 drops below zero at the first item, while 9
  // leaves 0 there and goes to the second.
  int draw = random.Next(total);
  return *std::ranges::find_if(items, [&](int item) { return (draw -= weightOf(item)) < 0; });
}

}  // namespace

CardModelTree::CardModelTree(const CardList& table, int stockCount) {
  for (CardModel* card : table) Add(*card);
  for (int i = 0; i < stockCount; ++i) {
    // Each stock node hangs under the one before it, so the whole stock competes as one tree with
    // a single leaf at a time.
    nodes.push_back({.parent = i == 0 ? kNoParent : static_cast<int>(nodes.size()) - 1});
  }
}

void CardModelTree::Remove(const CardModel& card) {
  const int index = placementNodes.at(&card);
  nodes[index].removed = true;
  for (Node& node : nodes) {
    // Children move to the removed node's own parent, so a live node never points at a removed
    // one. The child counts in DealOrder rely on this.
    if (node.parent == index) node.parent = nodes[index].parent;
  }
}

CardList CardModelTree::DealOrder(Random& random) const {
  const int count = static_cast<int>(nodes.size());
  std::vector<int> root(count);
  std::vector<int> treeSize(count);
  std::vector<int> undealtChildren(count);
  for (int node = 0; node < count; ++node) {
    if (nodes[node].removed) continue;
    root[node] = RootOf(node);
    ++treeSize[root[node]];
    if (nodes[node].parent != kNoParent) ++undealtChildren[nodes[node].parent];
  }

  std::vector<int> leaves;
  for (int node = 0; node < count; ++node) {
    if (!nodes[node].removed && undealtChildren[node] == 0) leaves.push_back(node);
  }

  // The weight counts for each leaf and shrinks as its tree is dealt: a leaf in a tree of 3
  // undealt cards weighs 9, one in a tree of 1 weighs 1.
  const auto weightOf = [&](int node) { return treeSize[root[node]] * treeSize[root[node]]; };
  CardList order;
  while (!leaves.empty()) {
    const int node = SelectWeighted(leaves, weightOf, random);
    order.push_back(nodes[node].card);
    std::erase(leaves, node);
    --treeSize[root[node]];
    const int parent = nodes[node].parent;
    // A card becomes a leaf only when the last card hanging under it has been dealt.
    if (parent != kNoParent && --undealtChildren[parent] == 0) leaves.push_back(parent);
  }
  return order;
}

int CardModelTree::Add(CardModel& card) {
  const int index = static_cast<int>(nodes.size());
  // The card is registered before its children are visited, and a card met again yields its
  // existing node. A card under two others thus gets one node and keeps its first parent.
  if (const auto [known, isNew] = placementNodes.emplace(&card, index); !isNew) return known->second;
  nodes.push_back({.card = &card});
  for (CardModel* child : card.children) {
    const int childIndex = Add(*child);
    if (nodes[childIndex].parent == kNoParent) nodes[childIndex].parent = index;
  }
  return index;
}

int CardModelTree::RootOf(int node) const {
  while (nodes[node].parent != kNoParent) node = nodes[node].parent;
  return node;
}

}  // namespace Orvane::Solitaire
