/*
 * Loads and saves small typed records through LocalStorage, with one temporary folder for the
 * player's data and another for the files shipped with the game. A load starts from the type's own
 * defaults, takes in the packaged file and then the saved one; types with a Merge combine the two.
 * The tests write files directly and compare the loaded values with them, including damaged files
 * and a folder that cannot be written.
 */
#include "backend/services/local/local_storage.h"

#include <gtest/gtest.h>

#include "engine/core/container.h"
#include "engine/core/files.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

// Has no Merge, so once a file is saved its values win over the packaged ones.
struct Volumes {
  static void Describe(Type<Volumes>& type) {
    type.Field("music", &Volumes::music).Field("effects", &Volumes::effects);
  }
  int music = 5;
  int effects = 5;
};

struct HighWaterMark {
  static void Describe(Type<HighWaterMark>& type) { type.Field("level", &HighWaterMark::level); }
  // Keeps the higher level, so neither file can lower what the other has reached.
  void Merge(const HighWaterMark& packaged) { level = std::max(level, packaged.level); }
  int level = 0;
};

class LocalStorageTest : public testing::Test {
 protected:
  LocalStorageTest() {
    // Both folders are bound to the same interface, and the id alone tells them apart; swapping
    // the ids would make saves go to the package.
    container.Bind<ILocalDirectory>()
        .WithId(kPersistentDirectory)
        .FromInstance(std::make_shared<LocalDirectory>(data.Path()));
    container.Bind<ILocalDirectory>()
        .WithId(kStreamingDirectory)
        .FromInstance(std::make_shared<StreamingDirectory>(package.Path()));
  }

  template <class T>
  std::shared_ptr<LocalStorage<T>> Load() {
    const auto storage = container.Create<LocalStorage<T>>();
    storage->Load();
    return storage;
  }

  // The folders are declared before the container, so they still exist while it is destroyed.
  TemporaryFolder data;
  TemporaryFolder package;
  Container container;
};

TEST_F(LocalStorageTest, ThePackagedCopyCountsUntilTheFirstSave) {
  // Names only `music`, so `effects` must keep its default of 5.
  SaveFile(package.Path() / "Backend/Volumes.json", R"({"music":1})");
  const auto first = Load<Volumes>();
  EXPECT_EQ(first->Value().music, 1);
  EXPECT_EQ(first->Value().effects, 5);

  int notices = 0;
  first->Subscribe([&] { ++notices; });
  first->Value().music = 2;
  EXPECT_TRUE(first->Save());
  // Changing the value and saving it give one notice together, not two.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(Load<Volumes>()->Value().music, 2);
}

TEST_F(LocalStorageTest, AMergeableTypeTakesInThePackagedCopyAtEveryLoad) {
  SaveFile(package.Path() / "Backend/HighWaterMark.json", R"({"level":4})");
  // With 4 in the package, a saved 2 is raised to 4, while a saved 9 stays.
  for (const auto& [saved, level] : {std::pair{"", 4}, {R"({"level":2})", 4}, {R"({"level":9})", 9}}) {
    SaveFile(data.Path() / "Backend/HighWaterMark.json", saved);
    EXPECT_EQ(Load<HighWaterMark>()->Value().level, level) << saved;
  }
}

TEST_F(LocalStorageTest, ADamagedFileIsSetAsideAndLeavesNoTrace) {
  SaveFile(package.Path() / "Backend/Volumes.json", R"({"effects":1})");
  // One text is cut short, one has the wrong kind of value, and one is not UTF-8. In the second,
  // "music":2 is readable by itself, yet `music` ends as 5: nothing from a damaged file is kept,
  // and `effects` comes from the package.
  for (const char* damaged : {R"({"music":2,"eff)", R"({"music":2,"effects":"loud"})", "\xFF\xFE"}) {
    const Testing::ExpectedLog logged("damaged file");
    SaveFile(data.Path() / "Backend/Volumes.json", damaged);
    const Volumes volumes = Load<Volumes>()->Value();
    EXPECT_EQ(volumes.music, 5);
    EXPECT_EQ(volumes.effects, 1);
    // The bytes are kept unchanged under the .corrupt name, and the original name is free for the
    // next save.
    EXPECT_EQ(ReadFile(data.Path() / "Backend/Volumes.json.corrupt"), damaged);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Backend/Volumes.json"));
  }
}

TEST_F(LocalStorageTest, ASaveThatFailsSaysSo) {
  // A plain file takes the name of the folder, so the save cannot create its target. It reports
  // this by returning false.
  SaveFile(data.Path() / "Backend", "a file where the folder should be");
  const Testing::ExpectedLog logged("Saving Backend/Volumes.json");
  EXPECT_FALSE(Load<Volumes>()->Save());
}

}  // namespace
}  // namespace Orvane::Backend
