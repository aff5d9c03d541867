/*
 * Sets up an engine that draws without a window and turns its frames into bitmaps. Settings and
 * data go to a temporary folder, while the assets come from the source tree.
 */
#include "tests/board/support/HeadlessBoard.h"

#include "engine/backend/sdl/images/Png.h"
#include "engine/core/Check.h"
#include "engine/device/Screen.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"

namespace test {

HeadlessBoard::HeadlessBoard(int width, int height) {
    m_engine.GetServices().Emplace<engine::Folders>(engine::Folders{
        .data = m_folder / "data", .config = m_folder.GetPath(), .assets = KESTROVAN_SOURCE_DIR "/assets"});
    m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
    engine::InstallUi(m_engine);
    engine::Check(static_cast<bool>(engine::InstallHeadlessBackend(m_engine, {})), "The headless backend must start.");
    // The mode is set last, after the backend has been checked.
    m_engine.GetServices().Get<engine::Screen>().SetMode({width, height});
}

engine::Bitmap HeadlessBoard::TakeScreenshot(const std::filesystem::path& file) {
    // Existing folders are no error here, so repeated screenshots can share one.
    std::filesystem::create_directories(file.parent_path());
    engine::Check(static_cast<bool>(m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file)),
                  "The screenshot must be written.");
    auto picture = engine::ReadPng(file);
    engine::Check(static_cast<bool>(picture), "The screenshot must be readable.");
    return std::move(*picture);
}

std::filesystem::path GetScreenshotFolder() {
    // The path follows the working directory, so the tests must run from the preset's build folder
    // to leave their pictures there.
    return std::filesystem::current_path() / "screenshots";
}

} // namespace test
