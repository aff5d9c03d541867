#include "engine/core/TreeWalks.h"

#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <functional>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Draws nothing and is never hit, but acts from inside the draw walk or the hit walk.
class Tripwire final : public Drawable {
public:
    explicit Tripwire(std::function<void()> action) : m_action(std::move(action)) {}

    void Draw(DrawList& /*list*/, float /*opacity*/) override { Trip(); }
    bool IsHit(const Projection& /*projection*/, Vector2 /*screenPoint*/) const override {
        Trip();
        return false;
    }

    int GetTrips() const { return m_trips; }

private:
    void Trip() const {
        ++m_trips;
        m_action();
    }

    std::function<void()> m_action;
    mutable int m_trips = 0;
};

class Mark final : public Component {
public:
    explicit Mark(std::string name) : m_name(std::move(name)) {}
    const std::string& GetName() const { return m_name; }

private:
    std::string m_name;
};

/// Acts when its object is deactivated.
class Farewell final : public Component {
public:
    explicit Farewell(std::function<void()> action) : m_action(std::move(action)) {}

private:
    void OnDeactivate() override { m_action(); }

    std::function<void()> m_action;
};

class CodeInAWalk : public testing::Test, public test::UiTestEngine {
protected:
    SceneObject& Add(const std::string& name, const Rect& rect = {0, 0, 100, 100}) {
        return CreateNamedPanel(m_canvas, name, rect);
    }

    std::vector<std::string> Draw() {
        Step();
        std::vector<std::string> names;
        for (const DrawCommand& command : GetDrawList().GetCommands()) {
            if (const auto* quad = std::get_if<Quad>(&command.shape))
                names.push_back(quad->bitmap->name);
        }
        return names;
    }

    std::string Hit() {
        const PointerHit hit = GetServices().Get<CanvasSystem>().HitTest({50, 50});
        return hit.object ? hit.object->GetName() : "";
    }

    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_canvas.GetChildCount(); ++i)
            names.push_back(m_canvas.GetChild(i)->GetName());
        return names;
    }

    SceneObject& m_canvas = CreateCanvas();
};

// Taken out of the list under the walk, the object drawn first would make the walk skip the second.
TEST_F(CodeInAWalk, AnObjectDestroyedInTheDrawWalkIsDrawnToTheEndOfTheWalk) {
    SceneObject& first = Add("first");
    Add("second");
    Add("third");
    std::vector<std::string> seenInTheWalk;
    first.AddComponent<Tripwire>([&] {
        first.Destroy();
        seenInTheWalk = Children();
    });

    EXPECT_THAT(Draw(), ElementsAre("first", "second", "third"));
    EXPECT_THAT(seenInTheWalk, ElementsAre("first", "second", "third"));
    EXPECT_THAT(Children(), ElementsAre("second", "third"));
    EXPECT_THAT(GetErrors(), ElementsAre(AllOf(HasSubstr("TreeWalkTest.cpp"),
                                               HasSubstr("\"/Canvas/first\" cannot be destroyed in the middle of "
                                                         "the draw walk"),
                                               HasSubstr("do it from a step, a task or an input handler instead"))));
    EXPECT_THAT(Draw(), ElementsAre("second", "third"));
}

// The hit walk goes from the front. Moving the back object to the front would make it meet the middle one twice and
// never reach the back one.
TEST_F(CodeInAWalk, AnObjectMovedInTheHitWalkMovesWhenTheWalkEnds) {
    Add("back");
    SceneObject& middle = CreateRect(m_canvas, "middle", {0, 0, 100, 100});
    Add("front", {500, 500, 10, 10});
    Step();
    const Tripwire& tripwire = middle.AddComponent<Tripwire>([this] { m_canvas.GetChild(0)->SetAsLastSibling(); });

    EXPECT_EQ(Hit(), "back");
    EXPECT_EQ(tripwire.GetTrips(), 1);
    EXPECT_THAT(Children(), ElementsAre("middle", "front", "back"));
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("\"/Canvas/back\" cannot change its place among its siblings in the "
                                                   "middle of the hit walk")));
}

TEST_F(CodeInAWalk, AComponentDestroyedInTheComponentWalkLeavesWhenTheWalkEnds) {
    SceneObject& object = CreateObject("Object");
    Mark& first = object.AddComponent<Mark>("first");
    object.AddComponent<Mark>("second");
    std::vector<std::string> visited;
    object.ForEachEnabledComponent<Mark>([&](Mark& mark) {
        visited.push_back(mark.GetName());
        if (&mark == &first)
            first.Destroy();
        // Adding is safe: the walk meets the new one at the end.
        if (visited.size() == 2)
            object.AddComponent<Mark>("added");
    });

    EXPECT_THAT(visited, ElementsAre("first", "second", "added"));
    EXPECT_EQ(object.GetComponents<Mark>().size(), 2);
    EXPECT_THAT(GetErrors(),
                ElementsAre(HasSubstr("A component of \"/Object\" cannot be destroyed in the middle of the "
                                      "component walk")));
}

