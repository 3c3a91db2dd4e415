/*
 * Walks JSON trees recursively, descending into two or more of them in step. Diff() makes a nested
 * tree of changes, Merge() lays it over another tree, and GenerateDelta() flattens it into paths.
 * Rebase(), and Recount() through it, carry changes over to a base that has moved, while the drop
 * functions share one walk that prunes leaves. Same() decides when leaves are equal and turns to
 * Diff() for objects inside lists.
 */
#include "backend/services/storage/object_snapshot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/function_ref.h"

namespace Orvane::Backend::ObjectSnapshot {

namespace {

// A tree that is not an object gives null too, so callers can descend past the end of a branch.
// The result refers into the tree, or to a shared constant.
const Json& MemberOrNull(const Json& tree, const std::string& key) {
  static const Json null;
  const auto member = tree.find(key);
  return member != tree.end() ? *member : null;
}

// Unlike ==, it ignores the order of members and tells integers from reals.
bool Same(const Json& a, const Json& b) {
  if (a.is_object() && b.is_object()) return Diff(a, b).is_null();
  if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), Same);
  return a.is_number_float() == b.is_number_float() && a == b;
}

// Over an object, a list counts as members named by index: ["a", "b"] over {"1": "x", "5": "y"}
// gives {"0": "a", "1": "b", "5": "y"}. An empty list is not added where the key is missing.
void MergeList(Json& into, const std::string& key, const Json& list) {
  if (MemberOrNull(into, key).is_object()) {
    Json byIndex;
    for (const auto& element : list.items()) byIndex[element.key()] = element.value();
    Merge(into[key], byIndex);
  } else if (!list.empty() || into.contains(key)) {
    into[key] = list;
  }
}

void AddLeaves(Json& delta, const std::string& path, const Json& tree) {
  for (const auto& [key, value] : tree.items()) {
    if (value.is_object()) {
      AddLeaves(delta, path + '/' + key, value);
    } else {
      delta[path + '/' + key] = value;
    }
  }
}

void DropLeavesIf(Json& tree, const Json& stored, FunctionRef<bool(const Json& leaf, const Json& storedLeaf)> doomed) {
  for (auto member = tree.begin(); member != tree.end();) {
    const Json& storedMember = MemberOrNull(stored, member.key());
    if (member->is_object()) DropLeavesIf(*member, storedMember, doomed);
    // The members were pruned first, so an object that lost its last leaf goes too. The outermost
    // tree stays, if only as {}.
    const bool drop = member->is_object() ? member->empty() : doomed(*member, storedMember);
    member = drop ? tree.erase(member) : std::next(member);
  }
}

}  // namespace

Json Diff(const Json& newer, const Json& older) {
  Json changes;
  for (const auto& [key, value] : newer.items()) {
    const auto old = older.find(key);
    if (old == older.end()) {
      changes[key] = value;
    } else if (value.is_object()) {
      if (Json nested = Diff(value, *old); !nested.is_null()) changes[key] = std::move(nested);
    } else if (!Same(value, *old)) {
      changes[key] = value.is_array() && value.empty() && old->is_array() ? Json() : value;
    }
  }
  // A bare number iterates as one member with an empty key, which would be taken for a deletion.
  if (older.is_object()) {
    for (const auto& member : older.items()) {
      if (!newer.contains(member.key())) changes[member.key()] = nullptr;
    }
  }
  return changes;
}

void Merge(Json& into, const Json& from) {
  if (!from.is_object()) return;
  if (!into.is_object()) into = Json::object();
  for (const auto& [key, value] : from.items()) {
    if (value.is_object()) {
      Merge(into[key], value);
    } else if (value.is_array()) {
      MergeList(into, key, value);
    } else {
      into[key] = value;
    }
  }
}

Json GenerateDelta(const Json& changes) {
  Json delta = Json::object();
  AddLeaves(delta, "", changes);
  return delta;
}

