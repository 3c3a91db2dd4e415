/*
 * Walks the scene's tree and the persistent one into a flat list of items, sorts them by a key,
 * and paints them camera by camera into a draw list. Alpha, clip, sorting group and the like go
 * down the walk by value, so a change reaches an object's descendants but not its siblings. Apart
 * from that, an object that is switched on is withheld while its sprites load, and the walk leaves
 * out its whole subtree until the layout phase releases it.
 */
#include "engine/graphics/stage.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

// Distances closer than this are a tie, so that rounding cannot make two sprites flicker.
constexpr float kDepthStep = 1e-4f;
// A picture that cannot be decoded counts as loaded, so this is for a machine that is very busy.
constexpr double kPatience = 1;

// The generated comparison goes through the members in the order of their declaration, so moving
// one changes what lies over what. `item` differs in each key and settles the last ties by walk
// order.
struct SortKey {
  auto operator<=>(const SortKey&) const = default;

  int camera;
  int layer;
  int order;
  // The distance in steps of kDepthStep, negated so that far things come first: 5 units give about
  // -50000, which sorts before the -20000 of 2 units.
  float nearness;
  int group;
  int orderInGroup;
  int item;
};

// dynamic_cast compares the names of types as it walks their bases, and the stage is arranged at every step, so each
// type is asked once. By the address of its type_info, as hashing a type_index hashes its name: a type that has two
// of them, one in each library, is asked once for each.
Visual* AsVisual(Component& component) {
  thread_local std::unordered_map<const std::type_info*, bool> visualTypes;
  const auto [found, isNew] = visualTypes.try_emplace(&typeid(component), false);
  if (isNew) found->second = dynamic_cast<Visual*>(&component) != nullptr;
  return found->second ? static_cast<Visual*>(&component) : nullptr;
}

// One walk through the hierarchy, gathering the running renderers.
class Arrangement {
 public:
  Arrangement(const Stage& stage, const Rect& screen, bool withheldToo)
      : stage(stage), screen(screen), withheldToo(withheldToo) {
    for (const Camera* camera : stage.Cameras()) {
      const SceneObject& eye = camera->Owner();
      views.push_back({camera, camera->PixelRect(), eye.Position(), eye.Rotation() * Vec3(0, 0, 1)});
    }
  }

  void Visit(const SceneObject& object, DrawState state, int group) {
    const std::size_t outerRenderers = renderers.size();
    for (const auto& component : object.Components()) {
      Visual* visual = component->IsRunning() ? AsVisual(*component) : nullptr;
      if (!visual) continue;
      visual->Affect(state);
      if (Renderer* renderer = visual->AsRenderer()) renderers.push_back(renderer);
    }
    // Outside a sorting group an object takes a new number, which puts it over those visited
    // before it when the rest ties. Inside one, descendants keep the number they are handed, so
    // that `orderInGroup` decides between them.
    if (!state.group || state.group->root == &object) group = ++groups;
    for (std::size_t i = outerRenderers; i < renderers.size(); ++i) Add(*renderers[i], state, group);
    renderers.resize(outerRenderers);

    for (const auto& child : object.Children()) {
      if (child->ActiveSelf() && (withheldToo || !stage.IsWithheld(*child))) Visit(*child, state, group);
    }
  }

  std::vector<StageItem> Sorted() {
    std::sort(keys.begin(), keys.end());
    std::vector<StageItem> sorted;
    sorted.reserve(items.size());
    for (const SortKey& key : keys) sorted.push_back(items[key.item]);
    return sorted;
  }

 private:
  struct View {
    const Camera* camera;
    Rect viewport;
    Vec3 position, forward;
  };

