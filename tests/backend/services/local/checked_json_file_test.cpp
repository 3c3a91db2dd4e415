/*
 * Checks that a JSON record kept in two copies survives damage to one of them, and that damage to
 * both is reported and set aside. The damage is nesting so deep that it must be recognised before
 * the record is handled as a value.
 */
#include "backend/services/local/checked_json_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/services/local/local_directory.h"
#include "engine/core/files.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

// A record whose "d" nests so deeply that printing it would run out of stack.
std::string NestedWithoutEnd() {
  constexpr int kDepth = 300'000;
  // Put together as text, since building it as a Json value would bring the same depth into the
  // test itself.
  return R"({"user":"a1","check":"0","d":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
}

TEST(CheckedJsonFileTest, ACopyThatNestsWithoutEndIsDamagedAndMendedFromTheOther) {
  TemporaryFolder temporary;
  LocalDirectory folder(temporary.Path());
  CheckedJsonFile file(folder, "Claims.json");
  const Json record = {{"user", "a1"}, {"claims", Json::array()}};
  file.Write(record);
  const std::string whole = folder.ReadAllText("Claims.json");

  // Damages the main file alone. Read returns the record from the copy written beside it and
  // restores the main file to the same text.
  folder.WriteAllText("Claims.json", NestedWithoutEnd());
  EXPECT_EQ(file.Read([](const Json&) {}), record);
  EXPECT_EQ(folder.ReadAllText("Claims.json"), whole);

  // With both copies damaged there is nothing to mend from: Read gives no record, and the main
  // file is moved to the .corrupt name, so the next read does not meet it again.
  folder.WriteAllText("Claims.json.copy", NestedWithoutEnd());
  folder.WriteAllText("Claims.json", NestedWithoutEnd());
  const Testing::ExpectedLog logged("nested too deeply");
  EXPECT_EQ(file.Read([](const Json&) {}), std::nullopt);
  EXPECT_TRUE(folder.Exists("Claims.json.corrupt"));
  EXPECT_FALSE(folder.Exists("Claims.json"));
}

}  // namespace
}  // namespace Orvane::Backend
