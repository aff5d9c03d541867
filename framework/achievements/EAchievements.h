#pragma once

#include "library/events/EventValues.h"

#include <string_view>

namespace kestrovan {

// The achievements are those of the event records, so that an achievement event names one directly.

/// The enumerator's name; empty for a value that has none.
std::string_view GetName(EAchievements achievement);

} // namespace kestrovan
