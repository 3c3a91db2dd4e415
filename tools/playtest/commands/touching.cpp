// Commands that go through the input system.

#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/controls/control.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// "640,360".
std::optional<Vec2> ParsePoint(const std::string& word) {
  const auto pieces = Split(word, ',');
  const auto x = ParseNumber<float>(pieces.front());
  const auto y = ParseNumber<float>(pieces.back());
  return pieces.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Vec2 PlaceOf(Playthrough& play, const std::string& word) {
  if (const auto point = ParsePoint(word)) return FlipY(play.GetWorld(), *point);
  return AimAt(play.WaitForObject(word)).point;
}

void TapAt(Playthrough& play, ScriptLine& line) {
  const Vec2 point{line.Number(), line.Number()};
  Hand(play).TapAt(FlipY(play.GetWorld(), point));
}

void Drag(Playthrough& play, ScriptLine& line) {
  Hand hand(play);
  const std::string from = line.Word();
  const Vec2 start = ParsePoint(from) ? PlaceOf(play, from) : hand.WaitToReach(from);
  hand.Drag(start, PlaceOf(play, line.Word()));
}

void TurnWheel(Playthrough& play, ScriptLine& line) {
  auto& input = play.GetWorld().Get<Input>();
  input.MovePointer(PlaceOf(play, line.Word()));
  input.TurnWheel({0, -line.Number()});
  play.Step();
}

void TypeText(Playthrough& play, ScriptLine& line) {
  auto& input = play.GetWorld().Get<Input>();
  if (!input.wantsText) throw Failure("no text field has the focus");
  input.TypeText(line.Text());
  play.Step();
}

void PressKey(Playthrough& play, ScriptLine& line) {
  const auto key = ParseEnum<Key>(line.Word());
  if (!key) throw Failure("there is no such key");
  play.GetWorld().Get<Input>().PressKey(*key);
  play.Step();
}

// Mostly on something that answers, since blind taps seldom get anywhere.
Vec2 RandomPlace(Playthrough& play) {
  World& world = play.GetWorld();
  std::vector<Handle<Component>> targets;
  for (const auto& control : world.FindComponents<Control>()) targets.emplace_back(control);
  for (const auto& collider : world.FindComponents<BoxCollider>()) targets.emplace_back(collider);
  play.Chance().Shuffle(targets);
  if (play.Chance().Next(5) == 0) targets.clear();
  for (const auto& target : targets) {
    if (!target->IsRunning()) continue;
    if (const Aim aim = AimAt(target->Owner()); aim.obstacle.empty()) return aim.point;
  }
  return world.Get<Screen>().Size() * Vec2{play.Chance().Value(), play.Chance().Value()};
}

void Monkey(Playthrough& play, ScriptLine& line) {
  constexpr int kLongestPause = 30;
  Hand hand(play);
  for (double left = line.Number(); left > 0; --left) {
    const Vec2 place = RandomPlace(play);
    play.Chance().Next(5) == 0 ? hand.Drag(place, RandomPlace(play)) : hand.TapAt(place);
    play.Step(play.Chance().Next(kLongestPause));
  }
}

const CommandTable kCommands{
    {"tap PATH", [](Playthrough& play, ScriptLine& line) { Hand(play).Tap(line.Word()); }},
    {"tap-at X Y", TapAt},
    {"drag FROM TO", Drag},
    {"wheel PLACE NOTCHES", TurnWheel},
    {"type TEXT", TypeText},
    {"key NAME", PressKey},
    {"monkey N", Monkey},
};

}  // namespace
}  // namespace Orvane::Playtest
