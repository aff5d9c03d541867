#pragma once

#include "tutorials/runner/TutorialStep.h"

#include <string>

namespace test {

/// The fields of a step that a test sets; the rest are as a script line without them would leave them.
struct StepFields {
    kestrovan::TutorialStepType type = kestrovan::TutorialStepType::TextPopup;
    std::uint32_t flags = 0;
    std::uint16_t hint = 0;
    std::uint16_t id = 0;
    std::uint32_t data = 0;
    std::int32_t instanceType = 0;
    std::string name;
    std::int32_t layout = 0;
};

inline kestrovan::TutorialStep MakeStep(StepFields fields) {
    return {fields.type, fields.flags, fields.hint, fields.id,     fields.data, fields.instanceType,
            fields.name, "",           "",          fields.layout, 0,           {}};
}

} // namespace test
