/*
 * Turns the shape maps of a level into cards with poses and modifiers, listed from the bottom up.
 * LayOut() handles each shape through LayOutShape(), which calls LayOut() again for a nested `of`,
 * so shapes can be built from shapes. A shape function yields poses about its own origin; these
 * are reordered, carried into the shape's frame, decorated and perhaps mirrored. The steps for one
 * shape share one Keys object, which at the end refuses whatever key none of them asked for.
 */
#include "tools/content_build/levels/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/model/cards/card_record.h"
#include "tools/content_build/levels/placements.h"
#include "tools/content_build/levels/reading.h"

namespace Orvane::ContentBuild {
namespace {

using Places = std::vector<Pose>;
using Cards = std::vector<LaidCard>;

constexpr int kMaxCards = Solitaire::CardRecord::kFirstStockIdentity;
constexpr float kSideBySide = 4;

int ReadCount(const Node& count) { return ReadWhole(count, 1, kMaxCards); }

// One place for each of -1, 0, 1, or of -1.5, -0.5, 0.5, 1.5, and so on.
template <class Place>
Places AboutTheMiddle(int count, Place place) {
  Places places;
  for (int i = 0; i < count; ++i) places.push_back(place(static_cast<float>(2 * i + 1 - count) / 2));
  return places;
}

// On a circle that passes through the origin and has its centre below it.
Pose OnCircle(float radius, float clockwise) { return Pose{{0, -radius}, -clockwise}.Carry({{0, radius}}); }

Places Line(const Node& count, Vec2 step, float twist) {
  return AboutTheMiddle(ReadCount(count), [&](float i) { return Pose{step * i, twist * i}; });
}

Places Row(const Node& count, Keys& keys) {
  return Line(count, keys.Pair("step", {kSideBySide, 0}), keys.Number("twist", 0));
}

Places Stack(const Node& count, Keys& keys) {
  return Line(count, keys.Pair("step", {0, -1.5f}), keys.Number("twist", 0));
}

Places Fan(const Node& count, Keys& keys) {
  const float radius = keys.Number("radius", 5);
  const float spread = keys.Number("spread", 20);
  return AboutTheMiddle(ReadCount(count), [&](float i) { return OnCircle(radius, spread * i); });
}

Places Arc(const Node& count, Keys& keys) {
  const float radius = keys.Number("radius", 30);
  const float gap = keys.Number("gap", 4.3f);
  // Checked before it divides. A negative radius flips the angle too, so with a positive gap the
  // cards still run from left to right.
  if (radius == 0) throw Refusal(count.where, "an arc cannot have a radius of 0");
  // The gap is a length along the circle, so gap * i / radius is an angle in radians: 4.3 / 30 is
  // about 8.2 degrees a card.
  return AboutTheMiddle(ReadCount(count), [&](float i) { return OnCircle(radius, glm::degrees(gap * i / radius)); });
}

Places Ring(const Node& count, Keys& keys) {
  const Vec2 radius = keys.Pair("radius", Vec2(5));
  const float from = keys.Number("from", 0);
  Places places(ReadCount(count));
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Dividing by the number of places, not by one less, keeps the last card off the first. With 4
    // cards from 0 they lie at the top, right, bottom and left.
    const float clockwise = from + 360.f * static_cast<float>(i) / static_cast<float>(places.size());
    places[i] = {radius * Vec2(std::sin(glm::radians(clockwise)), std::cos(glm::radians(clockwise))), -clockwise};
  }
  return places;
}

Places Wave(const Node& count, Keys& keys) {
  const float gap = keys.Number("gap", kSideBySide);
  const float height = keys.Number("height", 1.5f);
  const float bend = glm::radians(keys.Number("bend", 60));
  const float from = glm::radians(keys.Number("from", 0));
  return AboutTheMiddle(ReadCount(count), [&](float i) { return Pose{{gap * i, height * std::cos(from + bend * i)}}; });
}

// A count n stands for rows of 1 to n cards.
Places Pyramid(const Node& rows, Keys& keys) {
  std::vector<int> lengths(rows.IsList() ? rows.items.size() : ReadCount(rows));
  std::iota(lengths.begin(), lengths.end(), 1);
  std::ranges::transform(rows.items, lengths.begin(), ReadCount);
  const Vec2 step = keys.Pair("step", {kSideBySide, -2.6f});
  const float splay = keys.Number("splay", 0);

  Places places;
  // Centres the rows: three of them with a step of -2.6 start at 2.6 and go on to 0 and -2.6.
  float y = -step.y * (static_cast<float>(lengths.size()) - 1) / 2;
  for (const int length : lengths) {
    const Places row = AboutTheMiddle(length, [&](float i) { return Pose{{step.x * i, y}, splay * i}; });
    places.insert(places.end(), row.begin(), row.end());
    y += step.y;
  }
  return places;
}

// Each digit is a card, and higher ones lie on lower ones.
Places Picture(const Node& drawing, Keys& keys) {
  const Vec2 step = keys.Pair("step", {kSideBySide / 2, -2.6f});
  const std::vector<std::string> lines = Split(drawing.text, '\n');
  std::multimap<char, Vec2> marks;
  for (std::size_t y = 0; y < lines.size(); ++y) {
    for (std::size_t x = 0; x < lines[y].size(); ++x) {
      const char mark = lines[y][x];
      if (mark == '.' || mark == ' ') continue;
      if (mark < '0' || mark > '9') throw Refusal(drawing.where, "a picture is drawn with digits and dots");
      marks.emplace(mark, step * Vec2(x, y));
    }
  }
  if (marks.empty()) throw Refusal(drawing.where, "the picture has no card");

  // Starts from a mark rather than the origin, so that blank margins do not shift the picture off
  // its centre.
  Rect bounds = Rect::Around(marks.begin()->second, Vec2(0));
  for (const auto& [height, position] : marks) bounds = bounds.Union({position, position});
  Places places;
  for (const auto& [height, position] : marks) places.push_back({position - bounds.Centre()});
  return places;
}

// With no shape named, there is one place.
Places ReadPlaces(Keys& keys) {
  static const std::map<std::string, Places (*)(const Node&, Keys&)> kShapes{
      {"row", Row},   {"stack", Stack}, {"fan", Fan},         {"arc", Arc},
      {"ring", Ring}, {"wave", Wave},   {"pyramid", Pyramid}, {"picture", Picture}};
  // Stops at the first name found. A second shape in the same map is then never asked for, and
  // RefuseTheRest() refuses it.
  for (const auto& [name, shape] : kShapes) {
    if (const Node* size = keys.Find(name)) return shape(*size, keys);
  }
  return {Pose()};
}

// Puts the places that `top` names last.
Places Reorder(const Places& places, const Node& top) {
  // The words stand in the same order as the `heights` below, which the choice indexes.
  const std::size_t choice = ReadChoice(top, {"last", "first", "middle", "ends", "even", "odd"});
  const int count = static_cast<int>(places.size());
  std::multimap<int, Pose> byHeight;
  for (int i = 0; i < count; ++i) {
    // Twice the distance from the middle, to stay whole. For 5 places it is 4, 2, 0, 2, 4, so
    // `middle` yields the places 0, 4, 1, 3, 2.
    const int fromMiddle = std::abs(2 * i + 1 - count);
    const int heights[] = {i, -i, -fromMiddle, fromMiddle, 1 - i % 2, i % 2};
    byHeight.emplace(heights[choice], places[i]);
  }
  Places reordered;
  for (const auto& [height, place] : byHeight) reordered.push_back(place);
  return reordered;
}

// `ranks` and `with` may both add to a card, and a nested shape's modifiers may be there already,
// so items are appended, while the location is that of the latest.
void AddModifiers(LaidCard& card, Node placements) {
  card.modifiers.where = placements.where;
  std::ranges::move(placements.items, std::back_inserter(card.modifiers.items));
}

void Append(Cards& cards, const Cards& more, Location where) {
  cards.insert(cards.end(), more.begin(), more.end());
  if (cards.size() > kMaxCards) throw Refusal(where, fmt::format("a table holds {} cards at most", kMaxCards));
}

Cards LayOutShape(const Node& shape) {
  Keys keys(shape);
  Places places = ReadPlaces(keys);
  if (const Node* top = keys.Find("top")) places = Reorder(places, *top);
  const bool upright = keys.Flag("upright");
  const Pose frame{keys.Pair("at", Vec2(0)), keys.Number("turn", 0)};
  const Node* part = keys.Find("of");
  const Cards atEachPlace = part ? LayOut(*part) : Cards{{.where = shape.where}};

  Cards cards;
  for (const Pose& place : places) {
    Cards laid = atEachPlace;
    // From the inside out: the card within the part, the part at its place, the place in the
    // frame. `upright` drops only the place's own turn, not that of the frame or the part.
    for (LaidCard& card : laid) card.pose = frame.Carry(upright ? Pose{place.position} : place).Carry(card.pose);
    Append(cards, laid, shape.where);
  }

  // Copied before Decorate(), as a mirror map gives the image modifiers of its own instead. A
  // plain `mirror: true` takes the decorated cards.
  Cards image = cards;
  Decorate(cards, keys);
  if (const Node* mirror = keys.Find("mirror"); mirror && mirror->IsMap()) {
    Keys own(*mirror);
    Decorate(image, own);
    own.RefuseTheRest();
  } else {
    image = keys.Flag("mirror") ? cards : Cards();
  }
  // The frame is already applied, so this reflects about the vertical axis of the surrounding
  // coordinates, not of the shape.
  for (LaidCard& card : image) card.pose = card.pose.Mirrored();
  Append(cards, image, shape.where);
  keys.RefuseTheRest();
  return cards;
}

}  // namespace

void Decorate(std::vector<LaidCard>& cards, Keys& keys) {
  const int count = static_cast<int>(cards.size());
  if (const Node* ranks = keys.Find("ranks")) {
    std::vector<Node> fixed = ReadFixedCards(*ranks);
    if (fixed.size() > cards.size()) throw Refusal(ranks->where, fmt::format("there are only {} cards", count));
    for (std::size_t i = 0; i < fixed.size(); ++i) AddModifiers(cards[i], std::move(fixed[i]));
  }
  if (const Node* with = keys.Find("with")) {
    // Numbers run over all places: in a row of 3 stacks of 4, card 5 is the second of the second
    // stack, and -1 is card 11.
    for (auto& [number, placements] : ReadPlacementsByCard(*with, count)) AddModifiers(cards[number], placements);
  }
}

std::vector<LaidCard> LayOut(const Node& shapes) {
  Cards cards;
  for (const Node& shape : shapes.AsList()) Append(cards, LayOutShape(shape), shape.where);
  if (cards.empty()) throw Refusal(shapes.where, "expected at least one shape");
  return cards;
}

}  // namespace Orvane::ContentBuild
