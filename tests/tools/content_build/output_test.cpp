/*
 * Checks the files that a build leaves behind: catalogs, bundles and pictures. The fixture writes
 * a small set of content with two pictures, a tuning and an on-demand bundle, and the tests build
 * it, change or damage something and build or load again. File names come from the digest of the
 * content, which is why several tests compare names and links to tell whether a bundle was really
 * made anew.
 */
#include <nlohmann/json.hpp>

#include "engine/content/bundle.h"
#include "engine/core/digest.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"
#include "tests/support/expected_log.h"
#include "tests/support/mapped_file.h"
#include "tests/tools/content_build/content_fixture.h"

namespace Orvane::ContentBuild {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OutputTest : public ContentTest {
 protected:
  OutputTest() {
    WriteSymbols("red");
    Write("art/dot.svg", Picture("#dot"));
    Write("art/box.svg", Picture("#box"));
    Write("config/easy.yaml", "type: Tuning\nlives: 5");
    Write("extra/gift.yaml", "Widget: {text: wrapped, tuning: config/easy}");
    Write("bundles.yaml", "gifts: {folders: [extra], onDemand: true}");
  }

  static std::string Picture(const std::string& symbol) {
    return "<svg xmlns='http://www.w3.org/2000/svg' stroke-width='1' width='8' height='6' data-slice='1 2 3 1'><use "
           "href='" +
           symbol + "'/></svg>";
  }

  // Only the dot is painted with the gradient. A new colour therefore changes one of the two
  // pictures, although both take their shape from this file.
  void WriteSymbols(const std::string& colour) const {
    Write("art/symbols/shapes.svg", "<svg><defs><linearGradient id='paint'><stop stop-color='" + colour +
                                        "'/></linearGradient><g id='dot'><circle r='4' fill='url(#paint)'/></g>"
                                        "<rect id='box' width='4' height='4'/></defs></svg>");
  }

  Json Catalog(const std::string& name) const { return ParseJson(ReadFile(Assets() / "Backend" / name).value()); }

  // The name is looked up in the catalog on each call, since it changes with the bundle's content.
  std::filesystem::path GiftsFile() const {
    return options.output / ContentLibrary::kServerFolderName /
           Catalog("BundleCache.json")["values"]["gifts"].value("c", "");
  }

