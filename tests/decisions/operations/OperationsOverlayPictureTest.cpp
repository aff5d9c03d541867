#include "board/tokens/KestrovanToken.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Label.h"
#include "tests/decisions/operations/OverlayFixture.h"

#include <filesystem>

namespace kestrovan {
namespace {

using enum SelectionHint;
using enum OperationStep;

struct PictureCase {
    engine::Vector2 screen;
    const char* name;
};

/// An operation as it stands before its commit, with every row it can fill.
struct OperationCase {
    SelectionHint operation;
    const char* name;
};

constexpr OperationCase k_operations[] = {
    {Recruit, "recruit"},
    {Travel, "travel"},
    {Jihad, "jihad"},
    {Plot, "plot"},
    {PlotToken, "wmd"},
    {ResolvePlot, "resolution"},
    {ScenarioSetup, "anaconda"},
    {PlayForReserves, "reserves"},
};

std::vector<std::byte> ShowOperation(SelectionHint operation) {
    using Display = GameEvent::OperationsDisplay;
    if (operation == PlayForReserves)
        return test::FrameEvents(Step(operation, Open, {.operations_points = ReservesValue{1, 3, 2}.Pack()}),
                                 GameEvent::UsedReserves{OverlayFixture::k_jihadist, 2});
    if (operation == ResolvePlot) {
        PlotFaces plots;
        for (const std::int32_t face : {1, 2, 3, 4})
            plots.Add(face, face == 2);
        return test::FrameEvents(Step(operation, Open,
                                      {.operations_points = plots.faces,
                                       .available_cells = plots.count,
                                       .target_cell_instance_id = 2,
                                       .source_country_instance_id = OverlayFixture::k_france,
                                       .target_country_roll_value = plots.backlash}),
                                 GameEvent::PlotResolution{OverlayFixture::k_jihadist, OverlayFixture::k_france, 1});
    }
    const std::int32_t countries[] = {OverlayFixture::k_iraq, OverlayFixture::k_saudiArabia,
                                      OverlayFixture::k_unitedStates};
    std::vector<std::byte> events =
        test::FrameEvents(Step(operation, Open, {.operations_points = 3, .available_cells = 2}));
    for (std::int32_t row = 0; row < 3; ++row) {
        const std::int32_t roll = row == 0   ? RollValue::WithRecruitLabel(3)
                                  : row == 1 ? 0
                                             : 3 | RollValue::k_majorJihadFlag;
        AppendEvent(events, Step(operation, Target,
                                 Display{.target_country_index = row,
                                         .target_cell_instance_id = OverlayFixture::k_cell,
                                         .target_country_instance_id = countries[row],
                                         .target_country_roll_value = roll}));
        AppendEvent(events, Step(operation, Source,
                                 Display{.target_country_index = row,
                                         .target_cell_instance_id = OverlayFixture::k_cell,
                                         .source_country_instance_id = OverlayFixture::k_iraq}));
        AppendEvent(events, Step(operation, Result,
                                 Display{.operations_points = row == 2 ? 0 : 1,
                                         .target_country_index = row,
                                         .target_country_roll_value = row + 2}));
    }
    return events;
}

/// Every shown label whose text reaches past its rectangle, by its path.
void CollectOverflowingLabels(engine::SceneObject& object, std::vector<std::string>& overflowing) {
    // The counters draw their own faces.
    if (!object.IsActiveInHierarchy() || object.GetComponent<KestrovanToken>())
        return;
    if (auto* label = object.GetComponent<engine::Label>(); label && !label->GetText().empty()) {
        const engine::Rect painted = label->GetLayout().GetGlyphs().bounds;
        const engine::Vector2 size = engine::RectTransform::Of(object).GetSizeDelta();
        if (painted.width > size.x + 1)
            overflowing.push_back(object.GetPath() + " \"" + label->GetText() + "\"");
    }
    for (const auto& child : object.GetChildren())
        CollectOverflowingLabels(*child, overflowing);
}

class OperationsOverlayPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(OperationsOverlayPicture, EachOperationLiesInsideTheWindowWithItsTextsInTheirPlacesAndNoRowsOverlapping) {
    const PictureCase& picture = GetParam();
    for (const OperationCase& operation : k_operations) {
        OverlayFixture fixture(picture.screen);
        fixture.OpenGame();
        GameData::PlayerPlotResolveState state{.plotCountryInstanceID = OverlayFixture::k_france,
                                               .plotCountryType = 2,
                                               .plotValue = 4,
                                               .fundingChange = 2,
                                               .newFunding = 7,
                                               .oldPrestige = 6,
                                               .newPrestige = 5,
                                               .plotGovernanceRolls = {5, 3, 6, 0},
                                               .plotGovernanceCountryIds = {OverlayFixture::k_france,
                                                                            OverlayFixture::k_germany,
                                                                            OverlayFixture::k_spain, 0},
                                               .newGovernancePosture = 2};
        fixture.m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState, state, OverlayFixture::k_jihadist);
        fixture.Deliver(ShowOperation(operation.operation),
                        test::MakeOptions({{CommitOperation, 0},
                                           {UseReserves, 0},
                                           {MinorJihad, OverlayFixture::k_iraq},
                                           {MajorJihad, OverlayFixture::k_unitedStates}}),
                        true);
        OperationsOverlayJihadist& overlay = *fixture.m_overlay;
        ASSERT_TRUE(overlay.IsOverlayActive()) << operation.name;

        const std::filesystem::path file = std::filesystem::current_path() / "screenshots" /
                                           (std::string("operations-") + operation.name + "-" + picture.name + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(fixture.m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file)) << file;

        const engine::Rect window{0, 0, picture.screen.x, picture.screen.y};
        const engine::Rect bounds = engine::RectTransform::Of(*overlay.GetControls().m_OverlayRoot).GetScreenBounds();
        EXPECT_EQ(window.Intersection(bounds), bounds) << operation.name;

        std::vector<std::string> overflowing;
        CollectOverflowingLabels(*overlay.GetControls().m_OverlayRoot, overflowing);
        EXPECT_THAT(overflowing, testing::IsEmpty()) << operation.name;

        std::vector<engine::Rect> rows;
        if (const auto* displays = overlay.GetActiveTargetDisplays()) {
            for (const auto& row : *displays) {
                if (row.m_TargetRoot && row.m_TargetRoot->IsActiveInHierarchy())
                    rows.push_back(engine::RectTransform::Of(*row.m_TargetRoot).GetScreenBounds());
            }
        }
        for (std::size_t first = 0; first < rows.size(); ++first) {
            for (std::size_t second = first + 1; second < rows.size(); ++second) {
                const engine::Rect overlap = rows[first].Intersection(rows[second]);
                EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
                    << operation.name << ": rows " << first << " and " << second;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, OperationsOverlayPicture,
                         testing::Values(PictureCase{{1920, 1080}, "1920x1080"}, PictureCase{{1280, 720}, "1280x720"}),
                         [](const testing::TestParamInfo<PictureCase>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
} // namespace kestrovan
