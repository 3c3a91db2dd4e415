// Commands for trying a piece of content without playing up to it.

#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// Puts a scene or a single template into the running world by name, then steps so that the next
// line finds it there. A template goes under the named parent, which is waited for, or else stands
// by itself.
void LoadScene(Playthrough& play, ScriptLine& line) {
  play.GetWorld().LoadScene(line.Word());
  play.Step();
}

void ShowTemplate(Playthrough& play, ScriptLine& line) {
  World& world = play.GetWorld();
  auto& library = world.Get<ContentLibrary>();
  const SceneObject& source = library.LoadTemplate(line.Word());

  SceneObject* parent = line.AtEnd() ? nullptr : &play.WaitForObject(line.Word());
  // Interface templates without a canvas of their own are given one; others stay without a parent.
  if (!parent && source.GetComponent<RectTransform>() && !source.GetComponent<Canvas>()) {
    parent = &Instantiate(library.LoadTemplate("widgets/canvas"));
  }
  Instantiate(world.RootContainer(), source, parent);
  play.Step();
}

const CommandTable kCommands{
    {"scene NAME", LoadScene},
    {"show TEMPLATE [PARENT]", ShowTemplate},
};

}  // namespace
}  // namespace Orvane::Playtest
