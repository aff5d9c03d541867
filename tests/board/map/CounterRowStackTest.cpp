/*
 * Checks how a row too narrow for its counters shows some of them and gathers the rest in a stack
 * with a count. The sum for how many fit is tested alone, and the rest runs on the real board map,
 * with cells added to the row of one country's box. The tests add, choose or move cells, step the
 * engine so that the row is arranged anew, and then read which cells are active and what the badge
 * says.
 */
#include "board/map/CounterRowStack.h"
#include "board/layout/BoardDataLoaders.h"
#include "board/map/BoardMapBuilder.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "tests/board/support/HeadlessBoard.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::SceneObject;

// The first counter takes its full width and each further one at least half of that. With counters
// of 24, a room of 48 holds 24 + 12 + 12, so three, while 47 holds two; 72 holds 24 + 4 * 12, so
// five. A room of 10 still gives one, as the capacity does not fall to zero.
TEST(CounterRowStackTest, CountsTheCountersThatFitWithHalfOfEachClear) {
    constexpr float k_counter = 24;
    const struct {
        float room;
        int capacity;
    } cases[] = {{47, 2}, {48, 3}, {24, 1}, {30, 1}, {10, 1}, {72, 5}};
    for (const auto& tested : cases)
        EXPECT_EQ(CounterRowStack::GetCapacity(tested.room, k_counter), tested.capacity) << tested.room;
}

/// A box's row of cells, which holds two cells side by side, on the map at the full width of a 1280 x 720 screen.
class CounterRowStackBoxTest : public testing::Test {
protected:
    CounterRowStackBoxTest() {
        auto& resources = m_board.GetEngine().GetServices().Get<engine::Resources>();
        InstallBoardDataLoaders(resources);
        const auto map = resources.Load<WorldMap>(WorldMap::k_resourcePath);
        const auto layout = resources.Load<BoardLayout>(BoardLayout::k_resourcePath);
        SceneObject& canvas = m_board.GetEngine().CreateObject("MapCanvas");
        canvas.AddComponent<engine::Canvas>();
        m_builder.emplace(map, layout);
        SceneObject& built = m_builder->Build(canvas);
        // Fits the map's width to the 1280 pixels that m_board is made with; the two numbers must
        // change together, or the row's size on the screen changes.
        const float scale = 1280 / map->GetSize().x;
        built.GetTransform().SetLocalScale({scale, scale, 1});
        const CountryBoxParts& iraq = m_builder->GetBoxes().at("Iraq");
        m_box = iraq.box;
        m_row = iraq.cells;
        m_badge = m_box->FindChild("Cells Count");
        m_elsewhere = &m_board.GetEngine().CreateObject("Elsewhere");
    }

    // Returns the new cells in the order added, hidden ones included, after the frames in which
    // the row is arranged. Tests can therefore look at a cell by its index even when the stack
    // covers it.
    std::vector<SceneObject*> AddCells(int count) {
        std::vector<SceneObject*> cells;
        for (int cell = 0; cell < count; ++cell)
            cells.push_back(&m_row->AddChild(m_templates.cells[0](m_board.GetEngine())));
        m_board.GetEngine().Step(2);
        return cells;
    }

    // Reads each cell's own active flag, which is how the stack hides a counter, and keeps the
    // order of the row's children.
    std::vector<SceneObject*> Shown() const {
        std::vector<SceneObject*> shown;
        for (const auto& child : m_row->GetChildren())
            if (child->IsActiveSelf())
                shown.push_back(child.Get());
        return shown;
    }

    std::string BadgeText() const {
        // A hidden badge reads as empty text, so a count left in its label from an earlier
        // arrangement does not matter.
        return m_badge && m_badge->IsActiveSelf() ? m_badge->FindInChildren<engine::PlainLabel>()->GetText() : "";
    }

