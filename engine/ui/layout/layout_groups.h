// Layouts that place their active children in the order of the hierarchy, from the left and from the top. A child keeps
// its size unless it is told otherwise; a label without a size takes the room that its text needs. Scale plays no part,
// so a child can pulse without pushing its neighbours.
#pragma once

#include <vector>

#include "engine/core/types/enum.h"
#include "engine/ui/layout/layout.h"

namespace Orvane {

// Start is the left or the top.
enum class Align { Start, Center, End };
ORVANE_ENUM(Align, Start, Center, End)

// A child's own wishes.
class LayoutElement : public Component {
 public:
  static void Describe(Type<LayoutElement>& type);

  // Leaves it where its anchors put it.
  bool ignore = false;
  // Above zero, its length along a row or column is this share of the room that the others leave.
  float flexible = 0;
  // Above zero, the most that it takes of its share.
  float longest = 0;
};

class LayoutGroup : public Layout {
 public:
  static void Describe(Type<LayoutGroup>& type);

 protected:
  struct Item {
    float Length(int axis) const;

    RectTransform* rect;
    float flexible = 0;
    float longest = 0;
  };

  std::vector<Item> Items() const;
  // Centres the item on a stretch that is measured from the start of the inside.
  static void Place(const Item& item, int axis, const Rect& inside, float start, float length, bool resize);

  float spacing = 0;
  // Of the children as a block: along a row or a column, and from left to right in a grid.
  Align align = Align::Center;
};

class LineLayout : public LayoutGroup {
 public:
  static void Describe(Type<LineLayout>& type);

 protected:
  explicit LineLayout(int mainAxis) : mainAxis(mainAxis) {}

  float ContentLength(int axis) const override;
  void Arrange(int axis) override;

 private:
  void ArrangeAlong();
  void ArrangeAcross();

  int mainAxis;
  Align crossAlign = Align::Center;
  // Makes each child as tall as the row, or as wide as the column.
  bool stretch = false;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Gives every child the size of a cell, and fills rows from the top.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

 protected:
  float ContentLength(int axis) const override;
  void Arrange(int axis) override;

 private:
  int Columns() const;
  float LengthOf(int cells, int axis) const;

  Vec2 cellSize{100};
  // 0 for as many as fit.
  int columns = 0;
};

}  // namespace Orvane
