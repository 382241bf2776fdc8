#pragma once

// Light include for headers that only name the wire JSON type.
#include <nlohmann/json_fwd.hpp>

namespace dromik {
using Json = nlohmann::ordered_json;
}
