/*
 * Checks the order of the tutorial's events. The fixture listens for them and adds a word for each
 * to one string, story, so a test compares the whole sequence at once. Card actions are raised as
 * events, just as a match would raise them, and the tutorial answers with pages and highlighted
 * cards.
 */
#include "engine/animation/animator.h"
#include "game/match/tutorial/ftue_initializer.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/loading/loading_screen.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

class TutorialTest : public ShellTest {
 protected:
  TutorialTest() {
    world.RootContainer().BindInstance(std::make_shared<LoadingScreen>());
    // The listeners are added before the tutorial is made, so that its start is part of the story
    // too.
    Events().AddListener<TutorialStartedEvent>(this, [this] { story += "started "; });
    Events().AddListener<TutorialSkippedEvent>(this, [this] { story += "skipped "; });
    Events().AddListener<TutorialCompletedEvent>(this, [this] { story += "completed "; });
    Events().AddListener<TutorialStepEvent>(
        this, [this](const TutorialStepEvent& event) { story += "page" + std::to_string(event.tutorialStep) + ' '; });
    Events().AddListener<ActivateFTUEHighlightEvent>(this, [this](const ActivateFTUEHighlightEvent& event) {
      story += "card" + std::to_string(event.cardID) + ' ';
    });

    Testing::AddComponent<Animator>(world, "Lab",
                                    R"({"controller": {"triggers": ["TimeWarp"], "states": {"TimeWarp": {}}}})");
    tutorial = &Testing::AddComponent<FTUEInitializer>(world, "Tutorial", R"({
      "labAnimator": "Lab", "matchContainer": "Match", "skipButton": "Skip", "cardIDsPlayOrder": [4, 101, 7],
      "pages": [{"page": "First", "plays": 0}, {"page": "Second", "plays": 2}]})");
  }

  // The event carries no card, since the lesson goes by the kind of action alone.
  void Act(PlayingCardAction action) { Events().Raise(MVCCardActionEvent(nullptr, action)); }

  // Initialised from the base class's device before the constructor's body runs, which already
  // uses it.
  World& world = device.GetWorld();
  Handle<FTUEInitializer> tutorial;
  std::string story;
};

TEST_F(TutorialTest, OnlyPlaysAndDrawsOfTheMatchMoveTheLessonOn) {
  using enum PlayingCardAction;
  // Comes before the match has started and must not count; otherwise the first highlight would no
  // longer be card 4.
  Act(Draw);
  MatchModel match;
  Events().Raise(MatchStartingEvent(match));
  // The start shows page 1 and card 4. Shake is ignored, Play leads to card 101, Reserve is
  // ignored, and Draw is the second play, which brings page 2 and card 7. The last two plays find
  // no card left in the order and add nothing.
  for (const auto action : {Shake, Play, Reserve, Draw, Play, Play}) Act(action);
  EXPECT_EQ(story, "started page1 card4 card101 page2 card7 ");
  EXPECT_FALSE(Testing::ObjectAt(world, "First").ActiveSelf());
  EXPECT_TRUE(Testing::ObjectAt(world, "Second").ActiveSelf());
}

TEST_F(TutorialTest, ASkipCompletesTheLessonOnceEvenIfTheMatchThenEnds) {
  tutorial->SkipTutorial();
  // Comes after the skip has already completed the lesson, so it must not add a second
  // "completed".
  tutorial->TimeWarp();
  EXPECT_EQ(story, "started skipped completed ");
}

}  // namespace
}  // namespace Orvane::Solitaire
