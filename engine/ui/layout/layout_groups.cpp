/*
 * Places the children of rows, columns and grids. Items collects the children that take part,
 * ContentLength measures them, and Arrange gives each one a start and a length along one axis,
 * which Place turns into a size and an anchored position. Starts are measured from the left or
 * from the top, so only Place has to deal with y pointing up.
 */
#include "engine/ui/layout/layout_groups.h"

#include <algorithm>
#include <cmath>

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {
namespace {

// Smaller corrections are rounding, and would keep a still picture from resting.
constexpr float kTolerance = 0.01f;

// Spare room of 100 gives 0, 50 or 100. It may be negative: at -40, a centred block starts at -20
// and sticks out equally at both ends.
float RoomBefore(Align align, float spareRoom) {
  return align == Align::Start ? 0 : align == Align::Center ? spareRoom / 2 : spareRoom;
}

}  // namespace

ORVANE_TYPE(LayoutElement);
void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Base<Component>()
      .Field("ignore", &LayoutElement::ignore)
      .Field("flexible", &LayoutElement::flexible)
      .Field("longest", &LayoutElement::longest);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<Layout>().Field("spacing", &LayoutGroup::spacing).Field("align", &LayoutGroup::align);
}

float LayoutGroup::Item::Length(int axis) const {
  // A child with neither a size nor a graphic has no length, but the spacing beside it still
  // counts.
  if (const float length = rect->Size()[axis]; length > 0) return length;
  const auto graphic = rect->Owner().GetComponent<Graphic>();
  return graphic ? graphic->PreferredSize()[axis] : 0;
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
  std::vector<Item> items;
  for (const auto& child : Owner().Children()) {
    if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
    const auto wishes = child->GetComponent<LayoutElement>();
    if (!wishes) {
      // Of adds a rectangle to a child that has none, so Place always has one to move.
      items.push_back({&RectTransform::Of(*child)});
    } else if (!wishes->ignore) {
      items.push_back({&RectTransform::Of(*child), wishes->flexible, wishes->longest});
    }
  }
  return items;
}

void LayoutGroup::Place(const Item& item, int axis, const Rect& inside, float start, float length, bool resize) {
  RectTransform& rect = *item.rect;
  // The size is set first, because the centre used below depends on it.
  if (resize) {
    Vec2 size = rect.Size();
    if (std::abs(std::exchange(size[axis], length) - length) > kTolerance) rect.SetSize(size);
  }
  // For y, an inside that ends at 200, a start of 10 and a length of 50 put the middle at 165.
  const float middle = axis == 0 ? inside.min.x + start + length / 2 : inside.max.y - start - length / 2;
  Vec2 shift(0);
  // The object's origin is its pivot, not its centre, so the centre's offset is taken off: with
  // pivot 0 and a width of 100 that is 50.
  shift[axis] = middle - rect.LocalRect().Centre()[axis] - rect.Owner().LocalPosition()[axis];
  if (std::abs(shift[axis]) > kTolerance) rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

ORVANE_TYPE(RowLayout);
ORVANE_TYPE(ColumnLayout);
void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<LayoutGroup>().Field("crossAlign", &LineLayout::crossAlign).Field("stretch", &LineLayout::stretch);
}

float LineLayout::ContentLength(int axis) const {
  const std::vector<Item> items = Items();
  float total = 0;
  for (const Item& item : items) {
    if (axis != mainAxis) {
      total = std::max(total, item.Length(axis));
    } else {
      // Flexible items add only their spacing. Fixed items of 100 and 60 with a flexible one
      // between them and a spacing of 10 make 180.
      total += (item.flexible > 0 ? 0 : item.Length(axis)) + (&item == &items.front() ? 0 : spacing);
    }
  }
  return total;
}

void LineLayout::Arrange(int axis) { axis == mainAxis ? ArrangeAlong() : ArrangeAcross(); }

void LineLayout::ArrangeAlong() {
  const std::vector<Item> items = Items();
  const Rect inside = Inside();
  const float spareRoom = inside.Size()[mainAxis] - ContentLength(mainAxis);
  float shares = 0;
  for (const Item& item : items) shares += item.flexible;

  // Called only for items with a flexible value above zero, so a line without any never divides by
  // zero shares. Spare room of 120 with values 1 and 3 gives 30 and 90; if the second may be at
  // most 60, 30 stays unused and goes to the alignment.
  const auto flexibleLength = [&](const Item& item) {
    const float share = std::max(spareRoom, 0.f) * item.flexible / shares;
    return item.longest > 0 ? std::min(share, item.longest) : share;
  };
  float unused = spareRoom;
  for (const Item& item : items) unused -= item.flexible > 0 ? flexibleLength(item) : 0;

  // When a line with flexible items is too long, it begins at the start edge and overflows at the
  // end, whatever the alignment.
  float start = RoomBefore(align, shares > 0 ? std::max(unused, 0.f) : unused);
  for (const Item& item : items) {
    const bool flexible = item.flexible > 0;
    const float length = flexible ? flexibleLength(item) : item.Length(mainAxis);
    Place(item, mainAxis, inside, start, length, flexible);
    start += length + spacing;
  }
}

void LineLayout::ArrangeAcross() {
  const int axis = 1 - mainAxis;
  const Rect inside = Inside();
  const float room = inside.Size()[axis];
  for (const Item& item : Items()) {
    const float length = stretch ? room : item.Length(axis);
    Place(item, axis, inside, RoomBefore(crossAlign, room - length), length, stretch);
  }
}

ORVANE_TYPE(GridLayout);
void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>().Field("cellSize", &GridLayout::cellSize).Field("columns", &GridLayout::columns);
}

float GridLayout::ContentLength(int axis) const {
  const int count = static_cast<int>(Items().size());
  const int perRow = Columns();
  // Seven cells at three per row are 3 columns wide and (7 + 2) / 3 = 3 rows high.
  return LengthOf(axis == 0 ? std::min(count, perRow) : (count + perRow - 1) / perRow, axis);
}

void GridLayout::Arrange(int axis) {
  const Rect inside = Inside();
  const int perRow = Columns();
  // The offset comes from the widest row, so a short last row begins under the first column.
  const float first = axis == 0 ? RoomBefore(align, inside.Size().x - ContentLength(0)) : 0;
  for (int index = 0; const Item& item : Items()) {
    const int cell = axis == 0 ? index % perRow : index / perRow;
    Place(item, axis, inside, first + cell * (cellSize[axis] + spacing), cellSize[axis], true);
    ++index;
  }
}

int GridLayout::Columns() const {
  if (columns > 0) return columns;
  // The last column needs no spacing after it, so one spacing is added to the width: 320 with
  // cells of 100 and a spacing of 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing
  // a column, and the lower limits prevent a division by zero and a grid of no columns.
  return std::max(static_cast<int>((Inside().Size().x + spacing + kTolerance) / std::max(cellSize.x + spacing, 1.f)),
                  1);
}

float GridLayout::LengthOf(int cells, int axis) const {
  return cells > 0 ? cells * (cellSize[axis] + spacing) - spacing : 0;
}

}  // namespace Orvane
