// Commands that check or show what is on the screen.

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/content/content_library.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// Passes as soon as one label of the object matches TEXT. The callback hands back an empty string
// for success and otherwise the reason to report, and it looks the object up anew on each try, so
// one that appears late or is replaced is still found. The texts are gathered only for that
// report.
void ExpectText(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  const std::string wanted = line.Text();
  play.WaitFor([&]() -> std::string {
    SceneObject* object = nullptr;
    if (std::string problem = FindOne(play.GetWorld(), path, object); !object) return problem;
    std::vector<std::string> shown;
    for (const auto& label : object->GetComponentsInChildren<Text>()) {
      if (MatchesWildcards(label->GetText(), wanted)) return {};
      shown.push_back(label->GetText());
    }
    return fmt::format("{} shows {}", ExactPath(*object), shown);
  });
}

// An Image is preferred to a SpriteRenderer, and the object must carry one of the two. The result
// is null when that component holds no sprite, which the callers allow for.
std::shared_ptr<Sprite> SpriteShown(const SceneObject& object) {
  const auto image = object.GetComponent<Image>();
  return image ? image->sprite : object.GetComponent<SpriteRenderer>()->sprite;
}

// For a fork that a player would take by what a label reads, as expect-text matches it, but at once; with !TEXT, by
// what it does not read.
void IfText(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  // A single word, where expect-text takes its TEXT with Text(), because the command to run
  // follows on the same line.
  std::string wanted = line.Word();
  const std::string command = line.Rest();
  const bool negated = wanted.starts_with('!');
  if (negated) wanted.erase(0, 1);
  SceneObject* object = nullptr;
  FindOne(play.GetWorld(), path, object);
  // No object means no command, for !TEXT as well: a missing object does not count as one that
  // reads otherwise.
  if (!object) return;
  const auto labels = object->GetComponentsInChildren<Text>();
  const bool reads =
      std::ranges::any_of(labels, [&](const auto& label) { return MatchesWildcards(label->GetText(), wanted); });
  // For !Claim, a label that reads Claim gives true != true and the command is skipped, while one
  // that reads Closed gives false != true and it runs. An object without labels counts as not
  // reading the text.
  if (reads != negated) RunLine(play, ScriptLine(command));
}

void ExpectSprite(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  const std::string id = line.Word();
  const bool negated = id.starts_with('!');
  // Loaded once, before the wait, and compared by pointer below, so the check relies on the
  // library giving out the same Sprite object that the screen uses. The ! is cut off before the id
  // is looked up.
  const auto wanted = play.GetWorld().Get<ContentLibrary>().Load<Sprite>(id.substr(negated ? 1 : 0));
  play.WaitFor([&]() -> std::string {
    const std::shared_ptr<Sprite> shown = SpriteShown(play.WaitForObject(path));
    return (shown == wanted) != negated ? "" : fmt::format("{} shows {}", path, shown ? shown->AssetName() : "nothing");
  });
}

// For a prize that is known by its picture, such as coins among other rewards. `*` in the id stands for any letters.
void IfSprite(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  const std::string pattern = line.Word();
  const std::string command = line.Rest();
  // Waits for the object, unlike if-text, but then looks at its sprite just once; an object that
  // shows no sprite skips the command.
  const std::shared_ptr<Sprite> shown = SpriteShown(play.WaitForObject(path));
  if (shown && MatchesWildcards(shown->AssetName(), pattern)) RunLine(play, ScriptLine(command));
}

