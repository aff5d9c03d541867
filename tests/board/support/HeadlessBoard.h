#pragma once

#include "engine/backend/Backend.h"
#include "engine/ui/draw/Bitmap.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <filesystem>

namespace test {

/// An engine with the headless backend, the committed assets and a screen of the given size, for pictures of the
/// board.
class HeadlessBoard {
public:
    HeadlessBoard(int width, int height);

    TestEngine& GetEngine() { return m_engine; }
    /// Writes the last frame to the file and reads it back.
    engine::Bitmap TakeScreenshot(const std::filesystem::path& file);

private:
    TemporaryFolder m_folder;
    TestEngine m_engine;
};

/// Where a test leaves its pictures: build/<preset>/screenshots.
std::filesystem::path GetScreenshotFolder();

} // namespace test
