/*
 * Builds and throws the std::logic_error for Future::Value(), so the template header needs no
 * formatting include.
 */
#include "backend/foundation/async/future.h"

#include <fmt/core.h>

#include "engine/core/types/type_info.h"

namespace Orvane::Backend::Detail {

void ThrowNoValue(const std::type_info& future) {
  throw std::logic_error(fmt::format("{0} was accessed before a value was present.", NameOf(future)));
}

}  // namespace Orvane::Backend::Detail