// Alpha is left out. Each channel is clamped first, since 1.2 would otherwise give 306, which is
// 132 in hex and a digit too many. A channel of 0.5 becomes 127.5, rounds to 128 and is written
// 80.
std::string HexOf(const Color& color) {
  const auto channel = [](float part) { return static_cast<int>(std::lround(std::clamp(part, 0.f, 1.f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// The tint of a sprite in the world, as content writes it.
void ExpectColor(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  std::string wanted = line.Word();
  // HexOf writes capitals and the comparison is of plain text, so #ff8000 has to become #FF8000
  // first.
  std::ranges::transform(wanted, wanted.begin(), [](unsigned char c) { return std::toupper(c); });
  play.WaitFor([&]() -> std::string {
    const auto renderer = play.WaitForObject(path).GetComponent<SpriteRenderer>();
    if (!renderer) return path + " draws no sprite";
    const std::string shown = HexOf(renderer->color);
    return shown == wanted ? "" : fmt::format("{} is tinted {}", path, shown);
  });
}

// How much of the upper card the lower one leaves in sight, as a share of the screen's height.
void ExpectFanned(Playthrough& play, ScriptLine& line) {
  const std::string upper = line.Word();
  const std::string lower = line.Word();
  const float wanted = std::stof(line.Word());
  play.WaitFor([&]() -> std::string {
    const auto top = ScreenRectOf(play.WaitForObject(upper));
    const auto bottom = ScreenRectOf(play.WaitForObject(lower));
    if (!top || !bottom) return "one of them has no extent";
    // Measured between the two upper edges: with these at 900 and 846 on a screen 1080 high, 54 /
    // 1080 * 100 gives 5. PERCENT is a minimum, and a lower card that lies above the upper one
    // gives a negative share.
    const float shown = (top->max.y - bottom->max.y) / play.GetWorld().Get<Screen>().Size().y * 100;
    return shown >= wanted ? "" : fmt::format("{} shows {:.1f}% of the screen's height of {}", lower, shown, upper);
  });
}

void ExpectInSight(Playthrough& play, ScriptLine& line) {
  const std::string path = line.Word();
  play.WaitFor([&]() -> std::string {
    const auto area = ScreenRectOf(play.WaitForObject(path));
    const Rect screen = play.GetWorld().Get<Screen>().Bounds();
    // The union equals the screen only if the area lies wholly within it, edges included: an area
    // from 100 to 200 leaves a screen of 0 to 1280 as it is, while one that starts at -5 would
    // widen it.
    if (area && area->Union(screen) == screen) return "";
    return area ? fmt::format("{} reaches {:.0f},{:.0f} to {:.0f},{:.0f}", path, area->min.x, area->min.y, area->max.x,
                              area->max.y)
                : path + " has no extent";
  });
}

// Waits for the object to be there but not for something to cover it: the obstacle is judged once,
// as soon as the object is found.
void ExpectUnreachable(Playthrough& play, ScriptLine& line) {
  SceneObject& object = play.WaitForObject(line.Word());
  if (AimAt(object).obstacle.empty()) throw Failure(ExactPath(object) + " can be tapped");
}

void PrintTree(Playthrough& play, ScriptLine& line) {
  const Handle<SceneObject> top = line.AtEnd() ? nullptr : &play.WaitForObject(line.Word());
  World& world = play.GetWorld();
  for (const SceneObject* object : ActiveObjects(world)) {
    const auto area = ScreenRectOf(*object);
    if (!area || area->Intersection(world.Get<Screen>().Bounds()).Empty()) continue;
    if (top && !object->IsAtOrBelow(*top)) continue;

    // The upper left corner, passed through the same FlipY that tap-at applies to its input, so
    // that the printed numbers are in the coordinates a script uses.
    const Vec2 corner = FlipY(world, {area->min.x, area->max.y});
    fmt::print("{}  {:.0f},{:.0f} {:.0f}x{:.0f}", ExactPath(*object), corner.x, corner.y, area->Size().x,
               area->Size().y);
    // Line breaks are written out as \n so that each object keeps to one line of output.
    if (const auto label = object->GetComponent<Text>())
      fmt::print("  \"{}\"", ReplaceAll(label->GetText(), "\n", "\\n"));
    if (const auto control = object->GetComponent<Control>())
      fmt::print("  ({})", control->IsUsable() ? "control" : "disabled");
    fmt::print("\n");
  }
}

const CommandTable kCommands{
    {"expect-text PATH TEXT", ExpectText},
    {"if-text PATH TEXT COMMAND...", IfText},
    {"expect-sprite PATH ID", ExpectSprite},
    {"if-sprite PATH ID COMMAND...", IfSprite},
    {"expect-color PATH #RRGGBB", ExpectColor},
    {"expect-unreachable PATH", ExpectUnreachable},
    {"expect-fanned UPPER LOWER PERCENT", ExpectFanned},
    {"expect-in-sight PATH", ExpectInSight},
    {"allow-error TEXT", [](Playthrough& play, ScriptLine& line) { play.AllowError(line.Text()); }},
    {"shot FILE.png", [](Playthrough& play, ScriptLine& line) { play.SaveShot(line.Word()); }},
    {"tree [PATH]", PrintTree},
};

}  // namespace
}  // namespace Orvane::Playtest
