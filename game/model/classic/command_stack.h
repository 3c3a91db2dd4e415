// The undo history of a classic game: one command for each action of the player, made of the inverses of its changes.
#pragma once

#include <functional>
#include <vector>

namespace Orvane::Solitaire::Klondike {

using RevertAction = std::function<void()>;

class CommandStack {
 public:
  int Count() const { return static_cast<int>(commandStarts.size()); }

  // Opens a new command.
  void Push() { commandStarts.push_back(actions.size()); }
  // Joins the newest command. It is dropped before the first one, so a deal cannot be undone, and while undoing.
  void Add(RevertAction action);
  // Runs the newest command backwards and forgets it. False when there is none.
  bool Apply();

 private:
  std::vector<RevertAction> actions;
  std::vector<std::size_t> commandStarts;
  bool locked = false;
};

}  // namespace Orvane::Solitaire::Klondike
