/*
 * Checks that the token templates cover what the board asks for and that their pieces are really
 * drawn. One test walks a table of template lists and wanted indices, makes every piece and
 * searches its whole object tree for missing pictures. The other looks at the faces of a plot and
 * at the two sides of some counters. Both make their pieces in a headless board's engine, whose
 * asset folder is the committed one.
 */
#include "board/tokens/CounterGraphic.h"
#include "board/tokens/TokenTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/widgets/Image.h"
#include "tests/board/support/HeadlessBoard.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kestrovan {
namespace {

struct Wanted {
    const char* list;
    // Points into the TokenTemplates of the test, which must outlive the table.
    const std::vector<engine::ObjectTemplate>* templates;
    std::vector<int> indices;
};

// Both ends are included: Range(1, 3) gives 1, 2, 3, and a first value above the last gives an
// empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int i = first; i <= last; ++i)
        values.push_back(i);
    return values;
}

/// Every image of the tree shows a committed picture or none; no counter is left without its face.
void ExpectDrawnPiece(const engine::SceneObject& object, const engine::Resources& resources, const std::string& what) {
    // A failed assertion leaves only this helper, so the caller's loop goes on with the next
    // piece.
    ASSERT_NE(object.FindChild("Face"), nullptr) << what;
    EXPECT_NE(object.FindChild("Face")->GetComponent<CounterGraphic>(), nullptr) << what;
    // The open list replaces recursion: each object taken from its end adds its children, so
    // images at any depth are reached.
    std::vector<const engine::SceneObject*> walk{&object};
    while (!walk.empty()) {
        const engine::SceneObject* next = walk.back();
        walk.pop_back();
        for (const engine::Image* image : next->GetComponents<engine::Image>()) {
            const auto& bitmap = image->GetSprite().bitmap;
            // An image without a bitmap passes; one with a bitmap needs a PNG of that name among
            // the assets.
            EXPECT_TRUE(!bitmap || resources.GetAssets().Find(bitmap->name, {".png"}))
                << what << ": " << next->GetName() << " shows a placeholder for " << bitmap->name;
        }
        for (int i = 0; i < next->GetChildCount(); ++i)
            walk.push_back(next->GetChild(i));
    }
}

TEST(TokenInventoryTest, EveryTokenThatTheBoardAsksForHasADrawnTemplate) {
    test::HeadlessBoard board(640, 480);
    const TokenTemplates templates = TokenTemplates::Build();
    // The library's token types (standin/README.md), the overlays' display tokens, and the display arrays.
    std::vector<int> types = Range(1, 7);
    // The numbers have gaps: 8, 9 and 33 to 36 are not asked for, so a missing template there does
    // not fail the test.
    for (const int type : Range(10, 32))
        types.push_back(type);
    for (const int type : Range(37, 40))
        types.push_back(type);
    const Wanted wanted[] = {
        {"instance tokens", &templates.instanceTokens, types},
        {"cells", &templates.cells, {0, 1}},
        {"troops", &templates.troops, {0}},
        {"track markers", &templates.tracks, Range(1, 13)},
        {"governance", &templates.governance, Range(1, 4)},
        {"alignment", &templates.alignment, Range(1, 3)},
        {"posture", &templates.posture, Range(1, 2)},
        {"Jihadist dice", &templates.dice[1], Range(1, 6)},
        {"US dice", &templates.dice[2], Range(1, 6)},
    };
    const auto& resources = board.GetEngine().GetServices().Get<engine::Resources>();
    for (const Wanted& entry : wanted) {
        for (const int index : entry.indices) {
            const std::string what = fmt::format("{} {}", entry.list, index);
            // The bound is asserted before the indexing below, so a list that is too short fails
            // with the entry's name and index.
            ASSERT_LT(static_cast<std::size_t>(index), entry.templates->size()) << what;
            const engine::ObjectTemplate& make = (*entry.templates)[static_cast<std::size_t>(index)];
            // A list can be long enough and still hold an empty template at a wanted index.
            ASSERT_TRUE(make) << what;
            ExpectDrawnPiece(*make(board.GetEngine()), resources, what);
        }
    }
}

TEST(TokenInventoryTest, APlotHasAFaceForEachValueAndBothSidesDiffer) {
    test::HeadlessBoard board(640, 480);
    const TokenTemplates templates = TokenTemplates::Build();
    const auto plot = templates.instanceTokens.at(3)(board.GetEngine());
    // The highest value is included, so there is one face more than k_maxPlotValue, counting from
    // Face0.
    for (int value = 0; value <= TokenTemplates::k_maxPlotValue; ++value)
        EXPECT_NE(plot->FindChild(fmt::format("Faces/Face{}", value)), nullptr) << value;
    EXPECT_NE(plot->FindChild("Backlash"), nullptr);
    for (const int type : {1, 2, 3, 4}) {
        const auto token = templates.instanceTokens.at(static_cast<std::size_t>(type))(board.GetEngine());
        const CounterLook& face = token->FindChild("Face")->GetComponent<CounterGraphic>()->GetLook();
        const CounterLook& back = token->FindChild("Back")->GetComponent<CounterGraphic>()->GetLook();
        // One difference is enough: the same symbol on another fill passes, as does another symbol
        // on the same fill.
        EXPECT_TRUE(face.symbol != back.symbol || !(face.fill == back.fill)) << type;
        EXPECT_FALSE(token->FindChild("Back")->IsActiveSelf()) << "a new token shows its face";
    }
}

} // namespace
} // namespace kestrovan
