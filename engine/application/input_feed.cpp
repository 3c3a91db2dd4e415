/*
 * Sorts one SDL event by its type and makes at most one call on the Input, dropping the kinds it
 * has no case for. Pointer positions first go through the window, which turns them into screen
 * points. Typed characters come from text events, while key events pass on a fixed set of special
 * keys and shortcuts.
 */
#include "engine/application/input_feed.h"

#include <SDL.h>

#include "engine/application/window.h"
#include "engine/input/input.h"

namespace Orvane {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, Key> kPlain{
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
      {SDLK_ESCAPE, Key::Escape}};
  static const std::map<SDL_Keycode, Key> kShortcuts{
      {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};
  // With Ctrl or the GUI key held only the shortcuts count, so Ctrl+Left gives nothing. Without
  // them a plain A gives nothing here, and its letter arrives as text.
  const auto& keys = key.mod & (KMOD_CTRL | KMOD_GUI) ? kShortcuts : kPlain;
  const auto found = keys.find(key.sym);
  return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

void FeedInput(Input& input, const SDL_Event& event, const Window& window) {
  const auto pointOf = [&](const auto& mouse) { return window.ToScreenPoint({mouse.x, mouse.y}); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return input.MovePointer(pointOf(event.motion));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PressPointer(pointOf(event.button));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.ReleasePointer(pointOf(event.button));
      return;
    case SDL_MOUSEWHEEL:
      return input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT:
      return input.TypeText(event.text.text);
    case SDL_KEYDOWN:
      // Repeats are not filtered out, so a held Backspace presses again with each one.
      if (const auto key = KeyOf(event.key.keysym)) input.PressKey(*key);
      return;
  }
}

}  // namespace Orvane
