#pragma once

// The wire JSON layer. Replies and request bodies are nlohmann::ordered_json values: key order is kept
// as the back end sent it, 5 and 5.0 stay apart, and 2.0 is written back as "2.0".

#include "json_fwd.h"
#include "wire.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace dromik::wire {

// Decodes JSON text that must hold an array and hands its elements over one by one, in order, each with
// its index. Only one element is held in memory at a time, which keeps long replies cheap to read. Fails as
// parse() does, the array itself counting as one level of nesting.
void forEachElement(std::string_view text, const std::function<void(const Json &element, size_t index)> &use);

} // namespace dromik::wire
