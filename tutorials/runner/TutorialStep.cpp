/*
 * Resolves a step's instance: a nonzero fixed id wins, and the lookup is asked only when an
 * instance type is set.
 */
#include "tutorials/runner/TutorialStep.h"

#include "tutorials/runner/TutorialInstanceLookup.h"

namespace kestrovan {

std::uint16_t TutorialStep::GetSelectionID(const TutorialInstanceLookup& lookup) const {
    if (m_SelectionID != 0)
        return m_SelectionID;
    if (m_SelectionInstanceType == 0)
        return 0;
    return static_cast<std::uint16_t>(lookup.GetInstanceID(m_SelectionInstanceType, m_SelectionInstanceName));
}

} // namespace kestrovan
