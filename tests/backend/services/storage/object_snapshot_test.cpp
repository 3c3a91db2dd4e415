/*
 * Checks the three operations on JSON trees: the delta between two of them, a merge, and a rebase
 * of changes onto another tree. Results are compared as dumped text, so the order of keys and the
 * difference between 5 and 5.0 count.
 */
#include "backend/services/storage/object_snapshot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvane::Backend::ObjectSnapshot {
namespace {

using Case = std::array<const char*, 3>;

TEST(ObjectSnapshot, TheDeltaNamesEachChangedLeaf) {
  for (const auto& [older, newer, delta] : {
           // A removed leaf becomes null, and so does a list that was emptied. Lists count as one
           // leaf and are given whole. The added "empty":{} has no leaf and is not named, and a
           // different order of keys is no change.
           Case{R"({"a":{"x":1,"y":3}})", R"({"a":{"x":1,"y":2}})", R"({"/a/y":2})"},
           Case{R"({"k":1,"m":{"n":1}})", R"({"m":{}})", R"({"/m/n":null,"/k":null})"},
           Case{R"({"k":null})", R"({"k":{"m":{"c":true}},"empty":{}})", R"({"/k/m/c":true})"},
           Case{R"({"a":5})", R"({"a":5.0})", R"({"/a":5.0})"},
           Case{R"({"l":[1,2]})", R"({"l":[1,3]})", R"({"/l":[1,3]})"},
           Case{R"({"l":[1]})", R"({"l":[]})", R"({"/l":null})"},
           Case{R"({"l":7})", R"({"l":[7]})", R"({"/l":[7]})"},
           Case{R"({"l":[{"a":1,"b":2}],"e":[]})", R"({"l":[{"b":2,"a":1}],"e":[]})", "{}"},
       }) {
    // Diff takes the newer tree first, the reverse of the order within a case.
    EXPECT_EQ(GenerateDelta(Diff(Json::parse(newer), Json::parse(older))).dump(), delta) << newer;
  }
}

TEST(ObjectSnapshot, AMergeNeverRemovesAKey) {
  for (const auto& [into, from, merged] : {
           // A null overwrites the value but keeps the key. A list merged into an object adds its
           // elements under their indices, so [8,9] gives "0":8 and "1":9; an empty list adds
           // nothing, and a bare 7 leaves the tree alone.
           Case{R"({"a":{"x":1}})", R"({"a":{"y":2}})", R"({"a":{"x":1,"y":2}})"},
           Case{R"({"a":{"x":1},"b":1})", R"({"a":null})", R"({"a":null,"b":1})"},
           Case{R"({"a":7})", R"({"a":{"y":2}})", R"({"a":{"y":2}})"},
           Case{R"({"a":{"5":1}})", R"({"a":[8,9]})", R"({"a":{"5":1,"0":8,"1":9}})"},
           Case{R"({"a":[1,2]})", R"({"a":[3],"b":[]})", R"({"a":[3]})"},
           Case{R"({"a":1})", "7", R"({"a":1})"},
       }) {
    Json tree = Json::parse(into);
    Merge(tree, Json::parse(from));
    EXPECT_EQ(tree.dump(), merged) << from;
  }
}

TEST(ObjectSnapshot, ARebaseMakesTheSameChangesOnAnotherTree) {
  using Rebasing = std::array<const char*, 4>;
  for (const auto& [changes, base, onto, rebased] : {
           // Numbers carry their difference over: 15 - 10 = 5, and 800 + 5 = 805. A number missing
           // from the base counts as 0, so "wild" becomes 2 + 3 = 5. A list that begins with its
           // base has its new tail appended; otherwise, as with text, the changed value replaces
           // the other.
           Rebasing{R"({"c":15})", R"({"c":10})", R"({"c":800})", R"({"c":805})"},
           Rebasing{R"({"c":7})", R"({"c":10})", R"({"c":800})", R"({"c":797})"},
           Rebasing{R"({"c":2.5})", R"({"c":1})", R"({"c":3})", R"({"c":4.5})"},
           Rebasing{R"({"c":15})", R"({"c":10})", R"({"c":"many"})", R"({"c":15})"},
           Rebasing{R"({"c":15})", R"({"c":10})", "null", R"({"c":15})"},
           Rebasing{R"({"i":{"wild":3}})", R"({"i":{}})", R"({"i":{"wild":2}})", R"({"i":{"wild":5}})"},
           Rebasing{R"({"h":[1,9]})", R"({"h":[1]})", R"({"h":[1,2,3]})", R"({"h":[1,2,3,9]})"},
           Rebasing{R"({"h":[5]})", R"({"h":[1]})", R"({"h":[1,2]})", R"({"h":[5]})"},
           Rebasing{R"({"h":null})", R"({"h":[1]})", R"({"h":[1,2]})", R"({"h":null})"},
           Rebasing{R"({"n":"Ann","b":true})", R"({"n":"x","b":false})", R"({"n":"Bo","b":false})",
                    R"({"n":"Ann","b":true})"},
       }) {
    EXPECT_EQ(Rebase(Json::parse(changes), Json::parse(base), Json::parse(onto)).dump(), rebased) << changes << onto;
  }
}

}  // namespace
}  // namespace Orvane::Backend::ObjectSnapshot
