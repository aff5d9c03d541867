/*
 * Checks how the board marks the targets of a jihad or a travel and which clicks choose them, by
 * the state of the scene objects and by the pixels of a saved picture. A board test begins with
 * OfferJihad, which creates the cells, starts the game, places the cells and offers the options;
 * the Find helpers then read the marks that result. The board tests run once for each window size
 * listed at the end, as the marks must be visible at both. A separate test checks the arithmetic
 * of the ring's width without a board.
 */
#include "board/tokens/GlowRing.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "tests/board/countries/CountryPicture.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::Vector2;
using testing::Contains;
using testing::Not;
using H = SelectionHint;

// The name becomes part of the test's name and of the picture's file name, so it must differ
// between windows and hold only letters, digits and underscores.
struct Window {
    Vector2 size;
    const char* name;
};

/// A Jihad in Iraq, whose two hidden cells stand for it, beside a cell in the Philippines that it cannot use, played
/// through the pointer on a window of the parameter's size as a player sees it.
class JihadTargets : public BoardPiecesFixture, public testing::WithParamInterface<Window> {
protected:
    static constexpr std::int16_t k_firstCell = 402;
    static constexpr std::int16_t k_secondCell = 403;
    static constexpr std::int16_t k_otherCell = 404;

    JihadTargets() : BoardPiecesFixture(GetParam().size) {}

    void OfferJihad() {
        for (const std::int16_t cell : {k_firstCell, k_secondCell})
            SetToken(cell, TokenType::Cell, 0, k_localInstance, k_iraq, 1);
        SetToken(k_otherCell, TokenType::Cell, 0, k_localInstance, k_philippines, 1);
        Start();
        Deliver(GameEvent::AssignToken{k_iraq, k_firstCell, 0, 1}, GameEvent::AssignToken{k_iraq, k_secondCell, 0, 1},
                GameEvent::AssignToken{k_philippines, k_otherCell, 0, 1});
        // The click checks count on this order: positions 0 and 1 name the country, 2 the first
        // cell and 3 the second. No entry names the cell in the Philippines, so neither it nor its
        // country may be marked.
        m_standIn.OnUpdate({.options = test::MakeOptions({{H::MinorJihad, k_iraq},
                                                          {H::MajorJihad, k_iraq},
                                                          {H::JihadCell, k_firstCell},
                                                          {H::JihadCell, k_secondCell}})});
        m_engine.Step(3);
        m_standIn.TakeCalls();
    }

    // Skips empty entries of the list and keeps its order.
    std::vector<KestrovanCountry*> FindFramedCountries() const {
        std::vector<KestrovanCountry*> framed;
        for (const auto& country : m_game->GetRefs().m_CountryManager->m_DefaultCountryList) {
            if (country && country->IsTargetFrameShown())
                framed.push_back(country.Get());
        }
        return framed;
    }

    // Looks only among the children of the country's place for cells. A child without a token, or
    // whose glow is missing or not active in the hierarchy, is passed over.
    static std::vector<KestrovanToken*> FindRingedCounters(const KestrovanCountry& country) {
        std::vector<KestrovanToken*> ringed;
        for (const auto& child : country.GetLocatorTokenCells()->GetObject().GetChildren()) {
            auto* token = child ? child->GetComponent<KestrovanToken>() : nullptr;
            if (token && token->m_WorkerGlow && token->m_WorkerGlow->IsActiveInHierarchy())
                ringed.push_back(token);
        }
        return ringed;
    }

    static Rect ScreenBounds(engine::SceneObject& object) {
        return engine::RectTransform::Of(object).GetScreenBounds();
    }
};

