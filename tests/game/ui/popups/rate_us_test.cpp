// The rate-us popup labels what it has room for, however many choices the list offers.
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "game/ui/popups/small_popups.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

class RateUsTest : public WholeGameTest {};

// The game's list offers five choices: a page with two labels shows the first two, and one with none shows none.
TEST_F(RateUsTest, MoreChoicesThanLabelsFillOnlyTheLabelsThatExist) {
  OpenSceneWith<RateUs>("WorldSelection");
  World& world = play.GetWorld();
  for (const int count : {2, 0}) {
    const std::string page = "Probe" + std::to_string(count);
    nlohmann::json labels = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
      labels.push_back(page + "/L" + std::to_string(i));
      Testing::AddComponent<Text>(world, labels.back().get<std::string>());
    }
    Testing::ObjectAt(world, page + "/Page").SetActive(false);
    const nlohmann::json fields = {
        {"choices", "config/feedback_choices"}, {"page1", page + "/Page"}, {"labels", labels}};
    Testing::AddComponent<RateUs>(world, page, fields.dump());
    if (count > 0) {
      play.WaitFor([&] {
        return Testing::ObjectAt(world, page + "/L1").GetComponent<Text>()->GetText().empty() ? "no label yet" : "";
      });
      EXPECT_EQ(Testing::ObjectAt(world, page + "/L0").GetComponent<Text>()->GetText(), "The levels are too hard");
      EXPECT_EQ(Testing::ObjectAt(world, page + "/L1").GetComponent<Text>()->GetText(), "The levels are too easy");
    }
    play.Step(30);
  }
}

}  // namespace
}  // namespace Orvane::Solitaire
