/*
 * Pins down three small utilities by fixed examples: the hash values, the ordering of strings that
 * contain numbers, and a JSON round trip through a real temporary folder. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "game/model/cards/card_record.h"
#include "game/model/utility/json_service.h"
#include "game/model/utility/murmur.h"
#include "game/model/utility/numeric_string_comparer.h"

namespace Orvane::Solitaire {
namespace {

TEST(Murmur, GivesItsReferenceValues) {
  EXPECT_EQ(Murmur::Hash(0, 0), 1007739422);
  EXPECT_EQ(Murmur::Hash(1, 0), -1249595868);
  EXPECT_EQ(Murmur::Hash(1, 12345), 1789870848);
  EXPECT_EQ(Murmur::Hash(2, 100), 603253277);
}

TEST(NumericStringComparer, OrdersNumbersByValue) {
  const auto compare = [](const char* first, const char* second) {
    return NumericStringComparer(first).CompareTo(NumericStringComparer(second));
  };
  // Listed in the expected order, and neighbours are compared both ways round. Plain text order
  // would put "10" before "9" and "Level 10" before "Level 2".
  const std::array sorted{"", "9", "10", "item", "item1", "item1a", "Level 1", "Level 2", "Level 10", "map 1"};
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    EXPECT_LT(compare(sorted[i - 1], sorted[i]), 0) << sorted[i];
    EXPECT_GT(compare(sorted[i], sorted[i - 1]), 0) << sorted[i];
  }
  EXPECT_EQ(compare("007", "7"), 0);
  // The number is beyond a 32-bit int, and the constructor already throws, before anything is
  // compared.
  EXPECT_THROW(NumericStringComparer("a99999999999"), std::out_of_range);
}

TEST(JsonService, ReadsBackWhatItWrote) {
  const TemporaryFolder folder;
  // Stands in for the asset loader: a name without a file gives null, which Deserialize must turn
  // into a DataError.
  const JsonService json([&](const std::string& name) {
    const auto bytes = ReadFile(folder.Path() / name);
    const auto text = CreateAsset<FileAsset>();
    text->SetSource([bytes] { return *bytes; });
    return bytes ? text : nullptr;
  });
  JsonService::Serialize(CardRecord{.externalIdentity = 7}, folder.Path() / "Assets/card.json");
  // The loader finds the file by its path from "Assets/" on, so whatever stands before that is
  // dropped. A path without that folder is refused.
  EXPECT_EQ(json.Deserialize<CardRecord>("elsewhere/Assets/card.json").externalIdentity, 7);
  EXPECT_THROW(json.Deserialize<CardRecord>("card.json"), DataError);
  EXPECT_THROW(json.Deserialize<CardRecord>("Assets/other.json"), DataError);
}

}  // namespace
}  // namespace Orvane::Solitaire
