/*
 * Declares the promise-based template load that the popup code shares; the result is a shared
 * pointer, so whoever keeps it keeps the template alive.
 */
#pragma once

#include <memory>

#include "backend/foundation/async/promise.h"
#include "backend/services/asset/asset_reference.h"
#include "engine/content/template.h"

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

// A rejection names the asset.
Backend::IPromise<std::shared_ptr<Template>> LoadTemplate(Backend::IAssetService& assetService,
                                                          const Backend::AssetReference& asset);

}  // namespace Orvane::Solitaire
