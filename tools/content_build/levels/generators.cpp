/*
 * Expands the short level and world files into the full nodes that the rest of the build compiles.
 * For a level, ReadLevel does the reading and checking, and what it found is emitted as three
 * assets and a template that refers to the layout by id. A world only names its levels, and the
 * ids of their table and stock assets are derived from that name. CheckHiddenModifiers runs on
 * finished assets instead and finds a level's layout by the same naming.
 */
#include "tools/content_build/levels/generators.h"

#include <array>
#include <cmath>

#include "game/model/level/level_check.h"
#include "game/model/level/level_layout.h"
#include "game/model/level/mod_randomizer_config.h"
#include "tools/content_build/levels/level_design.h"

namespace Orvane::ContentBuild {
namespace {

// These three are the only place where the ids are spelled, and levels and worlds must agree on
// them. CheckHiddenModifiers goes back to the level by cutting at the last '/', so a suffix may
// hold only one.
std::string LayoutOf(const std::string& level) { return level + "/layout"; }
std::string TableConfigOf(const std::string& level) { return level + "/table"; }
std::string StockConfigOf(const std::string& level) { return level + "/stock"; }

Node AssetOf(std::string type, Node fields) {
  fields.Set("type", Node::Text(std::move(type), fields.where));
  return fields;
}

Node Using(std::string base, Location where) {
  Node object = Node::Map(where);
  object.Set("use", Node::Text(std::move(base), where));
  return object;
}

Node Point(Vec2 point, Location where) { return Node::Numbers(std::array{point.x, point.y, 0.f}, where); }

Node CardViewOf(const LaidCard& card, int identity) {
  Node view = Using("match/cards/card", card.where);
  view.Set("position", Point(card.pose.position, card.where));
  // A card takes the same room when it is turned half round, so none need lie upside down.
  view.Set("rotation", Node::Number(std::remainder(card.pose.degrees, 180.f), card.where));
  view.Set("CardView", Node::Map(card.where)).Set("identity", Node::Number(identity, card.where));
  return view;
}

// A scrolling track gets two anchors, its start and its end, and no phases. A phasic one gets an
// anchor for each phase.
Node TrackOf(const LevelDesign& level, Location where) {
  Node anchors = Node::List(where);
  Node phases = Node::List(where);
  if (level.phases.empty()) anchors.items = {Point({0, 0}, where), Point({-level.scrollLength, 0}, where)};
  for (const std::vector<int>& cards : level.phases) {
    // Undoes the height that AddPhase gave the cards. The size is read before this phase is
    // appended, so the anchors lie at y = 0, -30, -60 and so on.
    anchors.items.push_back(Point({0, -kPhaseSpacing * static_cast<float>(phases.items.size())}, where));
    phases.items.emplace_back(Node::Map(where)).Set("cards", Node::Numbers(cards, where));
  }
  Node track = Node::Map(where);
  track.Set("anchorPoints", std::move(anchors));
  track.Set("phaseData", std::move(phases));
  return track;
}

// On a track, a level without phases must be a scrolling one, since OnTrack asks for one or the
// other.
std::string BaseOf(const LevelDesign& level) {
  if (!level.OnTrack()) return "match/table/level";
  return level.phases.empty() ? "match/table/track/scrolling_level" : "match/table/track/phasic_level";
}

Node TemplateOf(const std::string& id, const LevelDesign& level, Location where) {
  Node root = Using(BaseOf(level), where);
  if (level.OnTrack()) root.Set("MatchViewMovingTrack", TrackOf(level, where));
  root.Set("MatchSetup", Node::Map(where)).Set("layout", Node::Text(LayoutOf(id), where));
  Node& children = root.Set("children", Node::Map(where));
  // Counts in the order of `level.cards`, because a card's index there is its identity in the
  // layout and the table's config too.
  int identity = 0;
  for (const LaidCard& card : level.cards) {
    children.Set("Card" + std::to_string(identity), CardViewOf(card, identity));
    ++identity;
  }
  return root;
}

void GenerateLevel(const std::string& id, const Node& source, const Generator::Emit& emit, Faults& faults) {
  // ReadLevel has already noted the faults by then, and a faulty level emits nothing at all, not
  // even the parts that were fine.
  const std::optional<LevelDesign> level = ReadLevel(source, faults);
  if (!level) return;
  emit(LayoutOf(id), AssetOf("LevelLayout", level->layout));
  emit(TableConfigOf(id), AssetOf("MatchModifierConfig", level->tableConfig));
  emit(StockConfigOf(id), AssetOf("StockPileConfig", level->stockConfig));
  emit(id, TemplateOf(id, *level, source.where));
}

// From an id, or from a map with `level` beside other fields.
Node LevelEntry(const Node& written) {
  Node entry = written.IsMap() ? written : Node::Map(written.where);
  // Points into `written` and not into `entry`, so it survives the Erase below. A map without
  // `level` is returned as it stands.
  const Node* id = written.IsMap() ? written.Find("level") : &written;
  if (!id) return entry;
  entry.Erase("level");
  // The level `a/b` gives levelAsset `a/b`, matchModAsset `a/b/table` and stockPileAsset
  // `a/b/stock`.
  entry.Set("levelAsset", *id);
  entry.Set("matchModAsset", Node::Text(TableConfigOf(id->text), id->where));
  entry.Set("stockPileAsset", Node::Text(StockConfigOf(id->text), id->where));
  return entry;
}

void GenerateWorld(const std::string& id, const Node& source, const Generator::Emit& emit, Faults&) {
  Node world = AssetOf("WorldConfig", source);
  int count = 0;
  if (Node* cities = world.Find("cities")) {
    for (Node& city : cities->items) {
      Node* levels = city.Find("levels");
      if (!levels) continue;
      for (Node& level : levels->items) level = LevelEntry(level);
      // Counts entries, not different levels, so one that is listed twice counts twice. Cities
      // without `levels` add nothing.
      count += static_cast<int>(levels->items.size());
    }
  }
  world.Set("totalLevelCount", Node::Number(count, source.where));
  emit(id, std::move(world));
}

}  // namespace

Generator LevelGenerator() { return {std::string(kLevelSuffix), GenerateLevel}; }

void CheckHiddenModifiers(const std::string& id, const std::map<std::string, std::shared_ptr<Asset>>& assets) {
  using namespace Solitaire;
  // The casts give null for an asset of another class, so any id among the assets may be passed;
  // one that is not among them makes at() throw.
  const auto* table = dynamic_cast<const MatchModifierConfig*>(assets.at(id).get());
  const auto* stock = dynamic_cast<const StockPileConfig*>(assets.at(id).get());
  // From `x/table` or `x/stock` to `x/layout`.
  const auto sibling = assets.find(LayoutOf(id.substr(0, id.rfind('/'))));
  const auto* layout = sibling == assets.end() ? nullptr : dynamic_cast<const LevelLayout*>(sibling->second.get());
  if (!layout || (!table && !stock)) return;
  for (const auto& [otherId, other] : assets) {
    if (const auto* randomizer = dynamic_cast<const ModRandomizerConfig*>(other.get())) {
      CheckRandomEntries(*layout, table, stock, *randomizer);
    }
  }
}

Generator WorldGenerator() { return {".world.yaml", GenerateWorld}; }

}  // namespace Orvane::ContentBuild
