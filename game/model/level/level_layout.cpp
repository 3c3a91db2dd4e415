/*
 * Stores the covering relation in both directions, as lists of children and parents on each card,
 * and checks and searches it. CheckContent builds up in steps: valid identities make lookups
 * possible, matching links make both directions equivalent, and the absence of cycles gives each
 * group a card on top. LiesUnder and SeparateGroups both walk the links with Gather and depend on
 * those guarantees. Sets of cards are bitsets indexed by identity.
 */
#include "game/model/level/level_layout.h"

#include <algorithm>
#include <bitset>

#include <fmt/format.h>

#include "engine/core/types/serialization.h"

namespace Orvane::Solitaire {
namespace {

// Table identities stay below the first stock identity, so the two ranges cannot overlap, and the
// limit also fixes the size of the bitsets.
constexpr int kMaxCards = CardRecord::kFirstStockIdentity;
using Identities = std::bitset<kMaxCards>;

bool Lists(const std::vector<int>& identities, int identity) { return std::ranges::count(identities, identity) > 0; }

void CheckIdentities(const std::vector<CardRecord>& cards) {
  if (cards.size() > kMaxCards) throw DataError(fmt::format("a layout holds {} cards at most", kMaxCards));
  Identities seen;
  for (const CardRecord& card : cards) {
    const int identity = card.externalIdentity;
    // Together with the test for duplicates this leaves no gaps: three cards can only be 0, 1 and
    // 2, in any order. It must come before the bitset is read, as operator[] does not check its
    // index.
    if (identity < 0 || identity >= std::ssize(cards)) {
      throw DataError(fmt::format("card {} is out of range: identities run from 0 to {}", identity, cards.size() - 1));
    }
    if (seen[identity]) throw DataError(fmt::format("card {} is listed twice", identity));
    seen.set(identity);
  }
}

using Links = std::vector<int> CardRecord::*;

void CheckLinks(const LevelLayout& layout, const CardRecord& card, Links links, Links answers, std::string_view how) {
  for (const int other : card.*links) {
    const auto refuse = [&](std::string_view why) {
      return DataError(fmt::format("card {} lies {} card {}, {}", card.externalIdentity, how, other, why));
    };
    if (other < 0 || other >= std::ssize(layout.cards)) throw refuse("which the layout does not have");
    // If card 2 lists card 5 as a child, card 5 must list card 2 as a parent. CheckContent calls
    // this once for each direction, so a link missing on either side is found.
    if (!Lists(layout.Card(other).*answers, card.externalIdentity)) throw refuse("which does not say so");
  }
}

// Depth first; `path` holds the cards on the way down to this one.
void CheckNoCycle(const LevelLayout& layout, int identity, Identities& path, Identities& done) {
  if (path[identity]) throw DataError(fmt::format("card {} lies on itself, through a cycle of cards", identity));
  if (done[identity]) return;
  path.set(identity);
  for (const int child : layout.Card(identity).childrenIdentities) CheckNoCycle(layout, child, path, done);
  // Only the cards on the current way down count as a cycle. If 0 lies on 1 and 2, and both lie on
  // 3, then 3 is reached twice and that is allowed.
  path.reset(identity);
  done.set(identity);
}

void Gather(const LevelLayout& layout, int identity, std::initializer_list<Links> directions, Identities& found) {
  for (const Links links : directions) {
    for (const int other : layout.Card(identity).*links) {
      // A card is marked before the walk goes on from it, so following links both up and down
      // still ends. The starting card is marked only if a link leads back to it.
      if (!found[other]) Gather(layout, other, directions, found.set(other));
    }
  }
}

}  // namespace

void CardNodeGroup::Describe(Type<CardNodeGroup>& type) { type.Field("cards", &CardNodeGroup::cards); }

ORVANE_TYPE(CardNodeGroupDatabank);
void CardNodeGroupDatabank::Describe(Type<CardNodeGroupDatabank>& type) {
  type.Base<Asset>().Field("groups", &CardNodeGroupDatabank::groups);
}

ORVANE_TYPE(LevelLayout);
void LevelLayout::Describe(Type<LevelLayout>& type) {
  type.Base<Asset>().Implements<IContentCheck>().Field("cards", &LevelLayout::cards);
}

void LevelLayout::CheckContent() const {
  CheckIdentities(cards);
  for (const CardRecord& card : cards) {
    CheckLinks(*this, card, &CardRecord::childrenIdentities, &CardRecord::parentIdentities, "on");
    CheckLinks(*this, card, &CardRecord::parentIdentities, &CardRecord::childrenIdentities, "under");
  }
  Identities path;
  Identities done;
  // Every card serves as a start, since the cards of a cycle may all be covered and out of reach
  // from any uncovered card. The shared record of finished cards keeps them from being walked
  // again.
  for (const CardRecord& card : cards) CheckNoCycle(*this, card.externalIdentity, path, done);
}

const CardRecord& LevelLayout::Card(int identity) const {
  // The search goes by identity, because a card's place in the list need not match it.
  const auto card = std::ranges::find(cards, identity, &CardRecord::externalIdentity);
  if (card == cards.end()) throw DataError(fmt::format("the layout has no card {}", identity));
  return *card;
}

bool LevelLayout::LiesUnder(int lower, int upper) const {
  Identities below;
  Gather(*this, upper, {&CardRecord::childrenIdentities}, below);
  return below.test(lower);
}

void LevelLayout::AddCards(int count) {
  // The identity equals the place in the list: after three cards, the next two become 3 and 4.
  // Cover relies on this when it uses identities as indices.
  for (int i = 0; i < count; ++i) cards.push_back({.externalIdentity = static_cast<int>(cards.size())});
}

void LevelLayout::Cover(int lower, int upper) {
  // Both sides of the link are written, as CheckLinks demands.
  cards.at(lower).parentIdentities.push_back(upper);
  cards.at(upper).childrenIdentities.push_back(lower);
}

std::vector<CardNodeGroup> LevelLayout::SeparateGroups() const {
  CheckContent();
  std::vector<CardNodeGroup> groups;
  Identities grouped;
  for (const CardRecord& first : cards) {
    // Starting only from uncovered cards loses no group, because without cycles each group has at
    // least one.
    if (grouped[first.externalIdentity] || !first.parentIdentities.empty()) continue;
    Identities members;
    Gather(*this, first.externalIdentity, {&CardRecord::childrenIdentities, &CardRecord::parentIdentities}, members);
    grouped |= members;
    CardNodeGroup& group = groups.emplace_back(CardNodeGroup{{first}});
    for (const CardRecord& card : cards) {
      // The first card is already in the group, and the links of its neighbours have usually
      // marked it as a member too, so it is left out here. The copies keep their identities from
      // the layout.
      if (members[card.externalIdentity] && &card != &first) group.cards.push_back(card);
    }
  }
  return groups;
}

}  // namespace Orvane::Solitaire
