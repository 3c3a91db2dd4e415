/*
 * Finds scene objects by paths of names and writes such paths for objects. A path is split into
 * steps and matched from its last step upwards through the parents, so it may begin at any depth.
 * FindOne() and FindLabel() build on ObjectsAt() and explain in words why they found nothing
 * usable.
 */
#include "tools/playtest/object_path.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Orvane::Playtest {
namespace {

struct Step {
  std::string name;
  // From 1; 0 for any.
  int number = 0;
};

// "Card[2]" becomes the name "Card" with number 2. Where the brackets hold no number, as in
// "Card[x]", the whole piece stays the name.
std::vector<Step> ParseSteps(std::string_view path) {
  std::vector<Step> steps;
  for (const std::string& piece : Split(path, '/')) {
    const auto bracket = piece.rfind('[');
    const auto number = bracket != piece.npos && piece.ends_with(']')
                            ? ParseNumber<int>(piece.substr(bracket + 1, piece.size() - bracket - 2))
                            : std::nullopt;
    steps.push_back(number ? Step{piece.substr(0, bracket), *number} : Step{piece});
  }
  return steps;
}

// Inactive siblings are left out, so numbers shift as objects are switched on and off. A root has
// no siblings and stands alone.
std::vector<const SceneObject*> SiblingsNamed(const SceneObject& object, std::string_view pattern) {
  if (!object.Parent()) return {&object};
  std::vector<const SceneObject*> siblings;
  for (const auto& sibling : object.Parent()->Children()) {
    if (sibling->ActiveSelf() && MatchesWildcards(sibling->Name(), pattern)) siblings.push_back(sibling.get());
  }
  return siblings;
}

int NumberAmong(const std::vector<const SceneObject*>& siblings, const SceneObject& object) {
  return static_cast<int>(std::ranges::find(siblings, &object) - siblings.begin()) + 1;
}

// The number counts among the siblings that match the same pattern: "Card*[2]" is the second
// active child whose name begins with "Card", whatever the rest of it.
bool Matches(const SceneObject& object, const Step& step) {
  return MatchesWildcards(object.Name(), step.name) &&
         (step.number == 0 || step.number == NumberAmong(SiblingsNamed(object, step.name), object));
}

bool PathEndsWith(const SceneObject* object, std::span<const Step> steps) {
  if (steps.empty()) return true;
  if (!object) return false;
  const auto earlier = steps.first(steps.size() - 1);
  if (steps.back().name == "*" && steps.back().number == 0) {
    return PathEndsWith(object, earlier) || PathEndsWith(object->Parent(), steps);
  }
  return Matches(*object, steps.back()) && PathEndsWith(object->Parent(), earlier);
}

}  // namespace

std::vector<SceneObject*> ActiveObjects(const World& world) {
  std::vector<SceneObject*> objects;
  for (const SceneObject* root : {&world.SceneRoot(), &world.PersistentRoot()}) {
    root->Visit(Search::Active, [&](SceneObject& object) { objects.push_back(&object); });
  }
  return objects;
}

std::vector<SceneObject*> ObjectsAt(const World& world, std::string_view path) {
  const std::vector<Step> steps = ParseSteps(path);
  const auto earlier = std::span(steps).first(steps.size() - 1);
  std::vector<SceneObject*> objects = ActiveObjects(world);
  std::erase_if(objects, [&](const SceneObject* object) {
    return !Matches(*object, steps.back()) || !PathEndsWith(object->Parent(), earlier);
  });
  return objects;
}

// Sets found only when exactly one object matches. Callers start from null and test the pointer to
// tell success from a problem.
std::string FindOne(const World& world, std::string_view path, SceneObject*& found) {
  const auto objects = ObjectsAt(world, path);
  if (objects.empty()) return fmt::format("no active object is called {}", path);
  if (objects.size() > 1) {
    return fmt::format("{} names {} objects, such as {} and {}", path, objects.size(), ExactPath(*objects[0]),
                       ExactPath(*objects[1]));
  }
  found = objects.front();
  return {};
}

std::string FindLabel(const World& world, std::string_view path, Handle<Text>& found) {
  SceneObject* object = nullptr;
  if (std::string problem = FindOne(world, path, object); !object) return problem;
  found = object->GetComponentInChildren<Text>();
  return found ? "" : fmt::format("{} has no label", path);
}

std::string ExactPath(const SceneObject& object) {
  // A number is added only where active siblings share the name, so the second of two cards ends
  // in "Card[2]" and a lone one in "Card".
  const auto namesakes = SiblingsNamed(object, object.Name());
  const std::string name =
      namesakes.size() > 1 ? fmt::format("{}[{}]", object.Name(), NumberAmong(namesakes, object)) : object.Name();
  return object.Parent() ? ExactPath(*object.Parent()) + '/' + name : name;
}

bool MatchesWildcards(std::string_view text, std::string_view pattern) {
  const auto star = pattern.find('*');
  if (star == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // The end of the text is tried too, so that a star can stand for nothing: "Card" matches "Card*"
  // with an empty rest.
  for (auto from = star; from <= text.size(); ++from) {
    if (MatchesWildcards(text.substr(from), pattern.substr(star + 1))) return true;
  }
  return false;
}

}  // namespace Orvane::Playtest
