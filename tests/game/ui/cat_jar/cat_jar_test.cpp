// A jar's reward of a kind that no provider knows shows its plain quantity, with no icon, and the game goes on.
#include "game/ui/cat_jar/cat_jar.h"

#include "engine/ui/text.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

class CatJarTest : public WholeGameTest {};

TEST_F(CatJarTest, ARewardWithoutAProviderShowsItsQuantityAlone) {
  OpenSceneWith<CatJarMinigameInstantiator>("WorldSelection");
  Get<Backend::IEventService>().Raise(ShowCatJarMinigameEvent());
  play.WaitForObject("Game/Panel/Jars/JarBlue");
  auto& view = *play.GetWorld().SceneRoot().GetComponentInChildren<CatJarMinigameView>(Search::IncludeInactive);
  view.ShowRewards({{"mystery", 1234}, {"coins", 50}});
  play.WaitForObject("Game/Panel/Claim");

  const auto shown = play.WaitForObject("Game/Panel/Rewards").Children();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->GetComponentInChildren<Text>()->GetText(), "1,234");
  EXPECT_FALSE(shown[0]->FindDescendant("Icon")->ActiveSelf());
  EXPECT_TRUE(shown[1]->FindDescendant("Icon")->ActiveSelf());
}

}  // namespace
}  // namespace Orvane::Solitaire