  // Adds an item for each camera that shows the renderer, possibly none. An overlay gets a single
  // item, ranked one past the last camera so that it lies over them all.
  void Add(Renderer& renderer, const DrawState& state, int group) {
    const DrawState::Group place =
        state.group.value_or(DrawState::Group{&renderer.Owner(), &renderer.sortingLayer, renderer.sortingOrder});
    const auto add = [&](std::size_t rank, const Camera* camera, const Rect& viewport, float distance) {
      // The key goes in first, while items.size() is still the index that the item is about to
      // get.
      keys.push_back({static_cast<int>(rank), stage.SortingLayerIndex(*place.sortingLayer), place.sortingOrder,
                      -std::round(distance / kDepthStep), group, state.orderOffset + renderer.sortingOrder,
                      static_cast<int>(items.size())});
      items.push_back({&renderer, camera, state.alpha, state.blocksRaycasts, state.inCanvas,
                       state.clip ? state.clip->Intersection(viewport) : viewport});
    };
    if (state.overlay) return add(views.size(), nullptr, screen, 0);

    const std::string& layer = renderer.Owner().Layer();
    for (std::size_t rank = 0; rank < views.size(); ++rank) {
      const View& view = views[rank];
      if (state.camera ? state.camera != view.camera : !view.camera->Sees(layer)) continue;
      // Measured to the group's root, so that its members share one depth and nothing from outside
      // sorts in between them.
      add(rank, view.camera, view.viewport, glm::dot(place.root->Position() - view.position, view.forward));
    }
  }

  const Stage& stage;
  Rect screen;
  bool withheldToo;
  std::vector<View> views;
  // Those of the object being visited, which wait until all its components have had their say.
  std::vector<Renderer*> renderers;
  std::vector<StageItem> items;
  std::vector<SortKey> keys;
  int groups = 0;
};

void PaintItem(Painter& painter, const Projection& projection, const StageItem& item) {
  Renderer& renderer = *item.renderer;
  if (item.alpha * renderer.color.a <= 0 || item.clip.Empty()) return;
  painter.Begin(projection, PixelsToWorld(renderer.Owner(), item.inCanvas), item.alpha, item.clip);
  try {
    renderer.Draw(painter);
  } catch (const std::exception& error) {
    Log::Error("{} cannot be drawn: {}", renderer.Owner().Path(), error.what());
    // Switched off, so that the same failure is not met and logged again at the next frame.
    renderer.SetEnabled(false);
  }
}

}  // namespace

Stage::Stage(World& world) : world(world) {
  world.switchedOn += {this, &Stage::HandleSwitchedOn};
  world.On(Phase::Layout, {this, &Stage::ReleaseWithheld});
}

// With the layers Back, Default and Front, "Front" gives 2 and an unlisted name 1. With Default
// unlisted too, the result is -1, before the first layer.
int Stage::SortingLayerIndex(const std::string& name) const {
  auto found = name.empty() ? sortingLayers.end() : std::find(sortingLayers.begin(), sortingLayers.end(), name);
  if (found == sortingLayers.end()) found = std::find(sortingLayers.begin(), sortingLayers.end(), "Default");
  return found == sortingLayers.end() ? -1 : static_cast<int>(found - sortingLayers.begin());
}

std::vector<Camera*> Stage::Cameras() const {
  std::vector<Camera*> running;
  for (const Handle<Camera>& camera : cameras) {
    if (camera) running.push_back(camera.Get());
  }
  // Stable, so that cameras of equal depth keep one order between calls: the ranks in the sort
  // keys must match the views in Paint().
  std::ranges::stable_sort(running, {}, &Camera::depth);
  return running;
}

Projection Stage::ProjectionOf(const Camera* camera) const {
  return camera ? camera->GetProjection() : Projection::Overlay(world.Get<Screen>().Bounds());
}

std::vector<StageItem> Stage::Arrange(bool withheldToo) const {
  Arrangement arrangement(*this, world.Get<Screen>().Bounds(), withheldToo);
  arrangement.Visit(world.SceneRoot(), {}, 0);
  // Visited second, so its objects get the higher group numbers and lie over the scene's when the
  // rest ties.
  arrangement.Visit(world.PersistentRoot(), {}, 0);
  return arrangement.Sorted();
}

