/*
 * Tests the include check in two ways: on the real source tree, which must have no violations, and
 * on small temporary trees whose outcome is known. The second kind gives the first its worth,
 * since a check that found nothing at all would pass on the real tree too. Where violations are
 * compared as text, a failure prints the file, the line and the rule at once.
 */
#include "tests/e2e/LayerOrder.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string_view>

namespace kestrovan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Makes the folders first, since opening a file for writing does not create them. The stream is a
// temporary that closes at the end of its statement, so the text is in the file before a scan
// opens it.
void WriteSource(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::vector<std::string> DescribeAll(const std::vector<LayerViolation>& violations) {
    std::vector<std::string> lines;
    for (const LayerViolation& violation : violations)
        lines.push_back(Describe(violation));
    return lines;
}

TEST(Layering, TheShippedCodeIncludesOnlyWhatItsLayerMay) {
    EXPECT_THAT(DescribeAll(FindLayerViolations(KESTROVAN_SOURCE_DIR)), IsEmpty());
}

TEST(Layering, AnIncludeOfTheScreensFromTheBoardNamesTheFileTheLineAndTheRule) {
    const ::test::TemporaryFolder root;
    WriteSource(root / "board/hud/Hud.cpp", "#include \"board/hud/Hud.h\"\n"
                                            "#include \"shell/ScreenManager.h\"\n"
                                            "\n"
                                            "  #  include \"screens/pause/PauseBuilder.h\"\n");
    EXPECT_THAT(DescribeAll(FindLayerViolations(root.GetPath())),
                ElementsAre("board/hud/Hud.cpp:4: includes \"screens/pause/PauseBuilder.h\", but board/ may include "
                            "only engine/, library/, framework/, shell/, board/; a call toward a later folder goes "
                            "through a small interface that board/ declares and the later folder implements"));
}

struct IncludeCase {
    std::string_view file;
    std::string_view included;
    bool bAllowed;
};

class LayeringCases : public testing::TestWithParam<IncludeCase> {};

TEST_P(LayeringCases, FollowTheOrderOfTheLayers) {
    const IncludeCase& param = GetParam();
    const ::test::TemporaryFolder root;
    WriteSource(root / param.file, "#include \"" + std::string(param.included) + "\"\n");
    const std::vector<LayerViolation> violations = FindLayerViolations(root.GetPath());
    if (param.bAllowed) {
        EXPECT_THAT(DescribeAll(violations), IsEmpty());
    } else {
        // Ends the test on a wrong count, because the lines below index the first violation.
        ASSERT_EQ(violations.size(), 1u);
        EXPECT_EQ(violations[0].file.generic_string(), param.file);
        EXPECT_EQ(violations[0].line, 1u);
        EXPECT_EQ(violations[0].included, param.included);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Includes, LayeringCases,
    testing::Values(
        IncludeCase{"engine/core/A.cpp", "engine/core/B.h", true},
        IncludeCase{"engine/core/A.cpp", "library/Lib.h", false}, IncludeCase{"library/A.h", "framework/F.h", false},
        IncludeCase{"framework/A.cpp", "shell/ScreenManager.h", false},
        IncludeCase{"shell/A.cpp", "framework/F.h", true}, IncludeCase{"shell/A.cpp", "board/KestrovanGame.h", false},
        IncludeCase{"shell/A.cpp", "decisions/D.h", false}, IncludeCase{"board/A.cpp", "shell/ScreenManager.h", true},
        IncludeCase{"board/A.cpp", "decisions/D.h", false},
        IncludeCase{"decisions/A.cpp", "board/DecisionViews.h", true},
        IncludeCase{"decisions/A.cpp", "tutorials/runner/R.h", false},
        IncludeCase{"tutorials/driver/A.cpp", "decisions/D.h", true},
        IncludeCase{"tutorials/driver/A.cpp", "screens/menu/M.h", false},
        IncludeCase{"screens/saves/A.cpp", "tutorials/start/S.h", true},
        IncludeCase{"screens/saves/A.cpp", "online/session/S.h", false},
        IncludeCase{"online/chat/A.cpp", "screens/menu/M.h", true},
        IncludeCase{"online/chat/A.cpp", "app/Scenes.h", false}, IncludeCase{"app/A.cpp", "online/chat/C.h", true},
        IncludeCase{"app/A.cpp", "standin/game/G.h", false}, IncludeCase{"app/A.cpp", "tests/support/T.h", false},
        IncludeCase{"board/A.h", "fmt/format.h", true}, IncludeCase{"standin/A.cpp", "library/records/R.h", true},
        IncludeCase{"standin/A.cpp", "library/events/E.h", true},
        IncludeCase{"standin/A.cpp", "library/saves/SaveFiles.h", false},
        IncludeCase{"standin/A.cpp", "engine/core/Log.h", false}));

} // namespace
} // namespace kestrovan::test
