// The arithmetic of snapshots: a persistent object's data tree at one moment, or the changes between two of them.
// Objects are compared and merged member by member; a list is one value; null stands for a deletion.
#pragma once

#include "engine/core/json.h"

namespace Orvane::Backend::ObjectSnapshot {

// The changes that lead from the older tree to the newer; null when there are none. An emptied list is a deletion, and
// 5 differs from 5.0.
Json Diff(const Json& newer, const Json& older);

// Lays one tree over another. It never removes a key, but may set it to null. Anything but an object changes nothing.
void Merge(Json& into, const Json& from);

// The tree as the body of a PATCH, one member per leaf: {"/a/b": 1}.
Json GenerateDelta(const Json& changes);

// Makes the changes from the base again on another tree: a number moves by as much (from 0 where the base has none), a
// list that only grew gets the same elements added, and anything else is taken as it is.
Json Rebase(const Json& changes, const Json& base, const Json& onto);
// The base's values at the leaves of the changes; null where it has none.
Json Pick(const Json& base, const Json& changes);
// The tree's leaves that lie at leaves of the changes; none where it has none.
Json Within(const Json& tree, const Json& changes);

// Makes each number that waits again on the record's value, by as much as it moved from its base, and takes that value
// as its new base. Only the leaves that the base holds are counted, and none that the write in flight carries: that
// write lands first.
void Recount(Json& waiting, Json& base, const Json& record, const Json& inFlight);

// Takes out the changes that the stored tree shows to have been made.
void DropConfirmed(Json& changes, const Json& stored);
// Takes out the leaves for which the stored tree has a value, whichever it is.
void DropStored(Json& tree, const Json& stored);

}  // namespace Orvane::Backend::ObjectSnapshot