void Stage::Paint(DrawList& list) const {
  GlyphAtlas& atlas = world.Get<GlyphAtlas>();
  // This and the next call may move or drop glyphs, so they run before any text is painted and
  // before the generation is noted.
  atlas.CompactIfSettled();
  atlas.ClearIfCrowded();
  list.size = world.Get<Screen>().Size();
  list.glyphGeneration = atlas.Generation();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();

  Painter painter(list);
  const std::vector<StageItem> items = Arrange();
  std::vector<Camera*> views = Cameras();
  views.push_back(nullptr);
  auto item = items.begin();
  for (const Camera* camera : views) {
    if (camera && camera->background.a > 0) {
      const Rect viewport = camera->PixelRect();
      painter.Begin({Mat4(1), viewport}, Mat4(1), 1, viewport);
      painter.Picture(nullptr, viewport, camera->background);
    }
    const Projection projection = ProjectionOf(camera);
    // One pass is enough because the items are sorted by camera first, in the order of `views`,
    // with the overlay's null camera last in both.
    for (; item != items.end() && item->camera == camera; ++item) PaintItem(painter, projection, *item);
  }
  // A glyph page grew, which moved the letters of the text painted before it.
  if (list.glyphGeneration != atlas.Generation()) Paint(list);
}

void Stage::Preload(const SceneObject& tree) const {
  if (preloadWanted.Empty()) return;
  for (const auto& sprite : SpritesIn(tree)) Preload(sprite);
}

void Stage::WhenLoaded(const SceneObject& tree, Callback<> loaded) {
  std::vector<std::shared_ptr<Sprite>> sprites = SpritesIn(tree);
  if (Loaded(sprites)) {
    loaded();
    return;
  }
  world.Routines().Start(*this, WaitUntilLoaded(std::move(sprites), std::move(loaded)));
}

bool Stage::Loaded(const std::vector<std::shared_ptr<Sprite>>& sprites) const {
  if (!fetchWanted) return true;
  bool all = true;
  // With &= rather than &&, fetchWanted is still called for the remaining sprites after one that
  // is not ready, so they load together. A null sprite counts as loaded.
  for (const auto& sprite : sprites) all &= !sprite || fetchWanted(sprite);
  return all;
}

// The parameters are values because they must live on in the routine between frames. The callback
// also runs when the patience is used up.
Routine Stage::WaitUntilLoaded(std::vector<std::shared_ptr<Sprite>> sprites, Callback<> loaded) {
  const double start = world.GetClock().RealTime();
  while (!Loaded(sprites) && world.GetClock().RealTime() - start < kPatience) co_yield NextFrame{};
  loaded();
}

void Stage::HandleSwitchedOn(SceneObject& object) {
  if (!fetchWanted || IsWithheld(object)) return;
  std::vector<std::shared_ptr<Sprite>> sprites = SpritesIn(object, Search::Active);
  if (!Loaded(sprites)) withheld.push_back({&object, std::move(sprites), world.GetClock().RealTime()});
}

void Stage::ReleaseWithheld() {
  const double now = world.GetClock().RealTime();
  std::erase_if(withheld, [&](const Withheld& held) {
    // The handle is tested before it is followed, as the object may be gone by now.
    return !held.object || !held.object->ActiveInHierarchy() || now - held.since > kPatience || Loaded(held.sprites);
  });
}

bool Stage::IsWithheld(const SceneObject& object) const {
  return std::ranges::any_of(withheld, [&](const Withheld& held) { return held.object.Get() == &object; });
}

// Climbs the parents, because the list names just the object that was switched on, not its
// descendants.
bool Stage::IsWithheldInHierarchy(const SceneObject& object) const {
  if (withheld.empty()) return false;
  for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
    if (IsWithheld(*holder)) return true;
  }
  return false;
}

std::vector<std::shared_ptr<Sprite>> Stage::SpritesIn(const SceneObject& tree, Search search) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const auto& renderer : tree.GetComponentsInChildren<Renderer>(search)) {
    renderer->ListSprites(sprites);
  }
  return sprites;
}

}  // namespace Orvane
