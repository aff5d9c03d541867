#pragma once

#include "engine/resources/TextTables.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "framework/localization/LocalizationService.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gtest/gtest.h>

namespace kestrovan::test {

/// An engine whose text tables are the small worksheets that a test writes, and whose settings go to a fresh file.
class LocalizationFixture : public testing::Test {
protected:
    LocalizationFixture() {
        m_engine.GetServices().Emplace<engine::TextTables>(m_folder / "Localization", m_engine.GetLog());
    }

    /// `document/worksheet` and its text.
    void WriteSheet(const std::string& path, std::string_view text) {
        ASSERT_TRUE(
            engine::WriteFile(m_folder / "Localization" / (path + ".csv"), engine::AsBytes(text), engine::Flush::No));
    }

    engine::SettingsStore& InstallSettings() {
        return m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
    }

    LocalizationService& GetService() { return LocalizationService::Instance(m_engine); }

    ::test::TemporaryFolder m_folder;
    ::test::UiTestEngine m_engine;
};

} // namespace kestrovan::test
