#pragma once

#include "library/records/EntryPoint.h"
#include "standin/control/ArgumentText.h"

#include <string>
#include <vector>

namespace standin {

/// One call of an entry point, with its arguments as text. An array stands for itself and its count.
struct RecordedCall {
    EntryPoint entryPoint;
    std::vector<std::string> arguments;

    /// The call as it would be written, such as `GetInstanceID(2, "Troop Track")`.
    std::string ToString() const { return std::string(GetName(entryPoint)) + '(' + Join(arguments) + ')'; }
};

} // namespace standin