TEST_P(JihadTargets, TheFramedCountryLeadsToItsRingedCellsWhoseClickChoosesTheJihadThereAndTheCountrysDoesNot) {
    OfferJihad();
    const std::vector<KestrovanCountry*> framed = FindFramedCountries();
    ASSERT_EQ(framed.size(), 1U) << "only the country whose cells can wage it";
    KestrovanCountry& iraq = *framed.front();
    EXPECT_EQ(iraq.GetCountryInstanceID(), k_iraq);
    EXPECT_FALSE(iraq.m_WorkerSpaceGlow->IsActiveInHierarchy()) << "the frame is not the glow of a country to click";

    const engine::Bitmap picture = pixels::TakePicture(m_engine, std::string("jihad-") + GetParam().name);
    // The frame's top-left bracket, read upward from just inside the box's top-left corner.
    const Rect box = ScreenBounds(iraq.GetObject());
    // Forty pixels are read and three reds in a row are asked for, so a lone reddish pixel does
    // not pass for the bracket.
    EXPECT_GE(pixels::LongestRedRun(picture, static_cast<int>(box.x) + 1, static_cast<int>(box.Max().y), 0, 1, 40), 3)
        << "the frame's bracket over the box";

    const std::vector<KestrovanToken*> ringed = FindRingedCounters(iraq);
    ASSERT_EQ(ringed.size(), 2U);
    for (KestrovanToken* cell : ringed) {
        const Rect bounds = ScreenBounds(cell->GetObject());
        const int x = static_cast<int>(bounds.Center().x);
        const int y = static_cast<int>(bounds.Center().y);
        // The line starts at the counter's centre, so half the height brings it to the rim and the
        // rest is room for the ring. A counter 24 high is read for 32 pixels, 12 of them up to the
        // rim.
        const int reach = static_cast<int>(bounds.height) + 8;
        // Upward and downward, where no other cell of the row lies.
        EXPECT_GE(pixels::LongestRedRun(picture, x, y, 0, 1, reach), 3) << "the ring above the cell's middle";
        EXPECT_GE(pixels::LongestRedRun(picture, x, y, 0, -1, reach), 3) << "the ring below it";
        // A quarter of the height is half the way to the rim, 6 of 12 pixels for a counter 24
        // high. A single red pixel there fails the check.
        EXPECT_EQ(pixels::LongestRedRun(picture, x - 1, y, 0, 1, static_cast<int>(bounds.height) / 4), 0)
            << "the middle of the counter still shows its face";
    }
    EXPECT_TRUE(FindRingedCounters(*FindCountry(k_philippines)).empty());

    // A click on the framed country, beside its counters, chooses nothing.
    m_engine.Click(test::InputDriver::CenterOf(*iraq.GetObject().FindChild("Name")));
    m_engine.Step(2);
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(testing::StartsWith("SelectGameOption"))));

    // The click on the second ringed cell chooses the jihad by that cell: the fourth option.
    KestrovanToken& second = *ringed.back();
    // The order of the ringed counters is not taken for granted: the expected position follows
    // from the id of the counter that is clicked.
    const std::size_t option = second.GetTokenInstanceID() == k_secondCell ? 3 : 2;
    m_engine.Click(test::InputDriver::CenterOf(second.GetObject()));
    m_engine.Step();
    EXPECT_THAT(m_standIn.TakeCalls(), Contains(fmt::format("SelectGameOption({})", option)));
}

TEST_P(JihadTargets, TheFrameAndTheRingsGoWithTheirOptions) {
    OfferJihad();
    ASSERT_EQ(FindFramedCountries().size(), 1U);
    // A list without any jihad entry takes the place of the earlier one, which must take down the
    // frame and both rings.
    m_standIn.OnUpdate({.options = test::MakeOptions({{H::NoAction, 0}})});
    m_engine.Step(3);
    EXPECT_TRUE(FindFramedCountries().empty());
    EXPECT_TRUE(FindRingedCounters(*FindCountry(k_iraq)).empty());
    // A Travel offers the cells of a source country: its country is framed in the Travel's own colour.
    m_standIn.OnUpdate({.options = test::MakeOptions({{H::TravelCell, k_otherCell}})});
    m_engine.Step(3);
    const std::vector<KestrovanCountry*> framed = FindFramedCountries();
    ASSERT_EQ(framed.size(), 1U);
    EXPECT_EQ(framed.front()->GetCountryInstanceID(), k_philippines);
    // Compares with the colour in the hint's own definition, so a new colour there needs no change
    // here.
    EXPECT_EQ(framed.front()->m_TargetFrame->GetComponent<engine::Graphic>()->GetColor(),
              InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(H::TravelCell))->m_HighlightColor);
}

TEST(GlowRingExtent, IsAFifthOfTheCounterAndNeverUnderThreePixelsOnTheScreen) {
    struct Case {
        float side;
        float pixelsPerUnit;
        float widthInPixels;
    };
    // A fifth of the side times the scale gives the width on the screen: 24 x 0.2 x 1 = 4.8 and 40
    // x 0.2 x 2 = 16. At a scale of 0.5 a side of 24 would give 2.4, and at 0.1 only 0.48, so the
    // least width applies to both.
    for (const Case row : {Case{24, 1, 4.8f}, Case{24, 0.5f, GlowRing::k_leastScreenWidth}, Case{16, 1, 3.2f},
                           Case{24, 0.1f, GlowRing::k_leastScreenWidth}, Case{40, 2, 16}}) {
        const GlowRing::Extent extent = GlowRing::Measure(row.side, row.pixelsPerUnit);
        // Measure answers in the units of the side, so the width is scaled to pixels before it is
        // compared.
        EXPECT_FLOAT_EQ(extent.width * row.pixelsPerUnit, row.widthInPixels) << row.side << " at " << row.pixelsPerUnit;
        EXPECT_LT(extent.innerRadius, row.side / 2) << "the ring lies over the counter's rim";
    }
}

// The last argument names each run after its window instead of by a running number.
INSTANTIATE_TEST_SUITE_P(Windows, JihadTargets,
                         testing::Values(Window{{1280, 720}, "1280x720"}, Window{{1920, 1080}, "1920x1080"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace kestrovan
