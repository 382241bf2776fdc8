// The sandbox's precompiled header: the JSON library its every unit parses (see dromik_precompiled_headers
// in the top CMakeLists.txt).
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
