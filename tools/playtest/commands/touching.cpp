// Commands that go through the input system.

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// "640,360".
std::optional<Vec2> ParsePoint(const std::string& word) {
  // A word without a comma gives one piece that is both front and back, so the count is checked
  // too: 640 and 1,2,3 are both refused. PlaceOf takes a word that is no point for an object's
  // path.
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
  // The braces matter: they make the two reads run from left to right, X and then Y, which the
  // arguments of a function call would not promise.
  const Vec2 point{line.Number(), line.Number()};
  Hand(play).TapAt(FlipY(play.GetWorld(), point));
}

void Drag(Playthrough& play, ScriptLine& line) {
  Hand hand(play);
  const std::string from = line.Word();
  // A start given as a path goes through WaitToReach, while a point is used as it is. The end is
  // looked up only after that.
  const Vec2 start = ParsePoint(from) ? PlaceOf(play, from) : hand.WaitToReach(from);
  hand.Drag(start, PlaceOf(play, line.Word()));
}

void TurnWheel(Playthrough& play, ScriptLine& line) {
  auto& input = play.GetWorld().Get<Input>();
  // The wheel's turn carries no place of its own, so the pointer has to be moved there first.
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

const CommandTable kCommands{
    {"tap PATH", [](Playthrough& play, ScriptLine& line) { Hand(play).Tap(line.Word()); }},
    {"tap-at X Y", TapAt},
    {"drag FROM TO", Drag},
    {"wheel PLACE NOTCHES", TurnWheel},
    {"type TEXT", TypeText},
    {"key NAME", PressKey},
};

}  // namespace
}  // namespace Orvane::Playtest
