#include "board/countries/CountryTooltipBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/widgets/Tooltip_Location.h"
#include "framework/widgets/Tooltip_Object.h"
#include "tests/board/countries/CountryPicture.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::Vector2;
using testing::HasSubstr;
using testing::Not;

constexpr Vector2 k_window{1280, 720};
/// The box shows after half a second of rest; a little more, for the rounding of the frame times.
constexpr int k_showFrames = 40;

/// The board of a small world on the smallest window, with the pointer resting on one country after another.
class CountryTooltip : public BoardPiecesFixture {
protected:
    static constexpr std::int32_t k_pakistan = 305;
    static constexpr std::int16_t k_cell = 402;
    static constexpr std::int16_t k_revealedCell = 403;
    static constexpr std::int16_t k_troop = 404;

    CountryTooltip() : BoardPiecesFixture(k_window) {
        SetCountries({Country(k_unitedStates, "United States", Religion::NonMuslim, Governance::Good, Alignment::None,
                              Posture::Soft),
                      Country(k_philippines, "Philippines", Religion::NonMuslim, Governance::Poor),
                      Country(k_iraq, "Iraq", Religion::Muslim2, Governance::Fair, Alignment::Ally),
                      Country(k_pakistan, "Pakistan", Religion::Muslim1, Governance::None)});
        SetToken(k_cell, TokenType::Cell, 0, k_opponentInstance, k_iraq, 1);
        SetToken(k_revealedCell, TokenType::Cell, 0, k_opponentInstance, k_iraq, 0);
        SetToken(k_troop, TokenType::Troop, 0, k_opponentInstance, k_philippines);
        Start();
        Deliver(GameEvent::AssignToken{k_iraq, k_cell, 0, 1}, GameEvent::AssignToken{k_iraq, k_revealedCell, 0, 0},
                GameEvent::AssignToken{k_philippines, k_troop, 0, 0});
        m_tooltip =
            m_engine.GetScenes().FindWithTag(Tooltip_Location::k_tooltipObjectTag)->GetComponent<Tooltip_Object>();
    }

    /// Rests the pointer on the country's box, away from its counters, until the tooltip shows; false when it does not.
    bool RestOn(std::int32_t id) {
        m_engine.MovePointer(test::InputDriver::CenterOf(*FindCountry(id)->GetObject().FindChild("Name")));
        return m_engine.StepUntil([&] { return m_tooltip->IsDisplaying(); }, k_showFrames);
    }

    std::string GetShownText() const { return m_tooltip->m_displayText->GetText(); }
    Rect GetShownBounds() const { return engine::RectTransform::Of(m_tooltip->GetObject()).GetScreenBounds(); }

    Tooltip_Object* m_tooltip = nullptr;
};

struct HoverCase {
    std::int32_t country;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
};

TEST_F(CountryTooltip, ACountryUnderThePointerTellsItsNameItsStandingAndWhatLiesThereReadablyInsideTheWindow) {
    const HoverCase cases[] = {
        {k_iraq,
         {"Iraq", "Governance: Fair", "Alignment: Ally", "Hidden cells: 1", "Revealed cells: 1"},
         {"Posture", "Troops", "No counters"}},
        {k_unitedStates, {"United States", "Governance: Good", "Posture: Soft", "No counters"}, {"Alignment"}},
        {k_philippines, {"Philippines", "Governance: Poor", "Posture: Hard", "Troops: 1"}, {"cells"}},
        {k_pakistan, {"Pakistan", "Governance: not tested yet", "Alignment: not tested yet"}, {"Posture"}},
    };
    for (const HoverCase& row : cases) {
        const std::string name = FindCountry(row.country)->GetCountryName();
        ASSERT_TRUE(RestOn(row.country)) << name;
        const std::string text = GetShownText();
        for (const std::string& part : row.shown)
            EXPECT_THAT(text, HasSubstr(part)) << name;
        for (const std::string& part : row.notShown)
            EXPECT_THAT(text, Not(HasSubstr(part))) << name;
        EXPECT_THAT(text, Not(HasSubstr("${"))) << name << ": every key has its text";
        const Rect box = GetShownBounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Max().x <= k_window.x && box.Max().y <= k_window.y)
            << name << ": " << box.x << ", " << box.y << " to " << box.Max().x << ", " << box.Max().y;
        // The text's size on the screen, from the label's own size and the scale at which its canvas shows it.
        const engine::RichLabel& label = *m_tooltip->m_displayText;
        const auto& rect = engine::RectTransform::Of(label.GetObject());
        const float scale = rect.GetScreenBounds().height / rect.GetRect().height;
        EXPECT_GE(CountryTooltipBuilder::k_fontSize * scale, 12) << name;
        EXPECT_GT(box.width, 60) << name << ": the box takes its text's size";
    }
    // For review: the box by the right edge of the window, where it is pushed back inside.
    ASSERT_TRUE(RestOn(k_philippines));
    m_engine.Step();
    pixels::TakePicture(m_engine, "tooltip-1280x720");
}

TEST_F(CountryTooltip, GoesWhenThePointerLeavesAndFollowsTheCountryWhenItComesBack) {
    ASSERT_TRUE(RestOn(k_philippines));
    m_engine.MovePointer({4, k_window.y / 2});
    m_engine.Step(2);
    EXPECT_FALSE(m_tooltip->IsDisplaying());
    EXPECT_FALSE(m_tooltip->m_displayBase->IsEnabled());
    // A troop leaves while nobody looks; the next look shows the country as it is then.
    Deliver(GameEvent::AssignToken{0, k_troop, 0, 0});
    ASSERT_TRUE(RestOn(k_philippines));
    EXPECT_THAT(GetShownText(), Not(HasSubstr("Troops")));
    EXPECT_THAT(GetShownText(), HasSubstr("No counters"));
}

} // namespace
} // namespace kestrovan
