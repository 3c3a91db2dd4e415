// The player's pointer and keyboard, as they stand for the current frame. A system of the world.
//
// There is one pointer: the mouse with its main button, or the first finger on the glass. Positions are screen pixels
// from the bottom left. The host (the window, scripted play, a test) reports what happens at any time; a frame takes
// in at most one press or release, so even the quickest tap is seen as both.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/types/enum.h"

namespace Orvane {

class World;

enum class TouchPhase { None, Began, Moved, Stationary, Ended };

// The keys that edit a text or leave a screen. The host maps the platform's shortcuts to the last four.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape, SelectAll, Copy, Cut, Paste };
ORVANE_ENUM(Key, Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape, SelectAll, Copy, Cut, Paste)

// Typed UTF-8 text, or a key.
using Keystroke = std::variant<std::string, Key>;

class Input : public Object {
 public:
  // The finger id of the mouse.
  static constexpr int kMouse = -1;

  explicit Input(World& world);

  Vec2 PointerPosition() const { return position; }
  // Since the last frame; zero in the frame of a press.
  Vec2 PointerDelta() const { return delta; }
  TouchPhase PointerPhase() const { return phase; }
  bool PointerWentDown() const { return phase == TouchPhase::Began; }
  bool PointerWentUp() const { return phase == TouchPhase::Ended; }
  bool PointerHeld() const { return phase != TouchPhase::None && phase != TouchPhase::Ended; }
  // Notches of the wheel; positive y is away from the player.
  Vec2 Wheel() const { return wheel; }
  const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

  // For the host. While one finger is down, the others are ignored.

  void MovePointer(Vec2 to, int fingerId = kMouse);
  void PressPointer(Vec2 at, int fingerId = kMouse);
  void ReleasePointer(Vec2 at, int fingerId = kMouse);
  void TurnWheel(Vec2 notches) { pendingWheel += notches; }
  void TypeText(std::string text) { pendingKeystrokes.emplace_back(std::move(text)); }
  void PressKey(Key key) { pendingKeystrokes.emplace_back(key); }

  // True while a text field has the focus, so that the host can offer a keyboard.
  bool wantsText = false;

 private:
  struct Report {
    TouchPhase phase;
    Vec2 position;
    int finger;
  };

  void BeginFrame();
  void TakePointerReports();

  std::deque<Report> reports;
  std::vector<Keystroke> pendingKeystrokes;
  Vec2 pendingWheel{0};

  Vec2 position{-1};
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::None;
  int finger = kMouse;
  Vec2 wheel{0};
  std::vector<Keystroke> keystrokes;
};

}  // namespace Orvane
