// A row of poses for a camera, and which of them it is at.
#pragma once

#include <vector>

#include "game/shell/config/world_config.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class CameraStops {
 public:
  void Add(const CameraStopPoint& stop) { stops.push_back(stop); }
  // Keeps the index.
  void Clear() { stops.clear(); }

  int Index() const { return index; }
  void SetIndex(int newIndex) { index = newIndex; }
  // Null when the index lies outside the row.
  const CameraStopPoint* Current() const;

  // These two give false when there is nowhere to go.
  bool Next(bool restartIfAtEnd);
  bool Previous();
  // Any stop but the last.
  void PickRandom(Random& random);

 private:
  int Count() const { return static_cast<int>(stops.size()); }

  std::vector<CameraStopPoint> stops;
  int index = 0;
};

}  // namespace Orvane::Solitaire
