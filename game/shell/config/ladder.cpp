/*
 * Turns a failed content check into a thrown DataError that carries the problem and its field.
 */
#include "game/shell/config/ladder.h"

#include "engine/core/types/serialization.h"

namespace Orvane::Solitaire {

void RequireContent(bool holds, std::string field, std::string problem) {
  if (holds) return;
  DataError error(std::move(problem));
  error.Under(std::move(field));
  throw error;
}

}  // namespace Orvane::Solitaire
