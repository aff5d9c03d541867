#pragma once

#include "engine/core/Component.h"

#include <string>

namespace kestrovan {

/// The version of the application, as the main menu shows it. One lives for the whole run.
class VersionManager final : public engine::Component {
public:
    /// The registered one, else one found in the scenes, else one made on a new object "VersionManager". Every caller
    /// asks for the single instance by this name.
    static VersionManager& instance(engine::Engine& engine);

    /// "v" and the application's version.
    const std::string& GetVersionTextString() const { return m_VersionTextString; }
    bool UsePlaytestVersion() const { return m_UsePlaytestVersion; }

    /// Scene data.
    bool m_UsePlaytestVersion = false;

private:
    void OnCreate() override;

    std::string m_VersionTextString;
};

} // namespace kestrovan
