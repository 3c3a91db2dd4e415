// Commands that let time pass.

#include <atomic>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/graphics/stage.h"
#include "engine/net/http_client.h"
#include "engine/ui/text.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

void WaitForScene(Playthrough& play, ScriptLine& line) {
  const std::string name = line.Word();
  play.WaitFor([&]() -> std::string {
    const std::string& current = play.GetWorld().SceneName();
    return MatchesWildcards(current, name) ? "" : "the scene is " + current;
  });
}

void WaitForObject(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  play.WaitFor([&]() -> std::string { return ObjectsAt(play.GetWorld(), path).empty() ? "it is not there" : ""; });
}

// Passes at once when nothing is at the path, even if nothing ever was, so a script that means to
// see an object go has to wait for it first.
void WaitUntilGone(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  play.WaitFor([&]() -> std::string {
    const auto objects = ObjectsAt(play.GetWorld(), path);
    return objects.empty() ? "" : ExactPath(*objects.front()) + " is still there";
  });
}

// What is shown and, unless an animator moves it, where. Animators say for themselves whether they are only idling.
struct Looks {
  explicit Looks(World& world) {
    Add(world.SceneRoot(), false);
    Add(world.PersistentRoot(), false);
  }
  bool operator==(const Looks&) const = default;

  void Add(const SceneObject& object, bool animated) {
    // Inherited by everything below: the position of a child under an animator is left out too,
    // while its text is still compared.
    animated = animated || object.GetComponent<Animator>();
    if (!animated) places.push_back(object.LocalPosition());
    if (const auto label = object.GetComponent<Text>()) texts += label->GetText();
    for (const auto& child : object.Children()) {
      // Hidden children are skipped, so showing one that no animator moves adds a place and makes
      // the looks differ.
      if (child->ActiveSelf()) Add(*child, animated);
    }
  }

  std::vector<Vec3> places;
  std::string texts;
};

// Gives up without failing, since some screens never rest.
void Settle(Playthrough& play, ScriptLine&) {
  // Rest means 4 quiet looks in a row, 5 frames apart, so at least 20 frames. After 120 looks, or
  // 600 frames, the wait ends anyway.
  constexpr int kFramesPerLook = 5;
  constexpr int kQuietLooks = 4;
  constexpr int kMostLooks = 120;

  World& world = play.GetWorld();
  Looks before(world);
  for (int looks = 0, quiet = 0; looks < kMostLooks && quiet < kQuietLooks; ++looks) {
    play.Step(kFramesPerLook);
    const bool busy =
        world.Get<AnimationSystem>().IsBusy() || world.Get<HttpClient>().Busy() || !world.GetMainLoop().Idle();
    const Looks now(world);
    // The exchange stands before the busy test so that it runs on each look: it stores the new
    // look and gives back the last one to compare. A change, or work under way, starts the count
    // again from 0.
    quiet = std::exchange(before, now) == now && !busy ? quiet + 1 : 0;
  }
}

void WaitUntilStill(Playthrough& play, ScriptLine&) {
  constexpr int kFramesPerLook = 50;
  DrawList before, now;
  play.WaitFor([&]() -> std::string {
    play.Step(kFramesPerLook);
    // The last picture becomes the one to compare with. On the first pass that is still the empty
    // list, so a screen that draws anything needs at least two passes, or 100 frames.
    std::swap(before, now);
    play.GetWorld().Get<Stage>().Paint(now);
    return now == before ? "" : "the picture still changes";
  });
}

// A screen left alone must come to rest within this long, and stay so: it draws no picture from then on.
void ExpectRest(Playthrough& play, ScriptLine&) {
  constexpr double kUntouched = 5;
  constexpr double kWatched = 3;
  play.Step(std::lround(kUntouched / World::kFrameSeconds));
  DrawList first, now;
  // Each later frame is held against this one picture, not against the frame before it, so a slow
  // drift counts as a change as well.
  play.GetWorld().Get<Stage>().Paint(first);
  for (int frame = 0; frame < std::lround(kWatched / World::kFrameSeconds); ++frame) {
    play.Step();
    play.GetWorld().Get<Stage>().Paint(now);
    if (now == first) continue;
    std::string where;
    for (const Rect& rect : now.Damage(first)) {
      where += fmt::format(" [{} {} to {} {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }
    throw Failure(fmt::format("the picture still changes {:.1f} s after the last touch, in pixels{}",
                              kUntouched + frame * World::kFrameSeconds, where));
  }
}

// The server's threads log too.
void WaitForLog(Playthrough& play, ScriptLine& line) {
  const std::string text = line.Text();
  // Atomic, as the listener may run on another thread while the wait reads the flag. The listener
  // is declared after the text and the flag, so it is destroyed before them, and it hears only
  // what is logged from here on.
  std::atomic<bool> heard = false;
  const Log::Listener listener([&](Log::Level, std::string_view message) {
    if (message.find(text) != std::string_view::npos) heard = true;
    return false;
  });
  play.WaitFor([&] { return heard ? std::string() : "the game has not logged: " + text; });
}

// Moves the clock without playing the frames in between, where the seconds command steps through
// them; one frame is then played at the new time.
void AdvanceClock(Playthrough& play, ScriptLine& line) {
  play.GetWorld().GetClock().Skip(line.Number());
  play.Step();
}

const CommandTable kCommands{
    {"wait-scene NAME", WaitForScene},
    {"wait PATH", WaitForObject},
    {"wait-gone PATH", WaitUntilGone},
    {"settle", Settle},
    {"wait-still", WaitUntilStill},
    {"expect-rest", ExpectRest},
    {"frames N", [](Playthrough& play, ScriptLine& line) { play.Step(std::lround(line.Number())); }},
    {"seconds N",
     [](Playthrough& play, ScriptLine& line) { play.Step(std::lround(line.Number() / World::kFrameSeconds)); }},
    {"advance-clock SECONDS", AdvanceClock},
    {"wait-log TEXT", WaitForLog},
};

}  // namespace
}  // namespace Orvane::Playtest
