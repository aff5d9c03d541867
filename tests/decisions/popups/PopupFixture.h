#pragma once

#include "engine/resources/TextTables.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/Popup_Base.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan::test {

/// The popups of the decisions on a canvas of their own, with their host, the shipped texts and fresh settings, but
/// without a controller: what a popup asks of a running game is absent.
class PopupFixture : public testing::Test {
protected:
    static constexpr const char* k_assets = KESTROVAN_SOURCE_DIR "/assets";

    PopupFixture() {
        m_engine.GetServices().Emplace<engine::TextTables>(std::filesystem::path(k_assets) / "Localization",
                                                           m_engine.GetLog());
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        engine::SceneObject& canvas = m_engine.CreateCanvas("Popups");
        m_host = &canvas.AddComponent<PopupManager>();
        m_host->m_Popups.resize(static_cast<std::size_t>(EPopups::COUNT));
        m_host->m_base = canvas.CreateChild("Curtain");
        m_place = m_host->m_base.Get();
    }

    /// Builds with `build` and gives every popup its first frame, inactive.
    template <class Build>
    void BuildPopups(Build build) {
        build(*m_place, *m_host);
        m_engine.Step();
    }

    template <class Popup>
    Popup& Get(EPopups slot) {
        auto* popup = dynamic_cast<Popup*>(m_host->GetPopup(slot));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    engine::SettingsStore& GetSettings() { return m_engine.GetServices().Get<engine::SettingsStore>(); }

    ::test::TemporaryFolder m_folder;
    ::test::UiTestEngine m_engine;
    PopupManager* m_host = nullptr;
    engine::SceneObject* m_place = nullptr;
};

} // namespace kestrovan::test
