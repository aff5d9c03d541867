/*
 * Builds every face of the card table through the card manager and measures it for a 1280x720
 * window, to find texts that spill, collide, get too small or were never filled in. The fixture
 * sets the answers for the cards from the table before the game starts, and keeps the names and
 * ids to create the cards from. A test puts cards on a canvas of its own, turns their faces on,
 * steps the engine once for the layout and only then collects the faults as strings. The second
 * test plants an overlong title, to prove that the search finds one.
 */
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/CardFace.h"
#include "board/cards/CardTemplates.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "tests/board/pieces/BoardPiecesFixture.h"
#include "tests/board/support/BoardAssets.h"

namespace kestrovan {
namespace {

using engine::Rect;
using engine::SceneObject;

/// The parts of a face that hold something to read, which must not lie over one another.
constexpr const char* k_parts[] = {"Operations", "Number", "Title", "Text", "Mark", "Unplayable"};
/// The smallest window, on which every text of the hand and of the magnify keeps 12 pixels.
constexpr engine::Vector2 k_smallest{1280, 720};
constexpr float k_leastPixels = 12;

// The slack applies to each edge: with 0.5, an inner left edge at 9.6 still fits an outer one at
// 10, while 9.4 does not.
bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Both sides of the shared area must exceed half a unit, so parts that only touch, or share a
// strip of 0.4 by 100, do not count as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 0.5f && both.height > 0.5f;
}

void ForEachLabel(SceneObject& object, const std::function<void(engine::Label&)>& visit) {
    if (auto* label = object.GetComponent<engine::Label>())
        visit(*label);
    for (int i = 0; i < object.GetChildCount(); ++i)
        ForEachLabel(*object.GetChild(i), visit);
}

/// Every face of the game, built by the card manager as for a card of the board, on the smallest window.
class CardFaceLayout : public BoardPiecesFixture {
protected:
    CardFaceLayout() {
        m_engine.GetServices().Get<engine::Input>().SetScreenSize(k_smallest);
        const auto table = CardFaceTable::Parse(test::ReadSourceFile("assets/Cards/CardFaces.txt"));
        // A constructor cannot use ASSERT_TRUE, which returns from its function. A failed parse
        // therefore leaves the table empty, and the count of 71 stops the large test.
        EXPECT_TRUE(table);
        if (table)
            m_table = *table;
        std::int16_t id = 1000;
        for (const auto& [name, face] : m_table.GetFaces()) {
            GameData::CardData card{};
            card.card_instance_id = id;
            card.card_type = 1;
            card.card_number = static_cast<std::uint16_t>(face.number);
            card.card_name.SetText(name);
            card.card_template.SetText(name);
            m_standIn.SetAnswer(EntryPoint::GetInstanceData, card, InstanceType::Card, id);
            // The pair gets the id just answered for, and the counter moves on afterwards: 71
            // faces take the ids 1000 to 1070.
            m_ids.emplace_back(name, id++);
        }
        Start();
    }

    /// Where the faces are laid out: a canvas in front of the board, at the board's reference resolution.
    SceneObject& MakeCanvas() {
        SceneObject& canvas = m_engine.CreateObject("Faces");
        canvas.AddComponent<engine::Canvas>(
            engine::CanvasSettings{.sortOrder = 50, .referenceResolution = engine::Vector2{1920, 1080}});
        return canvas;
    }

    /// What is wrong with the face: a text outside its part or the face, parts over one another, a text smaller than
    /// 12 pixels at that scale on the smallest window, a key without a text.
    static std::vector<std::string> FindFaults(SceneObject& faceObject, float scale) {
        std::vector<std::string> faults;
        const Rect face = engine::RectTransform::Of(faceObject).GetScreenBounds();
        // A unit of the canvas is 720 / 1080 = 0.667 pixels on the smallest window, times the
        // scale at which the card is shown. At scale 1 a font of 20 gives 13.3 pixels and passes,
        // one of 17 gives 11.3 and is a fault.
        const float pixels = scale * k_smallest.y / 1080;
        ForEachLabel(faceObject, [&](engine::Label& label) {
            const std::string path = label.GetObject().GetPath();
            const Rect painted = label.GetLayout().GetGlyphs().bounds;
            // Labels are built with keys such as "${Card057_Title}", so a text that still begins
            // that way was not replaced.
            if (label.GetText().empty() || label.GetText().starts_with("${"))
                faults.push_back(path + " shows no text: \"" + label.GetText() + "\"");
            // The painted glyphs are held against the label's own rectangle, while the parts below
            // are compared by their screen bounds. The two kinds must not be mixed.
            if (!Inside(painted, engine::RectTransform::Of(label.GetObject()).GetRect()))
                faults.push_back(path + " reaches out of its place: \"" + label.GetText() + "\"");
            if (label.GetFontSize() * pixels < k_leastPixels)
                faults.push_back(fmt::format("{} is {:.1f} pixels high", path, label.GetFontSize() * pixels));
        });
        std::vector<std::pair<std::string, Rect>> parts;
        for (const char* name : k_parts) {
            SceneObject* part = faceObject.FindChild(name);
            // Not a fault here: Text is on the full face only, and Mark depends on the fate. The
            // test checks both itself.
            if (!part)
                continue;
            const Rect bounds = engine::RectTransform::Of(*part).GetScreenBounds();
            if (!Inside(bounds, face))
                faults.push_back(std::string(name) + " reaches out of the face");
            // Compares with the parts collected so far, so each pair is looked at once and no part
            // meets itself.
            for (const auto& [other, otherBounds] : parts) {
                if (Overlap(bounds, otherBounds))
                    faults.push_back(std::string(name) + " lies over " + other);
            }
            parts.emplace_back(name, bounds);
        }
        return faults;
    }

