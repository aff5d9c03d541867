#include "tests/board/pieces/BoardPiecesFixture.h"

#include "engine/ui/widgets/Image.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using testing::Contains;

/// Every option that names a piece on the board must light that piece, or a player who only clicks what is lit
/// cannot make the choice.
class SelectionGlowTest : public BoardPiecesFixture {
protected:
    static constexpr std::int16_t k_trackTroop = 401;
    static constexpr std::int16_t k_iraqCell = 402;

    void SetUpWorld() {
        SetToken(k_trackTroop, TokenType::Troop);
        SetToken(k_iraqCell, TokenType::Cell);
        Start();
        // Country 0 sends the troop to its track, while the next event places the cell in Iraq.
        // Both lie face up.
        Deliver(GameEvent::AssignToken{0, k_trackTroop, 0, 0});
        Deliver(GameEvent::AssignToken{k_iraq, k_iraqCell, 0, 0});
    }

    // The offered hint stands first, so choosing it is always SelectGameOption(0); NoAction takes
    // position 1.
    void Offer(SelectionHint hint, std::uint16_t id) {
        m_standIn.OnUpdate({.options = test::MakeOptions({{hint, id}, {SelectionHint::NoAction, 0}})});
        m_engine.Step(3);
    }

    // An unset handle counts as dark, and so does a glow that is active itself but lies under an
    // inactive parent.
    static bool IsLit(const engine::Handle<engine::SceneObject>& glow) { return glow && glow->IsActiveInHierarchy(); }
};

// The subject is a country id or a token id. The flag has to say which, as it decides both the
// lookup and the glow that is read.
struct GlowCase {
    SelectionHint hint;
    std::int32_t subject;
    bool bCountry; ///< The option names Iraq; otherwise a token.
};

TEST_F(SelectionGlowTest, EveryChoiceThatNamesAPieceLightsItAndAClickOnItChoosesIt) {
    SetUpWorld();
    const GlowCase cases[] = {
        {SelectionHint::RecruitCountry, k_iraq, true},
        {SelectionHint::WarOfIdeasCountryWithReserves, k_iraq, true},
        {SelectionHint::DeployCountry3, k_iraq, true},
        // The rows of these choices carry no worker-space glow, yet a click on the country is their only way.
        {SelectionHint::DisruptCell, k_iraq, true},
        {SelectionHint::DisruptChoice1, k_iraq, true},
        {SelectionHint::DisruptChoice2, k_iraq, true},
        {SelectionHint::DisruptChoice3, k_iraq, true},
        {SelectionHint::DisruptChoice4, k_iraq, true},
        {SelectionHint::DisruptChoice5, k_iraq, true},
        {SelectionHint::DeployChoice1, k_iraq, true},
        {SelectionHint::DeployChoice2, k_iraq, true},
        {SelectionHint::ScenarioSetup, k_iraq, true},
        {SelectionHint::ResolvePlot, k_iraq, true},
        {SelectionHint::DeployTroop, k_trackTroop, false},
        {SelectionHint::JihadCell, k_iraqCell, false},
        {SelectionHint::TravelCell, k_iraqCell, false},
    };
    for (const GlowCase& row : cases) {
        const std::string what = fmt::format("hint {:#x}", static_cast<int>(row.hint));
        Offer(row.hint, static_cast<std::uint16_t>(row.subject));
        KestrovanCountry* iraq = FindCountry(k_iraq);
        // Stays null for a country row, and the check below allows that. Each later use of the
        // token is guarded by the same flag.
        KestrovanToken* token = row.bCountry ? nullptr : FindToken(row.subject);
        ASSERT_NE(iraq, nullptr);
        ASSERT_TRUE(row.bCountry || token) << what;
        const engine::Handle<engine::SceneObject>& glow = row.bCountry ? iraq->m_WorkerSpaceGlow : token->m_WorkerGlow;
        ASSERT_TRUE(IsLit(glow)) << what;
        // The colour is compared for countries only: it has to be the highlight colour from the
        // definition of the hint on offer.
        if (row.bCountry) {
            const auto* image = glow->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(
                image->GetColor(),
                InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(row.hint))->m_HighlightColor)
                << what;
        }
        // Forgets the calls made while offering, so the selection found below can come only from
        // the click.
        m_standIn.TakeCalls();
        m_engine.Click(row.bCountry ? iraq->GetObject() : token->GetObject());
        m_engine.Step();
        EXPECT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(0)")) << what;
    }
}

TEST_F(SelectionGlowTest, AJihadInACountryIsChosenOnItsCellsAndTheOverlayButtonsNotOnTheCountry) {
    SetUpWorld();
    m_standIn.OnUpdate({.options = test::MakeOptions({{SelectionHint::MinorJihad, k_iraq},
                                                      {SelectionHint::MajorJihad, k_iraq},
                                                      {SelectionHint::JihadCell, k_iraqCell}})});
    m_engine.Step(3);
    // Two of the three options name Iraq, yet its own glow stays dark; only the cell, named by the
    // third, lights up.
    EXPECT_FALSE(IsLit(FindCountry(k_iraq)->m_WorkerSpaceGlow));
    EXPECT_TRUE(IsLit(FindToken(k_iraqCell)->m_WorkerGlow));
    // A list with nothing but NoAction replaces the three options, so no piece is named any more.
    m_standIn.OnUpdate({.options = test::MakeOptions({{SelectionHint::NoAction, 0}})});
    m_engine.Step(3);
    EXPECT_FALSE(IsLit(FindCountry(k_iraq)->m_WorkerSpaceGlow)) << "a glow outlives its option";
    EXPECT_FALSE(IsLit(FindToken(k_trackTroop)->m_WorkerGlow));
}

} // namespace
} // namespace kestrovan
