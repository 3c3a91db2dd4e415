/*
 * Declares the container and executor for injection, which the factory's Create() and Run() work
 * through.
 */
#include "backend/foundation/async/operation_factory.h"

namespace Orvane::Backend {

ORVANE_TYPE(AsyncOperationFactory);
void AsyncOperationFactory::Describe(Type<AsyncOperationFactory>& type) {
  type.Inject(&AsyncOperationFactory::container).Inject(&AsyncOperationFactory::executor);
}

}  // namespace Orvane::Backend