    CardFaceTable m_table;
    std::vector<std::pair<std::string, std::int16_t>> m_ids;
};

TEST_F(CardFaceLayout, EveryFaceShowsItsNumberValueSideAndTextsWholeInTheHandAndMagnified) {
    // Without this, an empty table would let the loops below pass without checking a face.
    ASSERT_EQ(m_ids.size(), 71U);
    SceneObject& canvas = MakeCanvas();
    const float handScale = m_game->GetRefs().m_LocatorLocalPlayerHand->GetCardDisplayScale();
    auto* magnifyPlace =
        dynamic_cast<KestrovanAnimationLocator*>(m_game->GetMagnifyManager()->m_MagnifyCardLocator.Get());
    // The display scale is read through this type, so a missing locator or one of another type
    // must stop the test before the dereference.
    ASSERT_NE(magnifyPlace, nullptr);
    const float magnifyScale = magnifyPlace->GetCardDisplayScale();
    std::vector<SceneObject*> cards;
    for (const auto& [name, id] : m_ids) {
        SceneObject* card = m_game->GetRefs().m_CardManager->CreateTemporaryCardFromInstanceID(id);
        ASSERT_NE(card, nullptr) << name;
        card->SetParent(&canvas, engine::Keep::LocalValues);
        card->SetActive(true);
        auto& component = *card->GetComponent<KestrovanCard>();
        ASSERT_TRUE(component.m_CardFrontFullCard && component.m_CardFrontHalfCard) << name;
        // Both faces at once, each with the unplayable icon, which the card shows on either.
        component.m_CardFrontFullCard->SetActive(true);
        component.m_CardFrontHalfCard->SetActive(true);
        component.SetUnplayableIcon(true);
        cards.push_back(card);
    }
    // Glyphs and bounds are read only after this step. The cards may lie over one another on the
    // canvas, since FindFaults compares the parts of a single face.
    m_engine.Step();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::string& name = m_ids[i].first;
        // The name comes from the table itself, so there is a value to take. The cards were added
        // in the order of m_ids, so one index serves both.
        const CardFace face = m_table.Find(name).value();
        auto& card = *cards[i]->GetComponent<KestrovanCard>();
        const std::array<SceneObject*, 2> faces{card.m_CardFrontFullCard.Get(), card.m_CardFrontHalfCard.Get()};
        for (SceneObject* shown : faces) {
            const bool bHalf = shown == card.m_CardFrontHalfCard.Get();
            SCOPED_TRACE(name + (bHalf ? " half" : " full"));
            EXPECT_THAT(FindFaults(*shown, bHalf ? handScale : magnifyScale), testing::IsEmpty());
            EXPECT_EQ(shown->FindChild("Number")->GetComponent<engine::Label>()->GetText(),
                      std::to_string(face.number));
            EXPECT_EQ(shown->FindChild("Operations/Value")->GetComponent<engine::Label>()->GetText(),
                      std::to_string(face.operations));
            EXPECT_EQ(shown->FindChild("Band")->GetComponent<engine::Image>()->GetColor(),
                      CardTemplates::GetSideColor(face.side));
            ASSERT_NE(shown->FindChild("Title"), nullptr);
            EXPECT_EQ(shown->FindChild("Text") != nullptr, !bHalf) << "the event text is on the full face";
            // Compared both ways, so a mark on a card without a fate fails just like a missing
            // one.
            EXPECT_EQ(shown->FindChild("Mark") != nullptr, face.fate != CardFace::Fate::None);
        }
    }
}

TEST_F(CardFaceLayout, ATooLongTitleIsFound) {
    SceneObject& canvas = MakeCanvas();
    SceneObject* card = m_game->GetRefs().m_CardManager->CreateTemporaryCardFromInstanceID(m_ids.front().second);
    ASSERT_NE(card, nullptr);
    card->SetParent(&canvas, engine::Keep::LocalValues);
    card->SetActive(true);
    SceneObject& half = *card->GetComponent<KestrovanCard>()->m_CardFrontHalfCard;
    half.SetActive(true);
    half.FindChild("Title")->GetComponent<engine::Label>()->SetText(
        "A title far too long for the three lines that a card in the hand has room for");
    m_engine.Step();
    // Looks for one fault among possibly several, as the long title may cause others too. The
    // scale of 1 affects only the check of the font size.
    EXPECT_THAT(FindFaults(half, 1), testing::Contains(testing::HasSubstr("Title reaches out of its place")));
}

} // namespace
} // namespace kestrovan
