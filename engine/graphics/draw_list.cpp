#include "engine/graphics/draw_list.h"

#include <cstring>
#include <limits>

namespace Orvane {
namespace {

template <class T>
bool SameRange(const std::vector<T>& a, const std::vector<T>& b, int first, int count) {
  return count == 0 || std::memcmp(&a[first], &b[first], count * sizeof(T)) == 0;
}

// Draws the same as the other list's batch, wherever in its list that is.
bool SameBatch(const DrawList& list, const DrawBatch& own, const DrawList& other, const DrawBatch& theirs) {
  return own.source == theirs.source && own.sprite == theirs.sprite && own.variant == theirs.variant &&
         own.clip == theirs.clip && own.vertexCount == theirs.vertexCount && own.indexCount == theirs.indexCount &&
         (own.vertexCount == 0 || std::memcmp(&list.vertices[own.firstVertex], &other.vertices[theirs.firstVertex],
                                              own.vertexCount * sizeof(DrawVertex)) == 0) &&
         (own.indexCount == 0 || std::memcmp(&list.indices[own.firstIndex], &other.indices[theirs.firstIndex],
                                             own.indexCount * sizeof(int)) == 0);
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

// Joins rectangles that overlap, and then those whose union wastes the least, until there are few enough.
std::vector<Rect> Merged(std::vector<Rect> rects, std::size_t most) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
        if (rects[i].Intersection(rects[j]).Empty()) continue;
        rects[i] = rects[i].Union(rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
    if (joined || rects.size() <= most) continue;
    std::pair<std::size_t, std::size_t> best{0, 1};
    float leastWaste = INFINITY;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const float waste = Area(rects[i].Union(rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (waste < leastWaste) leastWaste = waste, best = {i, j};
      }
    }
    rects[best.first] = rects[best.first].Union(rects[best.second]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best.second));
    joined = true;
  }
  return rects;
}

// Adds the triangles that differ between two batches alike but for their vertices, as a batch can hold things far
// apart, such as all the labels that one page of glyphs draws; false if they are not so alike, or too many differ.
bool ChangedTriangles(const DrawList& list, const DrawList& before, const DrawBatch& theirs, const DrawBatch& own,
                      std::vector<Rect>& rects) {
  constexpr std::size_t kMostTriangles = 64;
  if (own.source == DrawBatch::Source::Blur || own.source != theirs.source || own.sprite != theirs.sprite ||
      own.variant != theirs.variant || own.clip != theirs.clip || own.vertexCount != theirs.vertexCount ||
      own.indexCount != theirs.indexCount ||
      (own.indexCount > 0 && std::memcmp(&list.indices[own.firstIndex], &before.indices[theirs.firstIndex],
                                         own.indexCount * sizeof(int)) != 0)) {
    return false;
  }
  const auto reach = [](const DrawList& from, const DrawBatch& batch, const int* corners) {
    Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int k = 0; k < 3; ++k) {
      const DrawVertex& vertex = from.vertices[batch.firstVertex + corners[k]];
      covered = covered.Union({Vec2(vertex.x, vertex.y), Vec2(vertex.x, vertex.y)});
    }
    return from.Bounded(covered, batch.clip);
  };
  std::vector<Rect> found;
  for (int t = 0; t + 2 < own.indexCount; t += 3) {
    const int* corners = &list.indices[own.firstIndex + t];
    bool same = true;
    for (int k = 0; k < 3 && same; ++k) {
      same = std::memcmp(&list.vertices[own.firstVertex + corners[k]],
                         &before.vertices[theirs.firstVertex + corners[k]], sizeof(DrawVertex)) == 0;
    }
    if (same) continue;
    for (const Rect& rect : {reach(list, own, corners), reach(before, theirs, corners)}) {
      if (rect.Empty()) continue;
      if (!found.empty() && !found.back().Intersection(rect).Empty()) {
        found.back() = found.back().Union(rect);
      } else {
        found.push_back(rect);
      }
    }
    if (found.size() > kMostTriangles) return false;
  }
  rects.insert(rects.end(), found.begin(), found.end());
  return true;
}

}  // namespace

