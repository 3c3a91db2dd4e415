/*
 * Turns the asset service's two load callbacks into one promise, which both of them hold and one
 * settles.
 */
#include "game/widgets/popups/load_template.h"

#include "backend/services/asset/asset_service.h"

namespace Orvane::Solitaire {

Backend::IPromise<std::shared_ptr<Template>> LoadTemplate(Backend::IAssetService& assetService,
                                                          const Backend::AssetReference& asset) {
  const Backend::Promise<std::shared_ptr<Template>> promise;
  // The name is copied up front, as the `asset` reference may no longer be valid when a load fails
  // later.
  assetService.Load<Template>(
      asset, [promise](const std::shared_ptr<Template>& loaded) { promise.Resolve(loaded); },
      [promise, name = asset.Name()] { promise.Reject(std::runtime_error("Failed to load asset `" + name + "`")); });
  return promise;
}

}  // namespace Orvane::Solitaire
