/*
 * Exercises a locator that swaps a crowded place of tokens for a counted display. Tests add,
 * remove or turn tokens in the override place, let one engine step pass so that the locator
 * catches up, and compare what Shown reads from the scene. With four tokens the place itself
 * shows; from five it is hidden and a single copy stands beside a label such as "x 5". Split by
 * facing, two displays count the face-down and face-up tokens apart.
 */
#include "board/animation/KestrovanAnimationLocatorCollapse.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/animation/AnimateObject.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrovan {
namespace {

/// A collapse locator whose tokens lie in its override place, with the counted display and the split one.
class CollapseLocator : public testing::Test {
protected:
    struct Display {
        engine::SceneObject* root;
        KestrovanAnimationLocator* locator;
        engine::PlainLabel* label;
    };

    CollapseLocator() {
        // Must be set before the first step: a locator that has no override place by then logs an
        // error and disables itself.
        m_collapse.SetOverridePlaceLocator(&m_place);
        const Display display = AddDisplay("Count");
        m_collapse.m_RootObject = display.root;
        m_collapse.m_ObjectLocator = display.locator;
        m_collapse.m_TextField = display.label;
        const Display split = AddDisplay("Split Count");
        m_collapse.m_RootObjectSplit = split.root;
        m_collapse.m_ObjectLocatorSplit = split.locator;
        m_collapse.m_TextFieldSplit = split.label;
    }

    Display AddDisplay(const std::string& name) {
        engine::SceneObject& root = m_board.CreateChild(name);
        // Starts hidden, so a display that shows later was switched on by the locator under test.
        root.SetActive(false);
        auto& locator = root.CreateChild("Copy").AddComponent<KestrovanAnimationLocator>();
        auto& label = root.CreateChild("Label").AddComponent<engine::PlainLabel>();
        return {&root, &locator, &label};
    }

    KestrovanToken& AddToken(bool bFacedown = false) {
        // The number only grows, so a token added after a removal never repeats an earlier name.
        engine::SceneObject& object = m_place.GetObject().CreateChild("Token " + std::to_string(++m_made));
        object.AddComponent<AnimateObject>();
        auto& token = object.AddComponent<KestrovanToken>();
        token.SetTokenFacedown(bFacedown);
        return token;
    }

    // Takes tokens from the end of the place, which must hold at least this many. Each is
    // destroyed at once, so the next pass finds a new last child.
    void RemoveTokens(int count) {
        for (int i = 0; i < count; ++i)
            m_place.GetObject().GetChild(m_place.GetObject().GetChildCount() - 1)->DestroyNow();
    }

    /// What shows: the place, or each shown count with its label and the copies on its locator.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        if (m_place.GetObject().IsActiveSelf())
            shown.push_back("place of " + std::to_string(m_place.GetObject().GetChildCount()));
        for (const auto& [root, locator, label] :
             {std::tuple{m_collapse.m_RootObject, m_collapse.m_ObjectLocator, m_collapse.m_TextField},
              std::tuple{m_collapse.m_RootObjectSplit, m_collapse.m_ObjectLocatorSplit, m_collapse.m_TextFieldSplit}}) {
            // A hidden display is skipped before its label is read, which lets a test set the
            // split label to null as long as that display stays hidden.
            if (!root->IsActiveSelf())
                continue;
            std::string line = root->GetName() + " " + label->GetText();
            for (int i = 0; i < locator->GetObject().GetChildCount(); ++i) {
                const auto* token = locator->GetObject().GetChild(i)->GetComponent<KestrovanToken>();
                // A copy without a token component would also read as "[up]".
                line += token && token->IsTokenFacedown() ? " [down]" : " [up]";
            }
            shown.push_back(line);
        }
        return shown;
    }

    // Members are built in this order, and each of the next three needs the one that makes its
    // object: the engine, then the board, then the place and the locator on it.
    test::UiTestEngine m_engine;
    engine::SceneObject& m_board = m_engine.CreateCanvas("Board");
    AnimationLocator& m_place = m_board.CreateChild("Place").AddComponent<AnimationLocator>();
    KestrovanAnimationLocatorCollapse& m_collapse =
        m_board.CreateChild("Collapse").AddComponent<KestrovanAnimationLocatorCollapse>();
    int m_made = 0;
};

using testing::ElementsAre;

TEST_F(CollapseLocator, FromTheThresholdOneCopyStandsForAllTokensWithTheirCount) {
    for (int i = 0; i < 4; ++i)
        AddToken();
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("place of 4"));

    AddToken();
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 5 [up]"));
    // A sixth token that lies face down raises the count, but the copy stays face up because the
    // split is off.
    AddToken(true);
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 6 [up]"));

    // Six less two leaves four, one below the threshold, so the place comes back and the display
    // goes.
    RemoveTokens(2);
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("place of 4"));
    AddToken();
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 5 [up]")) << "collapsing again shows exactly one copy";
}

TEST_F(CollapseLocator, SplitByFacingCountsEachSideApartAndFollowsATokenThatTurnsOver) {
    m_collapse.m_bSplitBasedOnTokenFacing = true;
    // Neither side reaches five alone: 3 and 2 are split because all the tokens together do.
    for (const bool bFacedown : {true, true, true, false, false})
        AddToken(bFacedown);
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 3 [down]", "Split Count x 2 [up]"));

    // Children 0 to 2 are face down and 3 and 4 face up, so turning child 3 gives 4 and 1, and
    // turning child 4 gives 5 and 0. No token is added or removed, so the locator has to notice
    // the facing itself.
    m_place.GetObject().GetChild(3)->GetComponent<KestrovanToken>()->SetTokenFacedown(true);
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 4 [down]", "Split Count x 1 [up]"));
    m_place.GetObject().GetChild(4)->GetComponent<KestrovanToken>()->SetTokenFacedown(true);
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 5 [down]")) << "a side without tokens shows no count";
}

TEST_F(CollapseLocator, SplitModeWithoutItsSecondDisplayCountsAllTokensTogether) {
    m_collapse.m_bSplitBasedOnTokenFacing = true;
    // One missing part of the second display is enough to fall back to a single count of 3 + 2 =
    // 5.
    m_collapse.m_TextFieldSplit = nullptr;
    for (const bool bFacedown : {true, true, true, false, false})
        AddToken(bFacedown);
    m_engine.Step();
    EXPECT_THAT(Shown(), ElementsAre("Count x 5 [down]"));
}

TEST_F(CollapseLocator, WithoutAnOverridePlaceLocatorItSaysSoAndStaysOff) {
    // The fixture's own locator has its place, so the one error expected below comes from this
    // one.
    auto& lonely = m_board.CreateChild("Lonely").AddComponent<KestrovanAnimationLocatorCollapse>();
    m_engine.Step();
    EXPECT_FALSE(lonely.IsEnabled());
    EXPECT_THAT(m_engine.GetErrors(),
                ElementsAre("KestrovanAnimationLocatorCollapse requires an Override Place Locator!"));
}

} // namespace
} // namespace kestrovan
