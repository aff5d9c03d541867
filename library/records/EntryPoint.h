#pragma once

#include "library/records/EntryPointList.h"

#include <array>
#include <cstddef>

namespace kestrovan {

/// Identifies one of the library's entry points.
enum class EntryPoint {
#define KESTROVAN_ENUMERATOR(Result, Name, Parameters) Name,
    KESTROVAN_ENTRY_POINTS(KESTROVAN_ENUMERATOR)
#undef KESTROVAN_ENUMERATOR
};

/// The exported names, in the order of `EntryPoint`.
inline constexpr std::array k_entryPointNames = {
#define KESTROVAN_NAME(Result, Name, Parameters) #Name,
    KESTROVAN_ENTRY_POINTS(KESTROVAN_NAME)
#undef KESTROVAN_NAME
};
static_assert(k_entryPointNames.size() == 111);

constexpr const char* GetName(EntryPoint entryPoint) {
    return k_entryPointNames[static_cast<std::size_t>(entryPoint)];
}

} // namespace kestrovan
