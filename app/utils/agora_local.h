#pragma once

#include "utils/iso_date_time.h"

namespace dromik {

// The machine's local time now, to the microsecond, as the back end's local date-time fields take it.
[[nodiscard]] IsoDateTime agoraLocal();

} // namespace dromik
