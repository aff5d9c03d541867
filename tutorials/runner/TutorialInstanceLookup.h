#pragma once

#include <cstdint>
#include <string_view>

namespace kestrovan {

/// The library's names of instances, as a step reads them. Kept apart from the library's wrapper so that a step's
/// lookup can be answered by a table.
class TutorialInstanceLookup {
public:
    virtual ~TutorialInstanceLookup() = default;
    /// 0 when the library knows no such instance.
    virtual std::int32_t GetInstanceID(std::int32_t instanceType, std::string_view instanceName) const = 0;
};

} // namespace kestrovan