  // The optional tells a callback that has not come yet from one that came with null. It must not
  // come within LoadAsync itself, and one step of the world must be enough for it; otherwise
  // value() throws.
  template <class T>
  std::shared_ptr<T> LoadFrom(Bundle& bundle, const std::string& name) {
    std::optional<std::shared_ptr<T>> result;
    bundle.LoadAsync<T>(name, [&](std::shared_ptr<T> asset) { result = asset; });
    EXPECT_FALSE(result);
    world->Step();
    return result.value();
  }
};

TEST_F(OutputTest, TheCatalogsDescribeTheFiles) {
  BuildAndOpen();

  // Here "b" names the bundle, while in the bundle catalog below it is a boolean.
  EXPECT_EQ(Catalog("AssetCache.json")["values"]["extra/gift"],
            ParseJson(R"({"b":"gifts","g":"extra/gift","n":"extra/gift"})"));
  const Json bundles = Catalog("BundleCache.json")["values"];
  EXPECT_EQ(bundles.size(), 3);
  for (const Json& entry : bundles) {
    // True for the bundles that ship with the game; gifts lies in the server's folder instead.
    EXPECT_EQ(entry["b"], entry["n"] != "gifts");
    const std::string bytes = ReadFile(entry["b"] ? Assets() / "AssetBundles" / entry["c"] : GiftsFile()).value();
    // The same text is the file's name, so a file can be checked against its own name.
    EXPECT_EQ(entry["c"], ToHex(Sha256(bytes)));
    EXPECT_EQ(entry["s"], bytes.size());
  }

  const auto dot = Library().Load<Sprite>("art/dot");
  EXPECT_EQ(dot->size, Vec2(8, 6));
  EXPECT_EQ(dot->slice, Vec4(1, 2, 3, 1));
  // The bytes that a sprite gives out can be read back as a sprite.
  EXPECT_EQ(Sprite::FromBytes(dot->ReadBytes())->size, Vec2(8, 6));
}

TEST_F(OutputTest, OnlyWhatChangedIsMadeAgain) {
  EXPECT_EQ(BuildAndOpen().rendered, 2);
  EXPECT_TRUE(Build(options).upToDate);
  const Json firstTime = Catalog("BundleCache.json")["buildTime"];
  // A copy of the bytes, taken before the next build replaces the bundle they came from.
  const std::string redDot = Library().Load<Sprite>("art/dot")->ReadBytes();

  // The file differs but what it says does not, so no bundle is written and the build time stays.
  Write("config/easy.yaml", "type: Tuning\nlives: 5  # only a comment");
  EXPECT_EQ(Build(options).bundlesWritten, 0);
  EXPECT_EQ(Catalog("BundleCache.json")["buildTime"], firstTime);

  WriteSymbols("blue");
  const Report report = BuildAndOpen();
  // The dot alone, as the box does not use the gradient.
  EXPECT_EQ(report.rendered, 1);
  EXPECT_EQ(report.bundlesWritten, 1);
  EXPECT_NE(Library().Load<Sprite>("art/dot")->ReadBytes(), redDot);
  EXPECT_GT(Catalog("AssetCache.json")["buildTime"], firstTime);
  // The changed bundle has a new name, so without a clean-up its old file would make three.
  EXPECT_EQ(FilesIn(Assets() / "AssetBundles").size(), 2);

  // A player need not download a bundle again just because it was built again.
  const std::filesystem::path gifts = GiftsFile();
  // The cache lies outside the output and survives, which is why nothing is rendered again. The
  // same name for gifts then means the same bytes.
  std::filesystem::remove_all(options.output);
  EXPECT_EQ(Build(options).rendered, 0);
  EXPECT_EQ(GiftsFile(), gifts);
}

TEST_F(OutputTest, AnOnDemandBundleLoadsByNameAndClass) {
  BuildAndOpen();
  // The library does not know the content of an on-demand bundle until that bundle is opened.
  EXPECT_FALSE(Library().Contains("extra/gift"));
  const auto bundle = Bundle::OpenAsync(*world, GiftsFile()).Result();

  const auto gift = LoadFrom<Template>(*bundle, "extra/gift");
  ASSERT_TRUE(gift);
  // A reference out of the bundle leads to the object that the library already has, not to a copy.
  EXPECT_EQ(gift->Root().GetComponent<Widget>()->tuning, Library().Load<Tuning>("config/easy"));
  // A wrong class gives null and no error, and so does an asset that the bundle refers to but does
  // not contain.
  EXPECT_FALSE(LoadFrom<Tuning>(*bundle, "extra/gift"));
  EXPECT_FALSE(LoadFrom<Tuning>(*bundle, "config/easy"));

  // Unload closes the bundle but leaves what was loaded from it, so the reopened one hands out the
  // same gift.
  bundle->Unload();
  EXPECT_FALSE(LoadFrom<Template>(*bundle, "extra/gift"));
  const auto reopened = Bundle::OpenAsync(*world, GiftsFile()).Result();
  EXPECT_EQ(LoadFrom<Template>(*reopened, "extra/gift"), gift);

  reopened->UnloadAll();
  // After UnloadAll the gift is read anew. The old one is still held here, so the two cannot share
  // an address.
  EXPECT_NE(LoadFrom<Template>(*Bundle::OpenAsync(*world, GiftsFile()).Result(), "extra/gift"), gift);
}

TEST_F(OutputTest, WhatIsForTestsIsLeftOutOfTheGamesOwnContent) {
  Write("trials/easy.yaml", "type: Tuning\nlives: 9");
  Write("scenes/trial.yaml", "name: Trial\nWidget: {tuning: trials/easy}");
  // Replaces the fixture's list, so extra/gift is now in the game's own content. An entry may name
  // a single asset, such as the scene, as well as a folder.
  Write("bundles.yaml", "trials: {folders: [trials, scenes/trial], testOnly: true}");
  BuildAndOpen();
  EXPECT_FALSE(Library().Contains("trials/easy"));
  EXPECT_FALSE(Library().Settings().scenes.contains("Trial"));
  EXPECT_FALSE(Catalog("AssetCache.json")["values"].contains("trials/easy"));

  Library().Open(options.output / ContentLibrary::kTestingFolderName);
  EXPECT_EQ(Library().Load<Tuning>("trials/easy")->lives, 9);
  EXPECT_TRUE(Library().Settings().scenes.contains("Trial"));
  // The two share the files of the rest.
  for (const auto& file : FilesIn(Assets() / "AssetBundles")) {
    // Equivalent means one file on the disk under two names, not just equal bytes.
    EXPECT_TRUE(std::filesystem::equivalent(
        file, options.output / ContentLibrary::kTestingFolderName / "AssetBundles" / file.filename()));
  }

  // The game's own content cannot lean on it, directly or by name.
  Write("extra/gift.yaml", "Widget: {tuning: trials/easy}");
  // This field only mentions a name and loads nothing, yet it is refused like the direct reference
  // above.
  Write("config/hard.yaml", "type: Tuning\nlives: 1\nlater: trials/easy");
  EXPECT_THAT(Build(options).faults, ElementsAre(HasSubstr("config/hard.yaml:3: 'trials/easy' is only in the tests'"),
                                                 HasSubstr("extra/gift.yaml:1: 'trials/easy' is only in the tests'")));
}

TEST_F(OutputTest, AFontIsMappedFromItsBundle) {
  Write("fonts.yaml", "fonts/black: /usr/share/fonts/opentype/mplus/Mplus2-Black.otf");
  BuildAndOpen();
  const auto font = Library().Load<Font>("fonts/black");
  const SharedBytes bytes = font->ShareBytes();
  // Compared outside the macro, so a failure does not print a whole font.
  EXPECT_TRUE(*bytes == font->ReadBytes());
  const auto bundles = FilesIn(Assets() / "AssetBundles");
  EXPECT_TRUE(std::ranges::any_of(bundles, [&](const auto& file) { return Testing::IsMappedFrom(*bytes, file); }));
}

// A running game may have mapped the files, and would crash on one that is written into.
TEST_F(OutputTest, ABuildThatLostItsCatalogReplacesTheBundlesRatherThanWritingIntoThem) {
  BuildAndOpen();
  const auto bundles = FilesIn(Assets() / "AssetBundles");
  // No longer a link to the tests' tree, as a copy between disks would be.
  SaveFile(bundles.front(), ReadFile(bundles.front()).value());
  // Without the catalog and the stamp, the build cannot conclude that it is up to date and has to
  // look at the bundles themselves.
  std::filesystem::remove(Assets() / "Backend" / "BundleCache.json");
  std::filesystem::remove(Assets() / ".stamp");

  const Report report = Build(options);
  EXPECT_THAT(report.faults, testing::IsEmpty());
  // The files still there have the right names and content, so none has to be written.
  EXPECT_EQ(report.bundlesWritten, 0);
  for (const auto& file : bundles) {
    // The first file was cut off from its twin above. Being one file with it again shows that it
    // was replaced, since writing into it would have left two.
    EXPECT_TRUE(std::filesystem::equivalent(
        file, options.output / ContentLibrary::kTestingFolderName / "AssetBundles" / file.filename()));
  }
  EXPECT_EQ(FilesIn(Assets() / "AssetBundles"), bundles);
}

TEST_F(OutputTest, ADamagedBundleIsAnError) {
  BuildAndOpen();
  std::string bytes = ReadFile(GiftsFile()).value();
  const std::filesystem::path file = folder.Path() / "download";
  // Nothing has been saved under this name yet, so a missing file is tried first, then one cut in
  // half.
  EXPECT_TRUE(Bundle::OpenAsync(*world, file).IsFaulted());

  SaveFile(file, bytes.substr(0, bytes.size() / 2));
  EXPECT_TRUE(Bundle::OpenAsync(*world, file).IsFaulted());

  // Within the gift's document, which is deflated.
  const std::string entry = "extra/gift.json";
  // Steps past the name to a byte of the data after it. The exclusive or changes that byte
  // whatever its value was.
  bytes.at(bytes.find(entry) + entry.size() + 2) ^= 0x55;
  SaveFile(file, bytes);
  // Must exist before the load, as it takes the logged error that would otherwise fail the test.
  const Testing::ExpectedLog expected("damaged");
  // The bundle itself still opens; the damage shows when the gift is read, which gives null.
  EXPECT_FALSE(LoadFrom<Template>(*Bundle::OpenAsync(*world, file).Result(), "extra/gift"));
}

}  // namespace
}  // namespace Orvane::ContentBuild
