// The moves of a level that can still be undone. Its owner feeds it every RegisterRevertEntry.
#pragma once

#include <vector>

#include "game/model/events/undo_events.h"

namespace Orvane::Solitaire {

class UndoHistory {
 public:
  void Add(const RevertEntry& entry) {
    if (entry.cardModel) {
      entries.push_back(entry);
    } else {
      entries.clear();
    }
  }

  bool Empty() const { return entries.empty(); }

  // The newest entry; one without a card when there is none.
  RevertEntry Newest() const { return Empty() ? RevertEntry() : entries.back(); }
  RevertEntry Pop() {
    const RevertEntry newest = Newest();
    if (!Empty()) entries.pop_back();
    return newest;
  }

 private:
  std::vector<RevertEntry> entries;
};

}  // namespace Orvane::Solitaire
