/*
 * Checks what scene objects, their transforms and the handles to them keep true when objects are
 * cloned, moved, destroyed or searched. The cases build small trees, mostly under m_root, change
 * them and read the outcome from handles, paths, positions and the errors that the test engine
 * collects. Linked carries a number, handles and a callback list, so the same component serves the
 * tests of handles, clones and searches.
 */
#include "tests/support/MathMatchers.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::IsNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct Named {
    virtual ~Named() = default;
    virtual int GetNumber() const = 0;
};

// Named has no tie to Component, so handles and searches by Named have to reach this object
// through its second base.
struct Linked final : Component, Named {
    int GetNumber() const override { return number; }

    int number = 0;
    // The forms of link that a clone must redirect: to the component's own type, to an interface
    // and inside a vector.
    Handle<Linked> peer;
    Handle<Named> named;
    std::vector<Handle<SceneObject>> objects;
    CallbackList<> clicked;
};

std::string JoinChildNames(const SceneObject& parent) {
    std::string names;
    for (const Handle<SceneObject>& child : parent.GetChildren())
        names += child->GetName();
    return names;
}

class SceneObjects : public testing::Test {
protected:
    test::TestEngine m_engine;
    SceneObject& m_root = m_engine.CreateObject("root");
};

TEST_F(SceneObjects, EveryKindOfHandleGoesEmptyWithItsTarget) {
    SceneObject& child = m_root.CreateChild("child");
    Linked& linked = child.AddComponent<Linked>();
    linked.number = 7;
    const Handle<SceneObject> object = child;
    const Handle<Linked> component = linked;
    const Handle<Named> named = component;
    EXPECT_EQ(named->GetNumber(), 7);
    EXPECT_TRUE(component == &linked);

    m_root.DestroyNow();
    EXPECT_FALSE(object || component || named);
    // The engine has not stepped since the destruction and the component can still be referred to,
    // but a new handle must already treat it as gone.
    EXPECT_FALSE(Handle<Linked>(linked)) << "a handle made after the teardown";

    m_engine.Step();
    // A new component in the freed memory must not bring the old handles back to life.
    m_engine.CreateObject("likely at the same address").AddComponent<Linked>();
    EXPECT_EQ(named.Get(), nullptr);
    EXPECT_TRUE(component == nullptr);
}

TEST_F(SceneObjects, AHandleMayOutliveItsEngine) {
    Handle<SceneObject> handle;
    {
        test::TestEngine other;
        handle = other.CreateObject("object");
    }
    EXPECT_FALSE(handle);
}

TEST_F(SceneObjects, ACloneRefersToItsOwnPartsAndSharesWhatIsOutside) {
    SceneObject& card = m_root.CreateChild("card");
    Linked& top = card.AddComponent<Linked>();
    Linked& face = card.CreateChild("face").AddComponent<Linked>();
    top.peer = face;
    top.named = face;
    // One link into the cloned tree and one out of it: the copy's first must lead to its own face,
    // the second still to the root.
    top.objects = {face.GetObject(), m_root};
    top.clicked.Add([] { FAIL() << "the copy called a listener of the original"; });
    face.peer = top;
    face.number = 3;
    face.SetEnabled(false);
    face.GetObject().SetActive(false);
    face.GetTransform().SetLocalPosition({1, 2, 3});

    const SceneObject& copy = m_root.AddChild(card.Clone());
    const Linked* topCopy = copy.GetComponent<Linked>();
    const Linked* faceCopy = copy.FindChild("face")->GetComponent<Linked>();
    EXPECT_EQ(Handle(top.peer).Get(), &face) << "copies of handles are ordinary again";
    // With the original gone, a link of the copy that still led to it would be empty below.
    card.DestroyNow();
    m_engine.Step();

    EXPECT_EQ(topCopy->peer.Get(), faceCopy);
    EXPECT_EQ(faceCopy->peer.Get(), topCopy);
    EXPECT_EQ(topCopy->named->GetNumber(), 3);
    EXPECT_EQ(topCopy->objects[0].Get(), &faceCopy->GetObject());
    EXPECT_EQ(topCopy->objects[1].Get(), &m_root);
    EXPECT_FALSE(faceCopy->IsEnabled() || faceCopy->GetObject().IsActiveSelf());
    EXPECT_THAT(faceCopy->GetTransform().GetPosition(), IsNear(Vector3{1, 2, 3}));
    topCopy->clicked.Invoke();
}

TEST_F(SceneObjects, AComponentThatCannotBeCopiedIsLeftOutOfACloneAndReported) {
    struct Unique : Component {
        std::unique_ptr<int> owned;
    };
    m_root.AddComponent<Unique>();
    EXPECT_EQ(m_root.Clone()->GetComponent<Unique>(), nullptr);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("/root")));
}

