#pragma once

#include "tutorials/runner/TutorialEntry.h"

#include <cstdint>
#include <span>

namespace kestrovan {

/// The tutorials that the offline-games screen offers, by their numbers 0, 1, 2, 3 and 13. Built on first use, since
/// each script is parsed on its first use.
class TutorialEntryTable {
public:
    std::span<const TutorialEntry> Get() const;
    /// The first entry of that number; none for any other number.
    const TutorialEntry* Find(std::int32_t tutorialIndex) const;
};

} // namespace kestrovan
