/*
 * Turns random draws into gestures on the running game. Act() picks a place, drops it if it lies
 * on an avoided object, and otherwise hands it to Hand for a tap or a drag. A place comes from the
 * bot, from a shuffled search of controls and colliders, or from anywhere on the screen, each
 * source standing in when the one before has nothing. The draws come from play.Chance(), so adding
 * or reordering one changes the rest of a run.
 */
#include "tools/playtest/endurance/monkey.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/event_system.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/match_setup.h"
#include "game/model/windowless/bot.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/object_path.h"

namespace Orvane::Playtest {
namespace {

constexpr int kLongestPause = 40;
constexpr const char* kTexts[] = {"ann@example.org", "correct horse", "@", " ", "é漢🂡", "<sprite=9>{0}"};

}  // namespace

void Monkey::Act() {
  auto& input = play.GetWorld().Get<Input>();
  if (input.wantsText && !OneIn(3)) Type();

  const Vec2 place = ChoosePlace();
  // An avoided place still costs a frame, so a caller that repeats Act() moves the game on even
  // when gesture after gesture is refused.
  if (IsAvoided(place)) return play.Step();
  ++gestures["gestures"];
  ++gestures["gestures in " + play.GetWorld().SceneName()];
  if (OneIn(6)) {
    Hand(play).Drag(place, ChoosePlace());
  } else {
    Hand(play).TapAt(place);
  }
  if (OneIn(40)) input.TurnWheel({0, play.Chance().Range(-3, 4)});
  if (OneIn(2)) play.Step(play.Chance().Next(kLongestPause));
}

// The paths are looked up afresh for each point, so objects that appear after Avoid() are covered
// too. A point where the event system finds nothing is not avoided.
bool Monkey::IsAvoided(Vec2 point) const {
  World& world = play.GetWorld();
  const SceneObject* hit = world.Get<EventSystem>().ObjectAt(point);
  return hit && std::ranges::any_of(avoided, [&](const std::string& path) {
           return std::ranges::any_of(ObjectsAt(world, path),
                                      [&](const SceneObject* top) { return hit->IsAtOrBelow(*top); });
         });
}

// While the bot has a reachable move, it gets 2/3 of the places, something that answers up to 1/3
// * 7/8 = 7/24, and a blind spot the remaining 1/24 or more.
Vec2 Monkey::ChoosePlace() {
  std::optional<Vec2> place = OneIn(3) ? std::nullopt : BotsMove();
  if (!place && !OneIn(8)) place = SomethingThatAnswers();
  return place ? *place : play.GetWorld().Get<Screen>().Size() * Vec2{play.Chance().Value(), play.Chance().Value()};
}

std::optional<Vec2> Monkey::BotsMove() {
  const auto setup = play.GetWorld().SceneRoot().GetComponentInChildren<Solitaire::MatchSetup>();
  const auto* card = setup && setup->Model() ? Solitaire::Bot::ChooseMove(*setup->Model()) : nullptr;
  // The rules make a new card some frames before the table shows it.
  const Solitaire::CardView* view = card ? setup->LookupTable().Find(*card) : nullptr;
  if (!view) return std::nullopt;
  const Aim aim = AimAt(view->Owner());
  return aim.obstacle.empty() ? std::optional(aim.point) : std::nullopt;
}

std::optional<Vec2> Monkey::SomethingThatAnswers() {
  World& world = play.GetWorld();
  std::vector<Handle<Component>> targets;
  for (const auto& control : world.FindComponents<Control>()) targets.emplace_back(control);
  for (const auto& collider : world.FindComponents<BoxCollider>()) targets.emplace_back(collider);
  play.Chance().Shuffle(targets);
  for (const auto& target : targets) {
    if (!target->IsRunning()) continue;
    // One spot each: searching every covered card for an open corner would take most of the run.
    const Vec2 share{play.Chance().Range(0.1f, 0.9f), play.Chance().Range(0.1f, 0.9f)};
    const auto area = ScreenRectOf(target->Owner());
    if (!area) continue;
    const Vec2 point = area->min + area->Size() * share;
    if (ObstacleAt(target->Owner(), point).empty()) return point;
  }
  return std::nullopt;
}

void Monkey::Type() {
  auto& input = play.GetWorld().Get<Input>();
  if (OneIn(2)) input.PressKey(Key::SelectAll);
  input.TypeText(kTexts[play.Chance().Next(std::ssize(kTexts))]);
  // The + 1 lets Paste itself be drawn, as Next() stops short of its argument.
  input.PressKey(static_cast<Key>(play.Chance().Next(static_cast<int>(Key::Paste) + 1)));
  play.Step();
}

}  // namespace Orvane::Playtest