Json Rebase(const Json& changes, const Json& base, const Json& onto) {
  if (changes.is_object()) {
    Json rebased = Json::object();
    for (const auto& [key, value] : changes.items()) {
      rebased[key] = Rebase(value, MemberOrNull(base, key), MemberOrNull(onto, key));
    }
    return rebased;
  }
  // Where the base has no number, as for an item that a map did not hold, the change counts from 0.
  const Json& from = base.is_null() ? Json(0) : base;
  const auto allIntegers = [](const auto&... numbers) { return (numbers.is_number_integer() && ...); };
  // With a base of 100, a change to 70 made again on 120 gives 120 + (70 - 100) = 90.
  if (changes.is_number() && from.is_number() && onto.is_number()) {
    // Integers stay integers, as Same() would take 90.0 for a change from 90.
    if (allIntegers(changes, from, onto)) {
      return onto.get<std::int64_t>() + (changes.get<std::int64_t>() - from.get<std::int64_t>());
    }
    return onto.get<double>() + (changes.get<double>() - from.get<double>());
  }
  // The size is tested first, as std::equal reads base.size() elements of the changes. Base [1, 2]
  // and changes [1, 2, 3] on [1, 9] give [1, 9, 3].
  const bool grew = changes.is_array() && base.is_array() && base.size() <= changes.size() &&
                    std::equal(base.begin(), base.end(), changes.begin(), Same);
  if (grew && onto.is_array()) {
    Json longer = onto;
    for (auto added = changes.begin() + static_cast<std::ptrdiff_t>(base.size()); added != changes.end(); ++added) {
      longer.push_back(*added);
    }
    return longer;
  }
  return changes;
}

Json Pick(const Json& base, const Json& changes) {
  if (!changes.is_object()) return base;
  Json picked = Json::object();
  for (const auto& [key, value] : changes.items()) picked[key] = Pick(MemberOrNull(base, key), value);
  return picked;
}

Json Within(const Json& tree, const Json& changes) {
  Json within;
  if (!tree.is_object() || !changes.is_object()) return within;
  for (const auto& [key, value] : changes.items()) {
    const auto member = tree.find(key);
    if (member == tree.end()) continue;
    // A leaf that meets an object, or the reverse, is left out.
    if (value.is_object() && member->is_object()) {
      if (Json nested = Within(*member, value); !nested.is_null()) within[key] = std::move(nested);
    } else if (!value.is_object() && !member->is_object()) {
      within[key] = *member;
    }
  }
  return within;
}

void Recount(Json& waiting, Json& base, const Json& record, const Json& inFlight) {
  if (!waiting.is_object() || !base.is_object()) return;
  for (auto from = base.begin(); from != base.end(); ++from) {
    const auto target = waiting.find(from.key());
    if (target == waiting.end()) continue;
    const Json& onto = MemberOrNull(record, from.key());
    const Json& carried = MemberOrNull(inFlight, from.key());
    if (from->is_object()) {
      Recount(*target, *from, onto, carried);
      continue;
    }
    // A counter that nobody holds yet counts from 0.
    const Json now = onto.is_null() ? Json(0) : onto;
    // Past this test both move together, which keeps their difference: base 100 and 70 waiting,
    // with 120 in the record, become 120 and 90. A second pass with the same record then changes
    // nothing.
    if (!carried.is_null() || !target->is_number() || !now.is_number() || Same(now, *from)) continue;
    *target = Rebase(*target, *from, now);
    *from = now;
  }
}

// A deletion is confirmed by absence, since a missing member reads as null.
void DropConfirmed(Json& changes, const Json& stored) { DropLeavesIf(changes, stored, &Same); }

void DropStored(Json& tree, const Json& stored) {
  DropLeavesIf(tree, stored, [](const Json&, const Json& storedLeaf) { return !storedLeaf.is_null(); });
}

}  // namespace Orvane::Backend::ObjectSnapshot
