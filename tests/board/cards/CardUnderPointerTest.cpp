#include "board/banners/ActionBannerBuilder.h"
#include "board/banners/ActionBannerLook.h"
#include "board/banners/ActionBannerManager.h"
#include "board/cards/CardRowLayout.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/widgets/Image.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using H = SelectionHint;

constexpr const char* k_cardSprite = "the dragged card";

/// Whether the point lies inside the quad, whose corners go round it in either direction.
bool Covers(const test::DrawnQuad& quad, Vector2 point) {
    bool bLeft = false;
    bool bRight = false;
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        const Vector2 a = quad.corners[i];
        const Vector2 b = quad.corners[(i + 1) % quad.corners.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        bLeft |= cross > 0;
        bRight |= cross < 0;
    }
    return !(bLeft && bRight);
}

/// Gives every picture of the tree a sprite of that name, so that the draw list tells its quads from the others.
void NameSprites(SceneObject& object, const std::string& name) {
    for (engine::Image* image : object.GetComponents<engine::Image>())
        image->SetSprite({std::make_shared<engine::Bitmap>(engine::Bitmap{.name = name})});
    for (int i = 0; i < object.GetChildCount(); ++i)
        NameSprites(*object.GetChild(i), name);
}

struct Screen {
    Vector2 size;
    const char* name;
};

/// A hand on a window of the size of the parameter, and what lies under the pointer.
class CardUnderPointer : public BoardPiecesFixture, public testing::WithParamInterface<Screen> {
protected:
    CardUnderPointer() { m_engine.GetServices().Get<engine::Input>().SetScreenSize(GetParam().size); }

    void StartWithHand(int count) {
        std::vector<std::int32_t> hand;
        for (int i = 0; i < count; ++i) {
            const auto id = static_cast<std::int16_t>(101 + i);
            SetCard(id);
            hand.push_back(id);
        }
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, EPlayer::JIHADIST);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, hand, IdList::Hand);
        Start();
    }

    void Offer(std::initializer_list<std::pair<H, std::uint16_t>> options) {
        m_standIn.OnUpdate({.options = test::MakeOptions(options)});
        m_engine.Step(3);
        m_standIn.TakeCalls();
    }

    SceneObject& GetCard(std::int32_t id) { return *m_game->GetRefs().m_CardManager->GetCardFromInstanceID(id, false); }
    SceneObject& GetBanner(std::size_t zone) { return *m_game->GetRefs().m_ActionBannerManager->GetActiveBanner(zone); }

    /// Presses the card and drags it, past the drag threshold, onto the banner of the zone, which the drag shows,
    /// without letting it go.
    void DragOnto(std::int32_t id, std::size_t zone) {
        const Vector2 from = test::InputDriver::CenterOf(GetCard(id));
        m_engine.Press(from);
        m_engine.Step();
        m_engine.MovePointer(from + Vector2{0, 60});
        m_engine.Step();
        m_engine.MovePointer(test::InputDriver::CenterOf(GetBanner(zone)));
        // Long enough for the grab to glide under the pointer.
        m_engine.Step(20);
    }

    /// The sprite's name of the frontmost quad drawn over the point, or nothing.
    std::string FrontmostAt(Vector2 point) {
        const std::vector<test::DrawnQuad> quads = m_engine.GetDrawnQuads();
        const auto& list = m_engine.GetDrawList();
        std::string front = "nothing";
        std::size_t quad = 0;
        for (const engine::DrawCommand& command : list.GetCommands()) {
            const auto* shape = std::get_if<engine::Quad>(&command.shape);
            if (!shape)
                continue;
            if (Covers(quads[quad], point))
                front = shape->bitmap ? shape->bitmap->name : "a plain quad";
            ++quad;
        }
        return front;
    }
};

