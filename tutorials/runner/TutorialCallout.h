#pragma once

#include <cstdint>
#include <string>

namespace kestrovan {

/// A pointer shown with a tutorial step: a fixed callout of the game scene, or a copy of a callout template placed on
/// a country, a card or the action-phase marker.
struct TutorialCallout {
    TutorialCallout(std::int32_t calloutType, std::int32_t calloutIndex, std::int32_t calloutInstanceType,
                    std::string calloutInstanceName)
        : m_CalloutType(calloutType), m_CalloutIndex(calloutIndex), m_CalloutInstanceType(calloutInstanceType),
          m_CalloutInstanceName(std::move(calloutInstanceName)) {}

    /// The fixed callout shown when the index names no template.
    std::int32_t m_CalloutType;
    /// The template copied onto the anchor.
    std::int32_t m_CalloutIndex;
    /// 2 a country, 3 a card, 0 or less no instance.
    std::int32_t m_CalloutInstanceType;
    std::string m_CalloutInstanceName;

    bool operator==(const TutorialCallout&) const = default;
};

} // namespace kestrovan
