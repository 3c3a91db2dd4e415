// The popups that come of their own accord, those of the placements and others such as the tournament's choice of
// team, take turns at the screen, so that two of them never show at once. Each takes the turn before it shows and
// gives it back when it has gone; one that finds the turn taken waits until it is given back.
//
//   turn.Take(blockade, this, {this, [this] { content->SetActive(true); }});
//   ...
//   turn.Release();
//
// The turn is a blockade target of its own; one that must also wait for other targets names them in Take. When the
// turn is given back, those that wait for it are asked in the order in which they began to wait. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/utility/blockade.h"

namespace Orvane::Backend {

// Held by the one popup that has the turn.
enum class PopupTurnTarget { Screen };

class PopupTurn {
 public:
  PopupTurn() = default;
  PopupTurn(const PopupTurn&) = delete;
  PopupTurn& operator=(const PopupTurn&) = delete;
  // Gives the turn back, so that one that dies while it shows holds up nobody.
  ~PopupTurn() { Release(); }

  // Runs `show` with the turn taken, at once when the turn and each of `alsoFree` are free, or else once they are.
  // Called again while it has the turn it runs `show` at once; while it waits, the later `show` replaces the earlier.
  void Take(Handle<IBlockade> blockade, const Object* owner, Callback<> show,
            std::vector<BlockadeTarget> alsoFree = {});
  // Gives the turn back, or stops waiting for it.
  void Release();

  bool Held() const { return static_cast<bool>(token); }
  bool Waiting() const { return static_cast<bool>(pending); }

 private:
  void TryToTake();
  void WaitFor(BlockadeTarget target);

  Handle<IBlockade> blockade;
  const Object* owner = nullptr;
  std::vector<BlockadeTarget> targets;
  Callback<> pending;
  BlockadeToken token;
  // A wake-up that comes after this turn has gone, or after its wait was given up, finds its own copy expired.
  std::shared_ptr<int> wait;
};

}  // namespace Orvane::Backend