TEST_P(CardUnderPointer, ADraggedCardIsDrawnInFrontOfTheBannersAndRestsOnTheBoardOnceItIsDropped) {
    StartWithHand(3);
    Offer({{H::PlayEvent, 102}, {H::PlayForReserves, 102}});
    NameSprites(GetCard(102), k_cardSprite);
    DragOnto(102, ActionBannerManager::PlayEvent);
    SceneObject& card = GetCard(102);
    ASSERT_TRUE(card.GetComponent<KestrovanCard>()->IsCurrentlyDragging());
    ASSERT_TRUE(GetBanner(ActionBannerManager::PlayEvent).IsActiveInHierarchy());
    const engine::Rect bounds = engine::RectTransform::Of(card).GetScreenBounds();
    // Its middle, and the corners of the card inside its glow, over the banner, its glow and the backdrop.
    for (const Vector2 point : {bounds.Center(), bounds.Min() + Vector2{14, 14}, bounds.Max() - Vector2{14, 14}})
        EXPECT_EQ(FrontmostAt(point), k_cardSprite) << point.x << ", " << point.y;
    EXPECT_EQ(card.FindInParents<engine::Canvas>()->GetObject().GetPath(), ActionBannerBuilder::k_dragCanvasPath);

    // The library takes the drop and moves the card once the game goes on: until then the card waits where it was
    // dropped, among the board's pieces and behind the popups that the choice may open.
    m_game->PauseButtonPressed();
    const engine::Vector3 held = card.GetTransform().GetPosition();
    m_engine.Release();
    m_engine.Step(3);
    EXPECT_THAT(m_standIn.TakeCalls(), testing::Contains("SelectGameOption(0)"));
    EXPECT_FALSE(card.GetComponent<KestrovanCard>()->IsCurrentlyDragging());
    EXPECT_EQ(card.FindInParents<engine::Canvas>()->GetObject().GetPath(), "/Board Canvas");
    EXPECT_LT((card.GetTransform().GetPosition() - held).Length(), 1) << "the card stays where it was dropped";
}

TEST_P(CardUnderPointer, OnlyTheBannerUnderADraggedCardIsLitAndTheOthersDim) {
    using State = ActionBannerLook::State;
    StartWithHand(3);
    Offer({{H::PlayEvent, 102}, {H::Recruit, 102}, {H::PlayForReserves, 102}});
    const std::size_t zones[] = {ActionBannerManager::PlayEvent, ActionBannerManager::OpsRecruit,
                                 ActionBannerManager::OpsReserves};
    const auto states = [&] {
        std::vector<State> shown;
        for (const std::size_t zone : zones)
            shown.push_back(GetBanner(zone).GetComponent<ActionBannerLook>()->GetState());
        return shown;
    };
    DragOnto(102, ActionBannerManager::OpsRecruit);
    EXPECT_THAT(states(), testing::ElementsAre(State::Dimmed, State::Target, State::Dimmed));
    // Every banner stays a drop zone of its hint: the look changes nothing of what a drop does.
    for (const std::size_t zone : zones)
        EXPECT_NE(GetBanner(zone).GetComponent<DragTargetZone>()->GetDragSelectionHint(), 0) << zone;
    m_engine.MovePointer(test::InputDriver::CenterOf(GetBanner(ActionBannerManager::OpsReserves)));
    m_engine.Step(2);
    EXPECT_THAT(states(), testing::ElementsAre(State::Dimmed, State::Dimmed, State::Target));
    // Off the banners, none is the target.
    m_engine.MovePointer(test::InputDriver::CenterOf(GetCard(101)));
    m_engine.Step(2);
    EXPECT_THAT(states(), testing::ElementsAre(State::Normal, State::Normal, State::Normal));
    m_engine.Release();
    m_engine.Step(2);
}

