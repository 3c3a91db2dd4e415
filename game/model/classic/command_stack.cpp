/*
 * Keeps all inverses in one flat list and marks each command by its first index. With starts 0 and
 * 3 and five actions, Apply runs 4, then 3.
 */
#include "game/model/classic/command_stack.h"

namespace Orvane::Solitaire::Klondike {

void CommandStack::Add(RevertAction action) {
  if (!locked && !commandStarts.empty()) actions.push_back(std::move(action));
}

bool CommandStack::Apply() {
  if (commandStarts.empty()) return false;
  const std::size_t start = commandStarts.back();
  commandStarts.pop_back();
  // An inverse that itself calls Add must not grow the list being emptied.
  locked = true;
  for (; actions.size() > start; actions.pop_back()) actions.back()();
  locked = false;
  return true;
}

}  // namespace Orvane::Solitaire::Klondike