TEST_F(SceneObjects, SiblingOrderChangesAreClampedAndAnnouncedOnlyWhenReal) {
    struct Watcher : Component {
        void OnChildrenChanged() override { orders.push_back(JoinChildNames(GetObject())); }
        std::vector<std::string> orders;
    };
    SceneObject& a = m_root.CreateChild("a");
    SceneObject& b = m_root.CreateChild("b");
    const Watcher& watcher = m_root.AddComponent<Watcher>();

    // The watcher came after a and b, so its first line is "abc". The repeated index adds none, -5
    // is clamped to 0, and Destroy takes a out of the order at once: "cb".
    SceneObject& c = m_root.CreateChild("c");
    a.SetSiblingIndex(1);
    a.SetSiblingIndex(1);
    c.SetSiblingIndex(-5);
    b.SetAsLastSibling();
    a.Destroy();
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    c.SetParent(nullptr);
    EXPECT_THAT(watcher.orders, ElementsAre("abc", "bac", "cba", "cab", "cb", "b"));
}

TEST_F(SceneObjects, ComponentsAreFoundOnTheNearestObject) {
    SceneObject& middle = m_root.CreateChild("middle");
    SceneObject& leaf = middle.CreateChild("leaf");
    Linked& outer = m_root.AddComponent<Linked>();
    Linked& inner = middle.AddComponent<Linked>();
    EXPECT_EQ(leaf.FindInParents<Named>(), &inner);
    // The search starts at the object itself, not at its parent.
    EXPECT_EQ(middle.FindInParents<Linked>(), &inner);

    // Without a step of the engine, searches already pass over the destroyed component.
    inner.Destroy();
    EXPECT_EQ(leaf.FindInParents<Linked>(), &outer);
    EXPECT_EQ(middle.FindInChildren<Linked>(), nullptr);
}

TEST_F(SceneObjects, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Transform& parent = m_root.GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::FromEuler({0, 0, 90}));
    parent.SetLocalScale({2, 2, 2});
    SceneObject& object = m_engine.CreateObject("object");
    Transform& transform = object.GetTransform();
    transform.SetPosition({10, 4, 0});

    // The offset from the parent, (0, 4, 0), turned back by 90 degrees and halved, is (2, 0, 0);
    // the turn of -90 degrees reads as 270.
    object.SetParent(&m_root, Keep::WorldPose);
    EXPECT_THAT(transform.GetPosition(), IsNear(Vector3{10, 4, 0}));
    EXPECT_THAT(transform.GetLocalPosition(), IsNear(Vector3{2, 0, 0}));
    EXPECT_THAT(transform.GetLocalRotation().ToEuler(), IsNear(Vector3{0, 0, 270}));
    EXPECT_THAT(transform.GetLocalScale(), IsNear(Vector3{0.5f, 0.5f, 0.5f}));

    object.SetParent(nullptr, Keep::LocalValues);
    EXPECT_THAT(transform.GetPosition(), IsNear(Vector3{2, 0, 0}));
    EXPECT_THAT(transform.GetWorldScale(), IsNear(Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(SceneObjects, DescendantsFollowAnAncestorAndSurviveItsZeroScale) {
    Transform& leaf = m_root.CreateChild("middle").CreateChild("leaf").GetTransform();
    leaf.SetLocalPosition({1, 0, 0});
    // Reading the position before the ancestor turns makes a value kept from here show up as stale
    // later.
    EXPECT_THAT(leaf.GetPosition(), IsNear(Vector3{1, 0, 0}));

    // The second turn is about the object's own x axis, along which the leaf lies.
    m_root.GetTransform().Rotate({0, 0, 90});
    m_root.GetTransform().Rotate({90, 0, 0});
    EXPECT_THAT(leaf.GetPosition(), IsNear(Vector3{0, 1, 0}));

    m_root.GetTransform().SetLocalScale({});
    // Under a zero scale no local position can reach (5, 5, 5); the local result must be zero and
    // not what a division by zero gives.
    leaf.SetPosition({5, 5, 5});
    EXPECT_THAT(leaf.GetLocalPosition(), IsNear(Vector3{}));
}

TEST_F(SceneObjects, MovesThatWouldLoseAnObjectAreRefused) {
    SceneObject& child = m_root.CreateChild("child");
    SceneObject& destroyed = m_engine.CreateObject("destroyed");
    destroyed.Destroy();
    SceneObject loose(m_engine, "loose");

    // In order: a cycle, a parent that is going, a parent outside the scene, an object that lives
    // on the test's stack, and an object already destroyed. Each move leaves the tree as it was
    // and reports one error.
    m_root.SetParent(&child);
    child.SetParent(&destroyed);
    child.SetParent(&loose);
    loose.SetParent(&m_root);
    destroyed.SetParent(&m_root);

    EXPECT_EQ(child.GetPath(), "/root/child");
    EXPECT_EQ(m_root.GetChildCount(), 1);
    EXPECT_THAT(m_engine.GetErrors(), SizeIs(5));
    // The errors name the file that asked for the move.
    EXPECT_THAT(m_engine.GetErrors(), Each(HasSubstr("SceneObjectTest.cpp")));
}

} // namespace
} // namespace engine
