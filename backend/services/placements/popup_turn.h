// The popups that come of their own accord, those of the placements and others such as the tournament's choice of
// team, take turns at the screen, so that two of them never show at once. Each takes the turn before it shows and
// gives it back when it has gone; one that finds the turn taken waits until it is given back.
//
//   turn.Take(blockade, this, {this, [this] { content->SetActive(true); }});
//   ...
//   turn.Release();
//
// A bonus game that a prize starts can come in the middle of a turn, as the daily wheel's does; it blocks the target
// Game while it runs, and nothing new shows until it is over, not even within the turn that it came in. When a target
// is freed, those that wait for it are asked in the order in which they began to wait. Main thread only.
#pragma once

#include <memory>

#include "backend/foundation/utility/blockade.h"

namespace Orvane::Backend {

enum class PopupTurnTarget {
  // Held by the one that has the turn.
  Screen,
  // Held by a bonus game while it runs.
  Game,
};

class PopupTurn {
 public:
  PopupTurn() = default;
  PopupTurn(const PopupTurn&) = delete;
  PopupTurn& operator=(const PopupTurn&) = delete;
  // Gives the turn back, so that one that dies while it shows holds up nobody.
  ~PopupTurn() { Release(); }

  // Runs `show` with the turn taken, at once when the turn is free and no game runs, or else once that is so. One
  // that has the turn already waits only for a game. While it waits, a later `show` replaces the earlier one.
  void Take(Handle<IBlockade> blockade, const Object* owner, Callback<> show);
  // Gives the turn back, or stops waiting for it.
  void Release();

  bool Held() const { return static_cast<bool>(token); }
  bool Waiting() const { return static_cast<bool>(pending); }

 private:
  void TryToTake();
  void WaitFor(BlockadeTarget target);

  Handle<IBlockade> blockade;
  const Object* owner = nullptr;
  Callback<> pending;
  BlockadeToken token;
  // A wake-up that comes after this turn has gone, or after its wait was given up, finds its own copy expired.
  std::shared_ptr<int> wait;
};

}  // namespace Orvane::Backend
