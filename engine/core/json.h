// The data tree. Only its name is declared here; a .cpp that works with one includes <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Orvane {

using Json = nlohmann::ordered_json;

}  // namespace Orvane
