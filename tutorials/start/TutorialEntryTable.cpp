#include "tutorials/start/TutorialEntryTable.h"

// The script tables are kept to this file: their script record shares its name with the library's.
#include "tutorials/scripts/TutorialScriptTable.h"

#include <algorithm>
#include <array>

namespace kestrovan {

std::span<const TutorialEntry> TutorialEntryTable::Get() const {
    static const std::array<TutorialEntry, 5> entries{{
        {0, 1, TutorialSteps0::m_TutorialSteps.Steps()},
        {1, 1, TutorialSteps1::m_TutorialSteps.Steps()},
        {2, 1, TutorialSteps2::m_TutorialSteps.Steps()},
        {3, 1, TutorialSteps3::m_TutorialSteps.Steps()},
        {13, 4, TutorialSteps_StrategyUS3::m_TutorialSteps.Steps()},
    }};
    return entries;
}

const TutorialEntry* TutorialEntryTable::Find(std::int32_t tutorialIndex) const {
    const std::span<const TutorialEntry> entries = Get();
    const auto found = std::ranges::find(entries, tutorialIndex, &TutorialEntry::m_TutorialIndex);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace kestrovan