    /// Each shown counter lies inside the box and shows at least half its width clear of the next.
    void ExpectReadable() const {
        const Rect box = engine::RectTransform::Of(*m_box).GetScreenBounds();
        const std::vector<SceneObject*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Rect bounds = engine::RectTransform::Of(*shown[i]).GetScreenBounds();
            // The overlap with the box equals the counter's own rectangle only when the whole
            // counter lies inside.
            EXPECT_EQ(box.Intersection(bounds), bounds) << i << " lies outside the box";
            if (i + 1 < shown.size()) {
                const Rect next = engine::RectTransform::Of(*shown[i + 1]).GetScreenBounds();
                // Measures from left edge to left edge, so the row's children must run from left
                // to right. The 0.01 allows for float rounding: a counter 24 wide needs a step of
                // at least 11.99.
                EXPECT_GE(next.x - bounds.x, bounds.width / 2 - 0.01f) << i;
            }
        }
    }

    // Declared first and so destroyed last, after the templates and the builder that were used
    // with its engine.
    test::HeadlessBoard m_board{1280, 720};
    TokenTemplates m_templates = TokenTemplates::Build();
    std::optional<BoardMapBuilder> m_builder;
    SceneObject* m_box = nullptr;
    SceneObject* m_row = nullptr;
    SceneObject* m_badge = nullptr;
    SceneObject* m_elsewhere = nullptr;
};

TEST_F(CounterRowStackBoxTest, ShowsWhatFitsAndStacksTheRestUnderACount) {
    ASSERT_TRUE(m_row && m_badge);
    // The count includes the cell seen on top of the stack: of 3 cells the first lies alone and
    // the other two make "x2", and of 6 the stack holds five.
    const struct {
        int cells;
        std::size_t shown;
        const char* badge;
    } cases[] = {{1, 1, ""}, {2, 2, ""}, {3, 2, "x2"}, {6, 2, "x5"}};
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.cells);
        for (const auto& child : m_row->GetChildren())
            child->DestroyNow();
        m_board.GetEngine().Step(2);
        const std::vector<SceneObject*> cells = AddCells(tested.cells);
        EXPECT_EQ(m_row->GetChildCount(), tested.cells) << "the stacked cells stay in the row";
        EXPECT_EQ(Shown().size(), tested.shown);
        EXPECT_EQ(BadgeText(), tested.badge);
        if (tested.cells > 2) {
            EXPECT_THAT(Shown(), testing::ElementsAre(cells.front(), cells.back()))
                << "the first lies alone and the last on top of the stack";
        }
        ExpectReadable();
    }
}

TEST_F(CounterRowStackBoxTest, ACounterThePlayerMayChooseIsNeverHiddenInTheStack) {
    ASSERT_TRUE(m_row && m_badge);
    const std::vector<SceneObject*> cells = AddCells(5);
    auto* chosen = cells[2]->GetComponent<KestrovanToken>();
    // Of five cells the first lies alone and the last tops the stack, so the middle one starts
    // hidden. Without this check the test could pass with a cell that was in view all along.
    ASSERT_FALSE(cells[2]->IsActiveSelf());
    chosen->SetSelectable(true, engine::Color::White());
    m_board.GetEngine().Step(2);
    EXPECT_TRUE(cells[2]->IsActiveSelf());
    // Still two shown and a count of four: the chosen cell comes into view in place of another and
    // does not widen the row.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(BadgeText(), "x4");
    ExpectReadable();
}

TEST_F(CounterRowStackBoxTest, ACounterTakenFromTheStackShowsAgainAndTheCountFollows) {
    ASSERT_TRUE(m_row && m_badge);
    const std::vector<SceneObject*> cells = AddCells(4);
    ASSERT_FALSE(cells[1]->IsActiveSelf());
    // The cell leaves the row while its active flag is off, so the flag must be turned on again or
    // the cell would stay unseen under its new parent. Three cells remain, one alone and two
    // stacked, hence "x2".
    cells[1]->SetParent(m_elsewhere);
    m_board.GetEngine().Step(2);
    EXPECT_TRUE(cells[1]->IsActiveSelf()) << "it shows where it went";
    EXPECT_EQ(BadgeText(), "x2");

    cells[2]->SetParent(m_elsewhere);
    m_board.GetEngine().Step(2);
    EXPECT_TRUE(cells[2]->IsActiveSelf());
    EXPECT_EQ(Shown().size(), 2u) << "the two left lie side by side";
    EXPECT_EQ(BadgeText(), "");
    ExpectReadable();
}

} // namespace
} // namespace kestrovan
