/*
 * Checks the helpers for formatting, text, digests, files and random numbers against fixed
 * results, including how each treats malformed or extreme input.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/random.h"

namespace Orvane {
namespace {

TEST(Format, FillsHoles) {
  // A tie rounds away from zero, so 1234.25 gives 1,234.3, and -0.2 loses its sign along with its
  // digits. INT64_MIN has no positive counterpart to take the digits from. A positive width pads
  // on the left, a negative one on the right.
  const std::tuple<const char*, FormatArgument, const char*> cases[] = {
      {"Level {0}!", 7, "Level 7!"},
      {"{0:N0}", -1234567, "-1,234,567"},
      {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
      {"{0:n1}", 1234.25f, "1,234.3"},
      {"{0:N0}", -0.2, "0"},
      {"{0:F2}", 5, "5.00"},
      {"{0:00}:{0:D3}", 5, "05:005"},
      {"{0:$#,##0.0#}", 1200.5, "$1,200.5"},
      {"{0:P0}", 0.256, "26%"},
      {"{0}", 0.1f, "0.1"},
      {"[{0,4}|{0,-4:N0}]", "ab", "[  ab|ab  ]"},
      {"{{{0}}}", 1, "{1}"},
  };
  for (const auto& [format, argument, expected] : cases) EXPECT_EQ(Format(format, argument), expected) << format;
  for (const char* bad : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Text, HandlesEscapesAndBrokenUtf8) {
  EXPECT_EQ(Unescape(R"(a\nb\u00e9\.\u12)"), "a\nbé.u12");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé♠🂡")), "aé♠🂡");
  // The x cuts a three-byte character short: each of the two stray bytes becomes one U+FFFD, and
  // the x survives.
  EXPECT_EQ(DecodeUtf8("\xE2\x99x"), U"\uFFFD\uFFFDx");
  EXPECT_EQ(PercentEncode("../a b?é"), "..%2Fa%20b%3F%C3%A9");
}

TEST(Digest, MatchesPublishedValues) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToBase64(Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
  // Lengths 0 to 3 cover every amount of padding.
  for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  EXPECT_EQ(FromBase64("!!!!"), std::nullopt);
}

TEST(Files, SavingReplacesTheFileAndLeavesNothingBeside) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "deep/save.json";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  SaveFile(file, "old and long");
  SaveFile(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_THROW(SaveFile(file.parent_path(), "a folder is in the way"), std::system_error);
  // Just the folder deep and save.json: a leftover from any save, the failed one included, would
  // raise the count.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(Random, GivesTheSameNumbersEverywhere) {
  // The generator's published first output for this seed.
  EXPECT_EQ(Random(1234567).NextBits(), 6457827717110365317u);
  Random random;
  std::set<int> seen;
  // The upper end is excluded, so 2 never turns up, while an empty range gives its lower end.
  for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace Orvane
