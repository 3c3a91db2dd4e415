#include "engine/graphics/draw_list.h"

#include <cstring>

namespace Orvane {
namespace {

template <class T>
bool SameRange(const std::vector<T>& a, const std::vector<T>& b, int first, int count) {
  return count == 0 || std::memcmp(&a[first], &b[first], count * sizeof(T)) == 0;
}

}  // namespace

std::size_t DrawList::CommonBatches(const DrawList& other) const {
  if (size != other.size || glyphGeneration != other.glyphGeneration) return 0;
  const auto same = [&](const DrawBatch& own, const DrawBatch& theirs) {
    return own == theirs && SameRange(vertices, other.vertices, own.firstVertex, own.vertexCount) &&
           SameRange(indices, other.indices, own.firstIndex, own.indexCount);
  };
  return std::ranges::mismatch(batches, other.batches, same).in1 - batches.begin();
}

bool DrawList::operator==(const DrawList& other) const {
  return size == other.size && batches.size() == other.batches.size() && CommonBatches(other) == batches.size();
}

}  // namespace Orvane
