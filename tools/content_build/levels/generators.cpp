#include "tools/content_build/levels/generators.h"

#include "tools/content_build/levels/level_design.h"

namespace Orvane::ContentBuild {
namespace {

std::string LayoutOf(const std::string& level) { return level + "/layout"; }
std::string TableConfigOf(const std::string& level) { return level + "/table"; }
std::string StockConfigOf(const std::string& level) { return level + "/stock"; }

Node AssetOf(std::string type, Node fields) {
  fields.Set("type", Node::Text(std::move(type), fields.where));
  return fields;
}

void GenerateLevel(const std::string& id, const Node& source, const Generator::Emit& emit, Faults& faults) {
  const std::optional<LevelDesign> level = ReadLevel(source, faults);
  if (!level) return;
  emit(LayoutOf(id), AssetOf("LevelLayout", level->layout));
  emit(TableConfigOf(id), AssetOf("MatchModifierConfig", level->tableConfig));
  emit(StockConfigOf(id), AssetOf("StockPileConfig", level->stockConfig));
  emit(id, Node::Map(source.where));
}

// From an id, or from a map with `level` beside other fields.
Node LevelEntry(const Node& written) {
  Node entry = written.IsMap() ? written : Node::Map(written.where);
  const Node* id = written.IsMap() ? written.Find("level") : &written;
  if (!id) return entry;
  entry.Erase("level");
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
      count += static_cast<int>(levels->items.size());
    }
  }
  world.Set("totalLevelCount", Node::Number(count, source.where));
  emit(id, std::move(world));
}

}  // namespace

Generator LevelGenerator() { return {std::string(kLevelSuffix), GenerateLevel}; }

Generator WorldGenerator() { return {".world.yaml", GenerateWorld}; }

}  // namespace Orvane::ContentBuild
