/*
 * Checks that loaded templates are in the scene before the loading blockade is lifted, and that it
 * is lifted on failures too. Assets arrive by hand: a loader is added, the blockade is read, and
 * Deliver then completes the request and runs a few frames.
 */
#include "engine/content/template.h"
#include "engine/ui/canvas.h"
#include "game/match/loading/match_ui_installer.h"
#include "game/match/loading/template_instantiators.h"
#include "game/model/blockade_type.h"
#include "tests/game/widgets/widget_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

// Cannot be made before the light that it has injected.
struct NeedsLight : Component {
  // Inject makes the light a requirement, so creating this component fails where no Light is
  // bound.
  static void Describe(Type<NeedsLight>& type) { type.Base<Component>().Inject(&NeedsLight::light); }
  Handle<Light> light;
};
ORVANE_TYPE(NeedsLight);

class LoadingTest : public WidgetTest {
 protected:
  bool Loading() { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::Loading); }
  void AddLoader() { Add<TemplateInstantiator>("Stage/Loader", R"({"templateAsset": "boat"})"); }
  // A null root delivers a null template, which is how a failed load looks to the loader.
  void Deliver(SceneObject* root) {
    Get<Testing::ManualAssetService>().Deliver("boat", root ? std::make_shared<Template>(*root) : nullptr);
    Run(0.1);
  }
};

TEST_F(LoadingTest, TheCopyIsThereByTheTimeLoadingIsReleased) {
  AddLoader();
  EXPECT_TRUE(Loading());
  std::string atRelease;
  // Notes what the stage holds at the moment of release. A look after Deliver could not tell
  // whether the copy came before the release or just after it.
  Get<Backend::IBlockade>().WhenNotBlocked(BlockadeType::Loading, [&] { atRelease = Shown("Stage"); });
  Deliver(&world.CreateTemplate("Boat"));
  EXPECT_THAT(atRelease, testing::HasSubstr("Boat"));
  EXPECT_EQ(Shown("Stage"), "Boat");
}

TEST_F(LoadingTest, LoadingIsReleasedWhateverGoesWrong) {
  AddLoader();
  Deliver(nullptr);
  EXPECT_FALSE(Loading()) << "a failed load";
  EXPECT_EQ(Shown("Stage"), "Loader");

  Add<TemplateInstantiator>("Unset");
  EXPECT_FALSE(Loading()) << "no reference";

  AddLoader();
  // Declared before the delivery, so that the message about the missing Light is expected when it
  // is logged.
  const Testing::ExpectedLog unbound("Light");
  Deliver(&world.CreateTemplate("Broken").AddComponent<NeedsLight>().Owner());
  EXPECT_FALSE(Loading()) << "a template that cannot be injected";

  AddLoader();
  // Nothing is delivered in this case: the loader goes while its request is still open, and has to
  // give up its hold by itself.
  At("Stage").Destroy();
  world.Step();
  EXPECT_FALSE(Loading()) << "a scene that is left early";
}

TEST_F(LoadingTest, ALoaderWithAContainerFillsThatAndStays) {
  Add<InstantiateObjectOnStart>("Stage/Loader", R"({"objectToInstantiate": "boat", "objectContainer": "Harbour"})");
  Deliver(&world.CreateTemplate("Boat"));
  EXPECT_EQ(Shown("Harbour"), "Boat");
  EXPECT_EQ(Shown("Stage"), "Loader");
}

TEST_F(LoadingTest, TheHudKeepsItsOrderWhenOnePartNeedsALaterOne) {
  At("MainFocusForegroundCamera").AddComponent<Camera>();
  At("Canvas").AddComponent<Canvas>();
  At("A").AddComponent<NeedsLight>();
  At("B").AddComponent<Light>();
  Container scene(&world.RootContainer());
  // A needs the Light of B, which comes later in the list, so creating the parts strictly in order
  // would fail. The list also has an empty entry, which must be passed over.
  Add<MatchUIInstaller>("Installer", R"({"rootCanvas": "Canvas", "components": ["A", null, "B"]})")
      .InstallBindings(scene);
  scene.CreateEager();
  EXPECT_EQ(Shown("MatchCanvas"), "AB");
  // The injected light has to be the one on the B that sits in the HUD.
  EXPECT_EQ(scene.Resolve<NeedsLight>()->light, At("MatchCanvas/B").GetComponent<Light>());
}

}  // namespace
}  // namespace Orvane::Solitaire
