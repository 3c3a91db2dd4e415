/*
 * Walks an index along a row of stops; Current() alone checks it against the row.
 */
#include "game/match/cameras/camera_stops.h"

#include "engine/core/random.h"

namespace Orvane::Solitaire {

const CameraStopPoint* CameraStops::Current() const { return index >= 0 && index < Count() ? &stops[index] : nullptr; }

bool CameraStops::Next(bool restartIfAtEnd) {
  // On an empty row 0 >= -1 holds, so a restart gives true and Current() stays null.
  const bool atEnd = index >= Count() - 1;
  if (atEnd && !restartIfAtEnd) return false;
  index = atEnd ? 0 : index + 1;
  return true;
}

bool CameraStops::Previous() {
  if (index <= 0) return false;
  --index;
  return true;
}

void CameraStops::PickRandom(Random& random) { index = random.Range(0, Count() - 1); }

}  // namespace Orvane::Solitaire
