/*
 * Declares what is injected into calls and their factory, and builds the full function name:
 * namespace "game" and call URL "play/level" give "game/play/level".
 */
#include "backend/services/functions/async_call.h"

#include "backend/services/storage/storage_service.h"

namespace Orvane::Backend {

ORVANE_TYPE(AsyncCall<>);
void AsyncCall<void>::Describe(Type<AsyncCall>& type) {
  type.Inject(&AsyncCall::functions).Inject(&AsyncCall::storage);
}

std::string AsyncCall<void>::FunctionName() const { return storage->GameNamespace() + '/' + GetCallURL(); }

ORVANE_TYPE(AsyncCallFactory);
void AsyncCallFactory::Describe(Type<AsyncCallFactory>& type) { type.Inject(&AsyncCallFactory::container); }

}  // namespace Orvane::Backend
