#include "board/InGameScene.h"
#include "engine/ui/widgets/Image.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "library/events/GameEvent.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

using testing::Contains;
using testing::Not;

/// A cell in Iraq, dragged with the mouse through the pointer system, and a drop zone of its own beside the map.
class TokenDragTest : public BoardPiecesFixture {
protected:
    static constexpr std::int16_t k_cell = 402;
    /// A pick-up of the hand, which the library answers with a put-back.
    static constexpr std::uint16_t k_card = 101;

    void SetUpWorld() {
        SetToken(k_cell, TokenType::Cell);
        Start();
        Deliver(GameEvent::AssignToken{k_iraq, k_cell, 0, 0});
        engine::SceneObject* canvas = m_engine.GetScenes().GetActiveScene().Find(InGameScene::k_canvasPath);
        ASSERT_NE(canvas, nullptr);
        engine::SceneObject& zone = canvas->CreateChild("Test Zone");
        engine::RectTransform::Of(zone).Place(engine::anchor::k_center, {0, 0}, {160, 160});
        zone.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.2f});
        m_zone = zone.AddComponent<DragTargetZone>();
        m_engine.Step();
    }

    void Offer(std::initializer_list<std::pair<SelectionHint, std::uint16_t>> options) {
        m_standIn.OnUpdate({.options = test::MakeOptions(options)});
        m_engine.Step(3);
        m_standIn.TakeCalls();
    }

    KestrovanToken& GetCell() { return *FindToken(k_cell); }

    /// Presses the cell and drags it to the point, where it hangs until `Drop`.
    void DragCellTo(engine::Vector2 to) {
        const engine::Vector2 from = test::InputDriver::CenterOf(GetCell().GetObject());
        m_engine.Press(from);
        m_engine.Step();
        MoveTo(from, to);
    }

    void MoveTo(engine::Vector2 from, engine::Vector2 to) {
        for (int step = 1; step <= 4; ++step) {
            m_engine.MovePointer(from + (to - from) * (static_cast<float>(step) / 4));
            m_engine.Step();
        }
    }

    void Drop() {
        m_engine.Release();
        m_engine.Step();
    }

    engine::Vector2 ZoneCenter() { return test::InputDriver::CenterOf(m_zone->GetObject()); }

    /// A point of the map that shows no zone, no country and no counter.
    engine::Vector2 OpenSea() {
        const engine::Vector2 zone = ZoneCenter();
        return zone + engine::Vector2{0, -200};
    }

    bool IsGlowShown() { return GetCell().m_WorkerGlow && GetCell().m_WorkerGlow->IsActiveInHierarchy(); }

    engine::Handle<DragTargetZone> m_zone;
};

TEST_F(TokenDragTest, TheLitZoneUnderTheCellTintsItAndTheDropChoosesTheZonesOption) {
    SetUpWorld();
    Offer({{SelectionHint::JihadCell, k_cell}, {SelectionHint::TravelCell, k_cell}, {SelectionHint::NoAction, 0}});
    ASSERT_TRUE(GetCell().IsSelectable());
    const auto* travel =
        InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(SelectionHint::TravelCell));
    ASSERT_NE(travel, nullptr);
    m_zone->SetDragSelectionHint(static_cast<std::uint16_t>(SelectionHint::TravelCell), travel->m_HighlightColor, 0);

    DragCellTo(OpenSea());
    EXPECT_TRUE(GetCell().IsCurrentlyDragging());
    EXPECT_FALSE(IsGlowShown()) << "a cell off every zone shows no choice";
    MoveTo(OpenSea(), ZoneCenter());
    ASSERT_TRUE(IsGlowShown()) << "over the zone the cell shows the zone's choice";
    EXPECT_EQ(GetCell().m_WorkerGlow->GetComponent<engine::Graphic>()->GetColor(), travel->m_HighlightColor);
    m_standIn.TakeCalls();
    Drop();

    EXPECT_FALSE(GetCell().IsCurrentlyDragging());
    // The second option, not the first of the cell's.
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(1)"));
    auto* drag = GetCell().GetObject().GetComponent<DragObject>();
    EXPECT_EQ(drag->GetReturnPlaceholder(false), nullptr) << "a chosen drop leaves no slot to go back to";
    EXPECT_EQ(drag->GetDragSelectionHint(), 0);
}

/// A drop that chooses nothing.
struct MissCase {
    const char* what;
    bool bOverZone;
    bool bPickedUpCard; ///< A card of the hand is picked up, so that the library offers its put-back.
    std::vector<std::string> calls;
    /// A put-back takes the options away until the library's next list.
    bool bLitAfter = false;
};

TEST_F(TokenDragTest, ADropThatChoosesNothingPutsTheCellBackAndWhatWasPickedUpToo) {
    SetUpWorld();
    const MissCase cases[] = {
        {"over open sea", false, false, {}, true},
        {"over open sea while a card is held",
         false,
         true,
         {"SelectGameOption(1)", "ForceUpdateStateMachineInput(null, 0)"},
         false},
        // The zone offers a choice that the cell has not.
        {"over a zone of another choice while a card is held",
         true,
         true,
         {"SelectGameOption(1)", "ForceUpdateStateMachineInput(null, 0)"},
         false},
    };
    for (const MissCase& row : cases) {
        SCOPED_TRACE(row.what);
        if (row.bPickedUpCard)
            Offer({{SelectionHint::JihadCell, k_cell}, {SelectionHint::PutBackCard, k_card}});
        else
            Offer({{SelectionHint::JihadCell, k_cell}});
        m_zone->SetDragSelectionHint(row.bOverZone ? static_cast<std::uint16_t>(SelectionHint::Recruit) : 0,
                                     engine::Color::White(), 0);
        engine::SceneObject* slot = GetCell().GetObject().GetParent();
        ASSERT_EQ(slot, &FindCountry(k_iraq)->GetLocatorTokenCells()->GetObject());

        DragCellTo(row.bOverZone ? ZoneCenter() : OpenSea());
        ASSERT_NE(GetCell().GetObject().GetParent(), slot) << "the drag lifts the cell";
        m_standIn.TakeCalls();
        Drop();
        std::vector<std::string> calls = m_standIn.TakeCalls();
        std::erase_if(
            calls, [](const std::string& call) { return !call.starts_with("Select") && !call.starts_with("Force"); });
        EXPECT_EQ(calls, row.calls);
        ASSERT_TRUE(m_engine.StepUntil([&] { return GetCell().GetObject().GetParent() == slot; }, 300))
            << "the cell goes back to its country";
        EXPECT_EQ(IsGlowShown(), row.bLitAfter) << "and shows what it offers now";
    }
}

} // namespace
} // namespace kestrovan
