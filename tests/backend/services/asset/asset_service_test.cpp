/*
 * Tests the asset service on content that the real build has packaged, with a test server that can
 * change the catalog, the remote configuration and the downloadable bundles. A load finds the
 * asset's entry in the catalog, opens the bundle it names along with that bundle's dependencies,
 * and reads the asset from it. Loads wait until a guest has signed in and the catalog has been
 * checked, so most tests call Start first. What a test wants that check to find has to be on the
 * server before it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/async/operation_executor.h"
#include "backend/services/asset/asset_bundle_usage.h"
#include "backend/services/asset/bundle_loader.h"
#include "backend/services/storage/storage_service.h"
#include "backend/services/store/store_sku.h"
#include "engine/content/content_library.h"
#include "engine/scene/instantiate.h"
#include "tests/backend/services/asset/packaged_content_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using testing::ElementsAre;
using Testing::ExpectedLog;
using testing::HasSubstr;
using testing::IsEmpty;

// Any asset would do; a product's cost tells which one was loaded.
class AssetServiceTest : public Testing::PackagedContentTest {
 protected:
  // Each folder becomes a bundle of its name, and the one for "downloads" is left out of the
  // package. The costs differ, so a cost of 3, for example, proves that table/three was loaded
  // whatever id was asked for.
  AssetServiceTest() {
    Package({{"shop/one.yaml", "{type: StoreSKU, cost: 1}"},
             {"shop/two.yaml", "{type: StoreSKU, cost: 2}"},
             {"table/three.yaml", "{type: StoreSKU, cost: 3}"},
             {"table/card.yaml", "name: Card"},
             {"table/bundle.yaml", "{type: BundleDescriptor, bundleName: shop}"},
             {"table/user.yaml", "AssetBundleUsage: {bundles: [table/bundle]}"},
             {"downloads/four.yaml", "{type: StoreSKU, cost: 4}"}});
  }

  // The order matters: the update made by the scene change is what checks the catalog, and it
  // follows the sign-in as it does on a first start.
  void Start() {
    SignIn();
    ChangeScene();
  }

  void CheckAgainLater() {
    // An update straight after a successful check has nothing to do, so the clock must move on
    // before the service looks at the catalog again.
    device.GetWorld().GetClock().Skip(900);
    ChangeScene();
  }

  double CostOf(const std::string& id) {
    return Finish(Assets().Load<StoreSKU>(AssetReference(id)))->Result()->Value()->Cost();
  }

  std::string FailureOf(const std::string& id) {
    return Finish(Assets().Load<StoreSKU>(AssetReference(id)))->ErrorMessage();
  }

  // Reads the catalog kept on the device. This works before Start too, where it gives the packaged
  // entry that a test can alter and announce.
  BundleInfo Entry(const std::string& bundle) {
    return device.Get<IStorageService>().GetLocalStorage<BundleCache>()->Value().values.at(bundle);
  }

  // Goes through JSON text because the server takes a JSON value, not the cache's own type.
  void Announce(const BundleInfo& entry) { server.AnnounceBundle(nlohmann::json::parse(ToJsonText(entry))); }

  std::string DownloadBytes() {
    // Takes the first file in the folder without looking further, which suffices because the
    // content has one on-demand bundle.
    const std::filesystem::directory_iterator files(Output() / ContentLibrary::kServerFolderName);
    return *ReadFile(files->path());
  }

  std::vector<std::string> Downloaded() { return LocalDirectory(device.DataFolder()).GetFiles("AssetBundles"); }

  // The same operation for as long as the bundle stays open.
  IAsyncOperation<> Peek(const std::string& bundle) {
    // Opens the bundle and gives it back at once, leaving the number of users as it was. Getting
    // the same operation as before means the bundle had stayed open; a different one means it had
    // been closed or replaced in between.
    const IAsyncOperation<> operation = device.Get<IBundleLoader>().LoadBundle(bundle);
    Assets().CloseBundle(bundle);
    return operation;
  }
};

TEST(AssetReference, SplitsAtTheFirstMark) {
  EXPECT_EQ(AssetReference::FromString("a#b#c"), AssetReference("a", "b#c"));
  EXPECT_EQ(AssetReference::FromString("a#b#c").ToString(), "a#b#c");
  EXPECT_THROW(AssetReference::FromString("plain"), std::invalid_argument);
}

TEST_F(AssetServiceTest, AFirstStartLoadsOnceAGuestHasSignedInAndTheCatalogIsChecked) {
  std::shared_ptr<Template> card;
  // Asked for before the sign-in, so the load has to wait and must not fail for want of a user or
  // a catalog.
  Assets().Load<Template>(AssetReference("table/card"),
                          [&](const std::shared_ptr<Template>& loaded) { card = loaded; });
  SignIn();
  device.Run(1);
  // The sign-in alone does not let the load go on; the catalog check in the scene change does.
  EXPECT_FALSE(card);

  ChangeScene();
  device.RunUntil([&] { return card != nullptr; });
  EXPECT_EQ(card->Root().Name(), "Card");
  // The catalog has just been checked, so a further update returns no operation.
  EXPECT_FALSE(device.Get<AssetService>().Update());
}

TEST_F(AssetServiceTest, LoadsFromTheCatalogOnTheDeviceWhenTheFirstCheckFails) {
  SignIn();
  const Log::Listener offline([](Log::Level, std::string_view) { return true; });
  server.Stop();
  // The failed check still ends the waiting, and the load below uses the catalog that came with
  // the package.
  EXPECT_EQ(Finish(device.Get<AssetService>().Update())->State(), OperationState::Failed);
  EXPECT_EQ(CostOf("shop/one"), 1);
}

TEST_F(AssetServiceTest, SharesOnlyAFinishedLoadOfTheSameClass) {
  Start();
  const AssetReference product("shop/one");
  const auto first = Assets().Load<StoreSKU>(product);
  // The first load is still running, so this one gets an operation of its own. The third request
  // comes after this one has finished and is handed the same operation.
  const auto second = Finish(Assets().Load<StoreSKU>(product));
  EXPECT_NE(first, second);
  EXPECT_EQ(Assets().Load<StoreSKU>(product), second);

  const ExpectedLog failure("Asset `shop/one` failed to load correctly");
  // The finished load of the same id is not reused for another class, and the asset is no
  // Template, so this load fails.
  EXPECT_EQ(Finish(Assets().Load<Template>(product))->State(), OperationState::Failed);
}

TEST_F(AssetServiceTest, RemoteConfigurationSubstitutesAssetsAndBundles) {
  // The key is "Asset__" and the id with "__" in place of the slash, so this one replaces shop/one
  // by table/three.
  server.SetRemoteConfig("Asset__shop__one", "table/three");
  server.SetRemoteConfig("Asset__shop__two", "nowhere");
  server.SetRemoteConfig("AssetBundle__table", "nowhere");
  server.SetRemoteConfig("AssetBundle__downloads", "shop");
  // The asset "moved" is shop/one inside the bundle "downloads", which the configuration replaces
  // by "shop". It costs 1 and not 3, because substitution goes by the id asked for and not by the
  // name inside the bundle.
  server.AnnounceAsset({{"g", "moved"}, {"n", "shop/one"}, {"b", "downloads"}});
  Start();

  const ExpectedLog asset("Unable to find substitute asset 'nowhere' for 'shop/two'");
  const ExpectedLog bundle("Unable to find override bundle 'nowhere' for 'table'");
  EXPECT_EQ(CostOf("shop/one"), 3);
  // A substitute that does not exist is logged and the asset itself is loaded. The same holds for
  // the bundle "table", from which the cost of 3 above was read.
  EXPECT_EQ(CostOf("shop/two"), 2);
  EXPECT_EQ(CostOf("moved"), 1);
}

TEST_F(AssetServiceTest, DownloadsAnOnDemandBundleOnce) {
  const std::string checksum = server.AddBundle(DownloadBytes());
  Start();
  EXPECT_EQ(CostOf("downloads/four"), 4);
  EXPECT_THAT(Downloaded(), ElementsAre(checksum));

  // Replaces the file on the server with text that does not match its checksum. A second download
  // would fail, so the cost of 4 after the restart comes from the copy on the device.
  server.AddFile("bundles/" + checksum, "not to be fetched again");
  device.Restart();
  ChangeScene();
  EXPECT_EQ(CostOf("downloads/four"), 4);
}

TEST_F(AssetServiceTest, RefusesADamagedDownloadAndTriesAgainLater) {
  Start();
  std::string damaged = DownloadBytes();
  // Flipping one bit keeps the size the same, so the checksum is what has to reveal the damage.
  // The file is served under the checksum of the undamaged bundle.
  damaged[damaged.size() / 2] ^= 1;
  server.AddFile("bundles/" + Entry("downloads").checksum, damaged);
  {
    const ExpectedLog mismatch("Checksum mismatch");
    const ExpectedLog failure("Unable to download and verify file");
    EXPECT_THAT(FailureOf("downloads/four"), HasSubstr("Unable to download and verify file"));
    EXPECT_THAT(Downloaded(), IsEmpty());
  }

  server.AddBundle(DownloadBytes());
  device.Run(0.5);
  EXPECT_EQ(CostOf("downloads/four"), 4);
}

TEST_F(AssetServiceTest, FollowsAChangedBundleAndKeepsThatOverThePackagedCatalog) {
  server.AddBundle(DownloadBytes());
  Start();
  // Keeps the bundle in use while the catalog changes, so the new operation further down cannot be
  // explained by the bundle having closed.
  Assets().OpenBundle("downloads");
  EXPECT_EQ(CostOf("downloads/four"), 4);
  const IAsyncOperation<> before = Peek("downloads");

  BundleInfo entry = Entry("downloads");
  // The new content is the packaged shop bundle with a space added, which gives it a checksum of
  // its own. It holds shop/two and no downloads/four, so the asset's entry has to be announced
  // again with the new name.
  const std::string newer =
      *ReadFile(Output() / ContentLibrary::kFolderName / "AssetBundles" / Entry("shop").checksum) + " ";
  entry.checksum = server.AddBundle(newer);
  entry.size = std::ssize(newer);
  Announce(entry);
  server.AnnounceAsset({{"g", "downloads/four"}, {"n", "shop/two"}, {"b", "downloads"}});
  CheckAgainLater();
  // The check removes the outdated download but does not fetch the new one. That happens when the
  // bundle is next opened, in the Peek below.
  EXPECT_THAT(Downloaded(), IsEmpty());
  EXPECT_NE(Peek("downloads"), before);
  EXPECT_EQ(CostOf("downloads/four"), 2);

  device.Restart();
  ChangeScene();
  // The package still names the old bundle, yet after the restart the newer download is kept and
  // used. Merging the packaged catalog again must not undo what the server announced.
  EXPECT_THAT(Downloaded(), ElementsAre(entry.checksum));
  EXPECT_EQ(CostOf("downloads/four"), 2);
}

TEST(BaseCache, TakesANewerPackagedCatalogOnlyOnce) {
  AssetCache saved, packaged;
  saved.version = "1.9";
  saved.Update({{"kept", "saved", ""}, {"shared", "saved", ""}}, 50);
  // Newer than "1.9", since versions compare part by part as numbers; as text it would come first.
  packaged.version = "1.10";
  packaged.Update({{"shared", "packaged", ""}}, 10);

  saved.Merge(packaged);
  EXPECT_EQ(saved.Find("kept")->name, "saved");
  EXPECT_EQ(saved.Find("shared")->name, "packaged");
  // The time of the last update goes back from 50 to 10 along with the packaged catalog, while the
  // entry that only the saved one had is kept.
  EXPECT_EQ(saved.lastUpdated, 10);

  saved.Update({{"shared", "server", ""}}, 60);
  // This packaged catalog has been taken already, so merging it again leaves the server's entry in
  // place.
  saved.Merge(packaged);
  EXPECT_EQ(saved.Find("shared")->name, "server");
  // A different build time under the same version counts as a new package, so its entries win once
  // more.
  ++packaged.buildTime;
  saved.Merge(packaged);
  EXPECT_EQ(saved.Find("shared")->name, "packaged");
}

TEST_F(AssetServiceTest, ABadCatalogEntryFailsItsLoadAndTouchesNothing) {
  const std::string good = Entry("shop").checksum;
  // Each case is a bundle entry and a part of the message its load must fail with. "capitals" has
  // 64 characters but in upper case, "escapes" leads back to a file that does exist, and "hen" and
  // "egg" depend on each other.
  const struct {
    BundleInfo entry;
    std::string failure;
  } cases[] = {
      {{.name = "climbs", .checksum = "../precious"}, "Invalid asset bundle path"},
      {{.name = "unverified", .checksum = ""}, "Invalid asset bundle path"},
      {{.name = "capitals", .checksum = std::string(64, 'A')}, "Invalid asset bundle path"},
      {{.name = "escapes", .checksum = "../AssetBundles/" + good, .builtIn = true}, "Invalid asset bundle path"},
      {{.name = "absent", .checksum = "no_such_file", .builtIn = true}, "AssetBundles/no_such_file"},
      {{.name = "orphan", .checksum = good, .builtIn = true, .dependencies = {"nowhere"}}, "is not in the catalog"},
      {{.name = "self", .checksum = good, .builtIn = true, .dependencies = {"self"}}, "leads back to it"},
      {{.name = "hen", .checksum = good, .builtIn = true, .dependencies = {"egg"}}, "leads back to it"},
      {{.name = "egg", .checksum = good, .builtIn = true, .dependencies = {"hen"}}, "leads back to it"},
  };
  for (const auto& [entry, failure] : cases) {
    Announce(entry);
    // Every bad bundle gets an asset of the same id, so loading that id reaches exactly one bad
    // entry. The name inside the bundle is a real one, leaving the bundle entry as the cause of
    // the failure.
    server.AnnounceAsset({{"g", entry.name}, {"n", "shop/one"}, {"b", entry.name}});
  }
  server.AnnounceAsset({{"g", "stray"}, {"n", "shop/one"}, {"b", "nowhere"}});
  SaveFile(device.DataFolder() / "precious", "mine");
  Start();

  const ExpectedLog failures("Operation failed");
  for (const auto& [entry, failure] : cases) EXPECT_THAT(FailureOf(entry.name), HasSubstr(failure)) << entry.name;
  EXPECT_EQ(FailureOf("stray"), "The catalog has no bundle 'nowhere'");
  EXPECT_EQ(FailureOf("unknown"), "Unable to locate requested asset information.");
  // The "climbs" entry points from the bundle folder to this file, which must be neither
  // overwritten nor deleted as a bad download.
  EXPECT_EQ(ReadFile(device.DataFolder() / "precious"), "mine");
  // Waits until no operation is left, so bundles that depend on each other may not go on waiting
  // for one another.
  device.RunUntil([&] { return device.Get<IAsyncOperationExecutor>().AllOperationsCount() == 0; });
}

TEST_F(AssetServiceTest, ClosesABundleAMomentAfterItsLastUserAndThenItsDependencies) {
  BundleInfo table = Entry("table");
  // Opening "table" must now open "shop" as well, though nobody in the test asks for it and keeps
  // it open.
  table.dependencies = {"shop"};
  Announce(table);
  Start();

  const auto opening = device.Get<IBundleLoader>().LoadBundle("table");
  const IAsyncOperation<> shop = Peek("shop");
  Finish(opening);
  EXPECT_EQ(shop->State(), OperationState::Completed);
  device.Run(1);
  // A second is longer than an unused bundle stays open, as the end of the test shows, so "shop"
  // is still open because "table" holds it.
  EXPECT_EQ(Peek("shop"), shop);

  Assets().CloseBundle("table");
  device.Run(0.1);
  // The bundle outlasts its last user for a moment, so one that is wanted again soon need not be
  // loaded anew.
  EXPECT_EQ(Peek("table"), opening);
  device.Run(1);
  EXPECT_NE(Peek("shop"), shop);
  EXPECT_NE(Peek("table"), opening);
}

TEST_F(AssetServiceTest, AUsageComponentHoldsItsBundlesForItsLife) {
  Start();
  const auto user = Finish(Assets().Load<Template>(AssetReference("table/user")))->Result()->Value();
  // The component on the instance names the descriptor table/bundle, which in turn names "shop".
  // That bundle should stay open until the instance is destroyed.
  SceneObject& instance = Instantiate(device.GetWorld().RootContainer(), user->Root());
  const IAsyncOperation<> shop = Peek("shop");
  device.Run(1);
  EXPECT_EQ(Peek("shop"), shop);

  instance.Destroy();
  device.Run(1);
  EXPECT_NE(Peek("shop"), shop);
}

}  // namespace
}  // namespace Orvane::Backend
