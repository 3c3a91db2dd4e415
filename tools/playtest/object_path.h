// How a script names an active object: by any end of its path. `*` inside a name stands for any letters, a `*` between
// two slashes for any number of levels, and `Row[2]` for the second of the active siblings that match "Row".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Orvane {
class SceneObject;
class Text;
class World;
}  // namespace Orvane

namespace Orvane::Playtest {

// In the order of the hierarchy.
std::vector<SceneObject*> ActiveObjects(const World& world);
std::vector<SceneObject*> ObjectsAt(const World& world, std::string_view path);
// Sets `found` when the path names exactly one object, and otherwise tells what is wrong.
std::string FindOne(const World& world, std::string_view path, SceneObject*& found);
// The same for the first active label at or below that object.
std::string FindLabel(const World& world, std::string_view path, Handle<Text>& found);

// A whole path that leads to this object alone.
std::string ExactPath(const SceneObject& object);

bool MatchesWildcards(std::string_view text, std::string_view pattern);

}  // namespace Orvane::Playtest