// Children first moved out of a parent that is then destroyed survive it; in the other order they would go with it.
TEST_F(CodeInAWalk, ChangesAskedForInAWalkAreMadeInTheirOrder) {
    SceneObject& doomed = Add("doomed");
    SceneObject& kept = CreateRect(doomed, "kept", {});
    SceneObject& lost = CreateRect(doomed, "lost", {});
    SceneObject& last = Add("last");
    SceneObject& shelf = CreateRect(m_canvas, "shelf", {});
    const Handle<SceneObject> keptHandle = kept;
    const Handle<SceneObject> lostHandle = lost;
    doomed.AddComponent<Tripwire>([&] {
        kept.SetParent(&shelf);
        doomed.Destroy();
        lost.SetParent(&shelf);
        last.SetSiblingIndex(0);
        last.SetAsLastSibling();
    });

    Step();
    EXPECT_THAT(Children(), ElementsAre("shelf", "last"));
    ASSERT_TRUE(keptHandle);
    EXPECT_EQ(kept.GetParent(), &shelf);
    EXPECT_FALSE(lostHandle);
    EXPECT_EQ(GetErrors().size(), 6);
    EXPECT_THAT(GetErrors().back(), HasSubstr("\"/doomed/lost\" cannot change its parent: it or the new parent "
                                              "is destroyed"));
}

// The hooks of a deferred change run outside the walk and change the tree at once, but a walk that they start defers
// its own misuses behind the changes still waiting.
TEST_F(CodeInAWalk, ADeferredChangeActsAtOnceAndItsOwnWalkWaitsItsTurn) {
    SceneObject& doomed = Add("doomed");
    SceneObject& early = Add("early");
    SceneObject& late = Add("late");
    Add("tail");
    SceneObject& holder = CreateObject("Holder");
    holder.AddComponent<Mark>("mark");
    std::vector<std::string> seen;
    doomed.AddComponent<Farewell>([&] {
        early.SetAsLastSibling();
        holder.ForEachEnabledComponent<Mark>([&](Mark& mark) {
            mark.Destroy();
            seen = Children();
        });
    });
    doomed.AddComponent<Tripwire>([&] {
        doomed.Destroy();
        late.SetAsLastSibling();
    });

    Step();
    EXPECT_THAT(seen, ElementsAre("doomed", "late", "tail", "early"));
    EXPECT_THAT(Children(), ElementsAre("tail", "early", "late"));
    EXPECT_EQ(holder.GetComponent<Mark>(), nullptr);
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("\"/Canvas/doomed\" cannot be destroyed in the middle of the draw"),
                                         HasSubstr("\"/Canvas/late\" cannot change its place"),
                                         HasSubstr("A component of \"/Holder\" cannot be destroyed in the middle of "
                                                   "the component walk")));
}

// The walk still reaches what it holds, and once it ends every handle to what was torn down reads as empty.
TEST_F(CodeInAWalk, WhatADeferredChangeTearsDownLeavesOnlyEmptyHandles) {
    SceneObject& target = Add("target");
    SceneObject& child = CreateRect(target, "child", {});
    CreateRect(target, "sibling", {});
    SceneObject& mover = Add("mover");
    Mark& mark = mover.AddComponent<Mark>("mark");
    const Handle<SceneObject> targetHandle = target;
    const Handle<SceneObject> childHandle = child;
    const Handle<Mark> markHandle = mark;
    bool bHeldInTheWalk = false;
    target.AddComponent<Tripwire>([&] {
        target.DestroyNow();
        mark.DestroyNow();
        // The child is torn down with the target before its turn comes, and then there is nothing left to move.
        child.SetAsLastSibling();
        mover.SetParent(&target);
        bHeldInTheWalk = targetHandle && childHandle && markHandle && mover.GetComponent<Mark>();
    });

    EXPECT_THAT(Draw(), ElementsAre("target", "mover"));
    EXPECT_TRUE(bHeldInTheWalk);
    EXPECT_FALSE(targetHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(markHandle);
    EXPECT_EQ(mover.GetParent(), &m_canvas);
    EXPECT_THAT(GetErrors().back(),
                HasSubstr("\"/Canvas/mover\" cannot change its parent: the new parent is destroyed"));
    EXPECT_THAT(Draw(), ElementsAre("mover"));
}

// What leaves no list of the walk short or out of order is not deferred: switching on and off, and adding at the end.
TEST_F(CodeInAWalk, AWalkTakesSwitchesAndAdditionsAtOnce) {
    SceneObject& first = Add("first");
    SceneObject& hidden = Add("hidden");
    first.AddComponent<Tripwire>([&] {
        if (hidden.IsActiveSelf()) {
            hidden.SetActive(false);
            first.GetComponent<Image>()->SetEnabled(false);
            Add("added");
            first.AddComponent<Mark>("mark");
        }
    });

    EXPECT_THAT(Draw(), ElementsAre("first", "added"));
    EXPECT_THAT(GetErrors(), IsEmpty());
    EXPECT_THAT(Draw(), ElementsAre("added"));
}

} // namespace
} // namespace engine
