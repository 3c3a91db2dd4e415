/*
 * Holds the Loading blockade around whatever a derived class starts in PerformInstantiation.
 * HandleCreated blocks first, then starts the work and hangs Release on both outcomes.
 * LoadAndInstantiate does the common job for derived classes: it copies the loaded template,
 * preloads the pictures of the copy and then hands the copy on.
 */
#include "game/match/loading/blockade_instantiator.h"

#include "engine/content/content_library.h"
#include "engine/content/template.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/graphics/stage.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "game/model/blockade_type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(BlockadeInstantiator);
void BlockadeInstantiator::Describe(Type<BlockadeInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&BlockadeInstantiator::blockade)
      .Inject(&BlockadeInstantiator::assetService)
      .Inject(&BlockadeInstantiator::container);
}

void BlockadeInstantiator::HandleCreated() {
  token = blockade->Block(this, BlockadeType::Loading);
  Backend::IAsyncOperation<> operation;
  // If the start throws, `operation` stays null and the next check releases at once, so a failed
  // start does not hold up the scene.
  Log::Guard(Owner().Path(), [&] { operation = PerformInstantiation(); });
  if (!operation || operation->IsSettled()) return Release();
  // Added after the handlers of PerformInstantiation, so that the copies are in place before
  // Loading ends.
  operation->OnSuccess({this, &BlockadeInstantiator::Release});
  operation->OnFail({this, &BlockadeInstantiator::Release});
}

void BlockadeInstantiator::HandleDestroyed() {
  OVBehaviour::HandleDestroyed();
  // For a load that is still running when the object goes.
  Release();
}

Backend::IAsyncOperation<> BlockadeInstantiator::LoadAndInstantiate(const Backend::AssetReference& asset,
                                                                    Handle<SceneObject> parent,
                                                                    Callback<void(SceneObject&)> then, Search preloaded,
                                                                    bool letGo) {
  const auto load = Load<Template>(asset);
  if (!load) return nullptr;
  // The value is read inside the handler, as there is none before the load succeeds. If the
  // copying throws, `then` is skipped, but Loading still ends.
  WhenLoaded(load, [this, parent, then, preloaded, letGo, loaded = load->Result()] {
    SceneObject& copy = Instantiate(*container, loaded->Value()->Root(), parent);
    if (letGo) GetWorld().Get<ContentLibrary>().LetGo(loaded->Value());
    const Stage& stage = GetWorld().Get<Stage>();
    for (const auto& sprite : Stage::SpritesIn(copy, preloaded)) stage.Preload(sprite);
    then(copy);
  });
  return load;
}

void BlockadeInstantiator::WhenLoaded(const Backend::IAsyncOperation<>& operation, Callback<> handler) {
  if (operation) operation->OnSuccess({this, [this, handler] { Log::Guard(Owner().Path(), handler); }});
}

}  // namespace Orvane::Solitaire