TEST_P(CardUnderPointer, AHoveredHandCardRisesWholeIntoTheWindowAndAClickStillMagnifiesIt) {
    // A hand that fits side by side, one that overlaps, and the largest that the library deals.
    for (const int count : {3, 9, static_cast<int>(KestrovanGame::k_maxResolveCardCount)}) {
        SCOPED_TRACE(count);
        if (m_game) {
            std::vector<std::int32_t> hand;
            for (int i = 0; i < count; ++i) {
                SetCard(static_cast<std::int16_t>(101 + i));
                hand.push_back(101 + i);
            }
            m_standIn.SetAnswer(EntryPoint::GetInstanceList, hand, IdList::Hand);
            m_game->RebuildGame();
            m_engine.Step(3);
        } else {
            StartWithHand(count);
        }
        const engine::Rect window{0, 0, GetParam().size.x, GetParam().size.y};
        for (const int index : {0, count / 2, count - 2, count - 1}) {
            if (index < 0)
                continue;
            SCOPED_TRACE(index);
            SceneObject& card = GetCard(101 + index);
            const Vector2 left = engine::RectTransform::Of(card).GetScreenBounds().Min() + Vector2{6, 30};
            // The part of the card that the row leaves in sight: its left edge.
            m_engine.MovePointer(left);
            m_engine.Step(2);
            auto& component = *card.GetComponent<KestrovanCard>();
            ASSERT_TRUE(component.IsRaised());
            SceneObject& face = *component.m_CardFrontHalfCard;
            for (const char* part : {"Title", "Operations", "Number"}) {
                const engine::Rect bounds = engine::RectTransform::Of(*face.FindChild(part)).GetScreenBounds();
                EXPECT_EQ(window.Intersection(bounds), bounds) << part << " leaves the window";
                // Nothing of the row lies over it: the cards after it stand right of it.
                for (int later = index + 1; later < count; ++later) {
                    const engine::Rect other = engine::RectTransform::Of(GetCard(101 + later)).GetScreenBounds();
                    EXPECT_LE(bounds.Intersection(other).width, 0.5f) << part << " is under card " << 101 + later;
                }
            }
            EXPECT_GT(engine::RectTransform::Of(face).GetScreenBounds().y,
                      engine::RectTransform::Of(card).GetScreenBounds().y)
                << "the card rises";
            // The pointer stays on the card it raised.
            EXPECT_EQ(
                m_engine.GetServices().Get<engine::CanvasSystem>().HitTest(left).object->FindInParents<KestrovanCard>(),
                &component);
        }
        m_engine.MovePointer({GetParam().size.x / 2, GetParam().size.y / 2});
        m_engine.Step(2);
        for (int i = 0; i < count; ++i)
            EXPECT_FALSE(GetCard(101 + i).GetComponent<KestrovanCard>()->IsRaised()) << i;
    }
    // A raised card still magnifies on a click, and comes down as it leaves the row.
    SceneObject& card = GetCard(102);
    const Vector2 left = engine::RectTransform::Of(card).GetScreenBounds().Min() + Vector2{6, 30};
    m_engine.MovePointer(left);
    m_engine.Step(2);
    ASSERT_TRUE(card.GetComponent<KestrovanCard>()->IsRaised());
    m_engine.Click(left);
    m_engine.Step();
    EXPECT_TRUE(card.GetComponent<KestrovanCard>()->IsMagnified());
    EXPECT_FALSE(card.GetComponent<KestrovanCard>()->IsRaised());
}

TEST(CardRowLayoutRaise, TheOtherCardsCloseUpWithinTheRowsLength) {
    struct Case {
        float step;
        int count;
        int raised;
        float others;
    };
    const Case cases[] = {
        {244, 3, 0, 244},    // side by side: nothing moves
        {90, 9, 8, 90},      // the last card shows whole already
        {90, 9, -1, 90},     // none raised
        {90, 9, 3, 68.571f}, // (8 x 90 - 240) / 7
        {100, 2, 0, 100},    // no other cards to close up
        {48, 16, 5, 34.286f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CardRowLayout::GetRaisedStep(c.step, 240, c.count, c.raised), c.others, 0.01f)
            << c.count << " " << c.raised;
}

INSTANTIATE_TEST_SUITE_P(Windows, CardUnderPointer,
                         testing::Values(Screen{{1280, 720}, "1280x720"}, Screen{{1920, 1080}, "1920x1080"}),
                         [](const auto& screen) { return std::string(screen.param.name); });

} // namespace
} // namespace kestrovan
