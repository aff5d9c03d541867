#pragma once

#include "library/records/BoardValues.h"
#include "library/records/Callbacks.h"
#include "library/records/EntryPoint.h"
#include "library/records/GameSetup.h"
#include "library/records/OnlineRecords.h"
#include "library/records/TutorialAIStep.h"

#include <cstdint>

namespace kestrovan {

/// The library's exports. A library defines them by their qualified names, which fails to compile when a signature
/// differs. The client never links against them: it takes only their types, through `EntryPointFunction`.
namespace entry {
#define KESTROVAN_PROTOTYPE(Result, Name, Parameters) extern "C" [[gnu::visibility("default")]] Result Name Parameters;
KESTROVAN_ENTRY_POINTS(KESTROVAN_PROTOTYPE)
#undef KESTROVAN_PROTOTYPE
} // namespace entry

/// Maps an entry point to its function type.
template <EntryPoint>
struct EntryPointTraits;

#define KESTROVAN_TRAITS(Result, Name, Parameters)                                                                     \
    template <>                                                                                                        \
    struct EntryPointTraits<EntryPoint::Name> {                                                                        \
        using Function = decltype(entry::Name);                                                                        \
    };
KESTROVAN_ENTRY_POINTS(KESTROVAN_TRAITS)
#undef KESTROVAN_TRAITS

template <EntryPoint entryPoint>
using EntryPointFunction = typename EntryPointTraits<entryPoint>::Function;

} // namespace kestrovan