Rect DrawList::Bounded(const Rect& covered, const Rect& clip) const {
  // The clip runs up from the bottom.
  const Rect flipped{{clip.min.x, size.y - clip.max.y}, {clip.max.x, size.y - clip.min.y}};
  // Whole pixels, and one more round them for what filtering and rounding reach.
  const Rect reach = covered.Intersection(flipped).Intersection(Whole());
  if (reach.Empty()) return {};
  return Rect{glm::floor(reach.min) - 1.f, glm::ceil(reach.max) + 1.f}.Intersection(Whole());
}

Rect DrawList::Reach(const DrawBatch& batch) const {
  Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
  for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; ++i) {
    const Vec2 at(vertices[i].x, vertices[i].y);
    covered = covered.Union({at, at});
  }
  return Bounded(covered, batch.clip);
}

std::vector<Rect> DrawList::Damage(const DrawList& before) const {
  // The other list may hold more batches.
  return DamageBefore(before, std::numeric_limits<std::size_t>::max());
}

std::vector<Rect> DrawList::DamageBefore(const DrawList& before, std::size_t end) const {
  if (size != before.size || glyphGeneration != before.glyphGeneration || before.batches.empty()) return {Whole()};
  const std::size_t prefix = CommonBatches(before);
  if (prefix == batches.size() && prefix == before.batches.size()) return {};

  std::size_t suffix = 0;
  const std::size_t room = std::min(batches.size(), before.batches.size()) - prefix;
  while (suffix < room && SameBatch(*this, batches[batches.size() - 1 - suffix], before,
                                    before.batches[before.batches.size() - 1 - suffix])) {
    ++suffix;
  }
  const std::size_t ownEnd = batches.size() - suffix, theirEnd = before.batches.size() - suffix;

  // With the batch whose change each holds, for the blurs over it.
  std::vector<Rect> rects;
  std::vector<std::size_t> changedBatches;
  const auto add = [&](const Rect& rect, std::size_t batch) {
    if (rect.Empty() || batch >= end) return;
    rects.push_back(rect);
    changedBatches.push_back(batch);
  };
  const bool alike = ownEnd == theirEnd;
  if (alike) {
    // The same number changed: most often the same things, moved or faded.
    for (std::size_t i = prefix; i < ownEnd; ++i) {
      if (SameBatch(*this, batches[i], before, before.batches[i])) continue;
      if (i >= end) break;
      if (ChangedTriangles(*this, before, before.batches[i], batches[i], rects)) {
        changedBatches.resize(rects.size(), i);
      } else {
        add(Reach(batches[i]), i);
        add(before.Reach(before.batches[i]), i);
      }
    }
  } else {
    for (std::size_t i = prefix; i < ownEnd; ++i) add(Reach(batches[i]), i);
    for (std::size_t i = prefix; i < theirEnd; ++i) add(before.Reach(before.batches[i]), i);
  }
  // What a blur shows is all that is behind it: a change there spreads as far as the blur reaches. A blur that has
  // itself changed, or whose list changed in length before it, changes as a whole.
  const float spread = size.y * kBlurSpread;
  for (std::size_t i = prefix + 1; i < batches.size(); ++i) {
    if (batches[i].source != DrawBatch::Source::Blur) continue;
    const Rect reach = Reach(batches[i]);
    if (!alike || !SameBatch(*this, batches[i], before, before.batches[i])) {
      add(reach, i);
      continue;
    }
    for (std::size_t k = 0, count = rects.size(); k < count; ++k) {
      if (changedBatches[k] >= i) continue;
      const Rect spreading{glm::floor(rects[k].min - spread), glm::ceil(rects[k].max + spread)};
      add(spreading.Intersection(reach), i);
    }
  }
  if (!alike) {
    for (std::size_t i = prefix + 1; i < before.batches.size(); ++i) {
      if (before.batches[i].source == DrawBatch::Source::Blur) add(before.Reach(before.batches[i]), i);
    }
  }
  return Merged(std::move(rects), kMostDamage);
}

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
