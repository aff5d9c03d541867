#include "engine/ui/widgets/Button.h"
#include "tests/decisions/StandInRules.h"
#include "tests/decisions/operations/OverlayFixture.h"

// The stand-in's own rules play each case, and the overlay reads what they send: the records mean what the overlay
// shows only if both read them alike.

namespace kestrovan {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::int32_t k_iraq = OverlayFixture::k_iraq;
/// Frames within which a plot's reveal pauses the game for 2 s and its shown result holds it for 2 s more.
constexpr int k_plotFrames = 10 * 60;

class StandInRecordsOverlay : public OverlayFixture, public testing::Test {
protected:
    StandInRecordsOverlay() {
        GetSettings().SetInt("Option_OpsAnnounce", 1);
        OpenGame();
    }
};

TEST_F(StandInRecordsOverlay, EachPlotOfACountryTurnsFaceUpAndGlowsInItsTurn) {
    const struct {
        int plots;
        std::vector<std::string> shown; ///< After each update of the resolution, the last one its finish.
    } cases[] = {
        {2, {"U*D", "UU*", ""}},
        {3, {"U*DD", "UU*D", "UUU*", ""}},
    };
    for (const auto& [plots, expected] : cases) {
        SCOPED_TRACE(plots);
        // A cell stays on the map, so that the US does not win by the plots' turn.
        test::StandInRules rules(R"({ name = "Iraq", governance = "poor", alignment = "neutral", cells = 1 })");
        for (int plot = 0; plot < plots; ++plot)
            rules.table.MoveToken(rules.FindToken(standin::TokenType::Plot, static_cast<std::size_t>(plot)),
                                  standin::CountryId{k_iraq});
        // No die beats Poor, so every plot leaves Iraq as it was.
        rules.ForceDice(std::vector<std::uint8_t>(9, 1));
        rules.TakeEvents();
        rules.table.Schedule({standin::ResolvePlot{}});
        std::vector<std::string> shown;
        while (rules.HasSteps()) {
            rules.RunStep();
            m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState, rules.table.GetPosition().plotResolve,
                                k_jihadist);
            Deliver(rules.TakeEvents());
            // The reveal's pause and then the shown plot hold the game, which asks the library again after them.
            int updates = 0;
            ASSERT_TRUE(m_engine.StepUntil(
                [&] {
                    updates += TakeUpdates();
                    return updates > 0;
                },
                k_plotFrames))
                << "held by " << GetPumpGateName(m_game->GetPumpGate()) << " after update " << shown.size();
            shown.push_back(DescribePlots(*m_overlay));
        }
        EXPECT_THAT(shown, ElementsAreArray(expected));
        EXPECT_FALSE(m_overlay->IsOverlayActive());
    }
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(StandInRecordsOverlay, AJihadRowTakesNoFirstTestOfItsTestedCountry) {
    for (const SelectionHint jihad : {SelectionHint::MinorJihad, SelectionHint::MajorJihad}) {
        SCOPED_TRACE(static_cast<int>(jihad));
        m_overlay->ResetDisplay();
        test::StandInRules rules(R"({ name = "Iraq", governance = "poor", alignment = "neutral", cells = 2 })");
        constexpr standin::CardId k_card{101};
        rules.table.MoveCard(k_card, standin::Pile::JihadistHand);
        rules.Run(standin::ChooseCard{standin::Side::JIHADIST});
        rules.Choose(standin::Side::JIHADIST, {SelectionHint::Jihad, ToNumber(k_card)});
        rules.Choose(standin::Side::JIHADIST, {jihad, static_cast<std::uint16_t>(k_iraq)});
        Deliver(rules.TakeEvents());
        ASSERT_EQ(m_overlay->GetActiveDisplayType(), static_cast<std::int32_t>(SelectionHint::Jihad));
        const auto& row = m_overlay->m_OperationsTargetDisplays.at(0);
        EXPECT_EQ(TextOf(row.m_TargetCountryName), "Iraq");
        EXPECT_FALSE(Shown(row.m_initialTestObj));
        // Iraq could hold a major jihad, which its row offers.
        EXPECT_TRUE(Shown(row.m_ButtonMajorJihad));
    }
}

} // namespace
} // namespace kestrovan
