#pragma once

#include "framework/dragdrop/DragSelectionHintDefinition.h"

#include <array>
#include <cstddef>

namespace kestrovan {

/// The client's vocabulary for the rules library's selection hints. The rows' order is part of the table: consumers
/// that walk it take the first row whose hint matches.
class InterfaceSelectionHints {
public:
    static constexpr std::size_t k_rowCount = 51;

    static const std::array<DragSelectionHintDefinition, k_rowCount> m_DragSelectionHintMapping;

    /// The row of the hint, or null for a hint without one. Constant time.
    static const DragSelectionHintDefinition* FindSelectionHintDefinition(int hint);
};

} // namespace kestrovan
