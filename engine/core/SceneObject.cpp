/*
 * Maintains a tree in which each object owns its children and its components, and runs component
 * hooks as the tree changes. Activity flows down from a scene's anchor: UpdateActivity settles the
 * flags of a whole subtree, then creates, activates or deactivates the affected components.
 * Moving, reordering and destroying are put off while a walk over the tree is in progress and
 * start afresh when it ends. Destruction has two stages: Destroy deactivates, unlinks and queues
 * the object, and TearDown later runs the last hooks and revokes the handles.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/HandleRedirection.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace engine {
namespace {

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    return std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
}

// The owner is moved out before its slot is erased, because erasing first would delete the object.
// The others keep their order. `owned` must be in `owners`, as the search result is used untested.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = FindOwner(owners, owned);
    std::unique_ptr<T> extracted = std::move(*place);
    owners.erase(place);
    return extracted;
}

bool IsInLoadedScene(const SceneObject& object) {
    const Scene* scene = object.GetScene();
    return scene && scene->IsLoaded();
}

} // namespace

TreeWalks::Scope SceneObject::EnterComponentWalk() const {
    return m_engine.GetTreeWalks().Enter(TreeWalk::Component);
}

// Callers pass a lambda that calls the same method again, so its checks are repeated against the
// tree as it is after the walk. On true the caller must return without changing anything.
template <class Change>
bool SceneObject::DeferDuringWalk(std::string_view change, Change apply, std::source_location where) {
    TreeWalks& walks = m_engine.GetTreeWalks();
    if (!walks.IsWalking())
        return false;
    const auto applyToSelf = [self = Handle<SceneObject>(*this), apply = std::move(apply)] {
        // An earlier change may have torn the object down, and nothing is left to change.
        if (self)
            apply(*self);
    };
    walks.Defer(fmt::format("\"{}\"", GetPath()), change, applyToSelf, where);
    return true;
}

// GetParent hides the scene's anchor, so the recursion ends at a root: "Title" under the root
// "Panel" gives "" + "/Panel" + "/Title".
std::string SceneObject::GetPath() const {
    return (GetParent() ? GetParent()->GetPath() : "") + "/" + m_name;
}

void SceneObject::SetActive(bool bActive) {
    if (std::exchange(m_bActiveSelf, bActive) == bActive)
        return;
    UpdateActivity();
    if (m_parent)
        m_parent->Notify(&Component::OnChildrenChanged);
}

Scene* SceneObject::GetScene() const {
    return m_parent ? m_parent->GetScene() : m_anchoredScene;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep, std::source_location where) {
    // Null stands for the scene's anchor, whose children are the roots. Below the top of a loose
    // tree there is no anchor to use, so null stays null and FindObstacleToMove refuses it.
    if (const Scene* scene = GetScene(); scene && !parent)
        parent = scene->m_anchor.get();
    if (parent == m_parent)
        return;
    if (const char* obstacle = FindObstacleToMove(parent)) {
        RefuseMove(obstacle, where);
        return;
    }
    const auto moveLater = [newParent = Handle<SceneObject>(parent), keep, where](SceneObject& self) {
        if (newParent)
            self.SetParent(newParent.Get(), keep, where);
        else
            self.RefuseMove("the new parent is destroyed.", where);
    };
    if (DeferDuringWalk("change its parent", moveLater, where))
        return;
    // Relink overwrites m_parent, so the old parent is kept here for its notification. Both
    // parents are told last, when links, pose and activity are settled.
    SceneObject& oldParent = *m_parent;
    Relink(parent, keep);
    Notify(&Component::OnParentChanged);
    UpdateActivity();
    oldParent.Notify(&Component::OnChildrenChanged);
    parent->Notify(&Component::OnChildrenChanged);
}

const char* SceneObject::FindObstacleToMove(const SceneObject* parent) const {
    if (m_bDestroyed || (parent && parent->m_bDestroyed))
        return "it or the new parent is destroyed.";
    if (!m_parent || !parent)
        return "it is loose. Hand it over with AddChild or Scene::AddObject.";
    // IsDescendantOf counts the object itself, so this also refuses an object as its own parent.
    // Either move would close an ownership loop cut off from the scene.
    if (parent->IsDescendantOf(*this))
        return "the new parent is inside it. Move the parent out first.";
    if (IsInLoadedScene(*this) && !IsInLoadedScene(*parent))
        return "the new parent is not in a loaded scene. Add the parent to one first.";
    return nullptr;
}

void SceneObject::RefuseMove(const char* obstacle, std::source_location where) const {
    m_engine.GetLog().Misuse(fmt::format("\"{}\" cannot change its parent: {}", GetPath(), obstacle), where);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsDescendantOf(ancestor));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(m_engine, std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    // Without the second test, a child that already contains this object would end up owning
    // itself through it.
    Check(child && !IsDescendantOf(*child), "A child must exist and must not contain its parent.");
    SceneObject& added = *child;
    Link(std::move(child));
    added.UpdateActivity();
    Notify(&Component::OnChildrenChanged);
    return added;
}

std::vector<Handle<SceneObject>> SceneObject::GetChildren() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(*child);
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash))
            continue;
        // A matching child that lacks the rest of the path does not end the search, since a later
        // sibling may bear the same name. For "Panel/Title" the slash is at 5: a child named
        // "Panel" is asked for "Title".
        if (SceneObject* found = slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int SceneObject::GetSiblingIndex() const {
    return m_parent ? static_cast<int>(FindOwner(m_parent->m_children, *this) - m_parent->m_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index, std::source_location where) {
    if (!m_parent)
        return;
    // The object is itself one of the children, so the count is at least 1 and the upper bound
    // never falls below 0.
    index = std::clamp(index, 0, m_parent->GetChildCount() - 1);
    if (m_parent->GetChild(index) == this)
        return;
    const auto moveLater = [index, where](SceneObject& self) { self.SetSiblingIndex(index, where); };
    if (DeferDuringWalk("change its place among its siblings", moveLater, where))
        return;
    auto& siblings = m_parent->m_children;
    std::unique_ptr<SceneObject> self = Extract(siblings, *this);
    // The index is the final place, applied after the object has left the list: moving A to 2 in A
    // B C D leaves B C D, then gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    m_parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling(std::source_location where) {
    SetSiblingIndex(std::numeric_limits<int>::max(), where);
}

std::unique_ptr<SceneObject> SceneObject::Clone(std::source_location where) const {
    HandleRedirection redirection;
    // The whole tree is announced before anything is copied, so the redirection already knows the
    // originals whose copies are made later.
    AnnounceTree(redirection);
    return CopyTree(redirection, where);
}

void SceneObject::Destroy(std::source_location where) {
    if (m_bDestroyed)
        return;
    if (!m_parent) {
        m_engine.GetLog().Misuse(fmt::format("\"{}\" is loose. Drop its owner to destroy it.", m_name), where);
        return;
    }
    if (DeferDuringWalk(
            "be destroyed", [where](SceneObject& self) { self.Destroy(where); }, where))
        return;
    // The deactivation hooks run while the object is still in place, and may move its children to safety.
    m_bDestroyed = true;
    UpdateActivity();

    // Collected only after the hooks have run, so a child that they moved elsewhere is not marked
    // and survives.
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    for (SceneObject* object : tree)
        object->m_bDestroyed = true;

    SceneObject& oldParent = *m_parent;
    // With a null parent Relink returns the ownership, which passes to the destruction queue. The
    // object therefore outlives this call, and DestroyNow can still tear it down.
    m_engine.m_destruction.Add(Relink(nullptr, Keep::WorldPose));
    oldParent.Notify(&Component::OnChildrenChanged);
}

// The call is deferred as a whole. If only the inner Destroy were, m_bDestroyed would still be
// false after it and the immediate teardown would be lost. An object already destroyed skips the
// deferral and is torn down now. A loose one is reported by Destroy, stays unmarked and is not
// torn down.
void SceneObject::DestroyNow(std::source_location where) {
    const auto destroyLater = [where](SceneObject& self) { self.DestroyNow(where); };
    if (!m_bDestroyed && m_parent && DeferDuringWalk("be destroyed", destroyLater, where))
        return;
    Destroy(where);
    if (m_bDestroyed)
        TearDown();
}

void SceneObject::DestroyChildren(std::source_location where) {
    const auto destroyLater = [where](SceneObject& self) { self.DestroyChildren(where); };
    if (!m_children.empty() && DeferDuringWalk("destroy its children", destroyLater, where))
        return;
    // Destroy takes children out of m_children, so the loop needs a snapshot. The handle is tested
    // because the hooks of an earlier child may have torn this one down.
    for (const Handle<SceneObject>& child : GetChildren()) {
        if (child)
            child->Destroy(where);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& added = *m_components.emplace_back(std::move(component));
    // Object, type and role bits are set before the first hook, because a hook may search the
    // object's components, and that search can read m_type and the mask.
    added.m_object = this;
    added.m_type = &type;
    m_roleMask |= type.roleMask;
    added.OnPlaced();
    added.CreateIfDue();
    added.UpdateActivation();
}

std::unique_ptr<Component> SceneObject::ReleaseComponent(const Component& component) {
    std::unique_ptr<Component> released = Extract(m_components, component);
    // The mask is rebuilt because components can share a role. With masks 011 and 010, removing
    // the first must leave 010, while clearing its bits would leave 000.
    m_roleMask = 0;
    for (const auto& kept : m_components)
        m_roleMask |= kept->m_type->roleMask;
    return released;
}

// Activity is left to the caller: AddChild and SetParent update it afterwards, and CopyTree need
// not, as its copy is loose. OnPlaced reaches the components of the linked object, not those of
// its descendants.
void SceneObject::Link(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    child->m_transform.MarkWorldStale();
    const SceneObject& linked = *m_children.emplace_back(std::move(child));
    for (const auto& component : linked.m_components)
        component->OnPlaced();
}

std::unique_ptr<SceneObject> SceneObject::Relink(SceneObject* parent, Keep keep) {
    // The world values depend on the parent, so they are read before the unlinking and written
    // back only after the new link exists. With Keep::LocalValues they go unused and the object
    // may shift in the world.
    const Vector3 position = m_transform.GetPosition();
    const Quaternion rotation = m_transform.GetRotation();
    const Vector3 scale = m_transform.GetWorldScale();

    std::unique_ptr<SceneObject> self = Extract(m_parent->m_children, *this);
    m_parent = nullptr;
    m_transform.MarkWorldStale();
    if (parent)
        parent->Link(std::exchange(self, nullptr));

    if (keep == Keep::WorldPose) {
        m_transform.SetPosition(position);
        m_transform.SetRotation(rotation);
        m_transform.SetWorldScale(scale);
    }
    return self;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // GetComponents returns a copy of the list, so a hook may add components without upsetting the
    // loop. Stage and flag are read just before each call, which skips a component destroyed by an
    // earlier hook.
    for (Component* component : GetComponents<Component>()) {
        if (component->m_stage == Component::Stage::Created && !component->m_bDestroyed)
            (component->*hook)();
    }
}

// The flags of the whole tree are settled before the first hook runs. A hook may change them again, so each later step
// looks at the state it finds and does only what is still due.
void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    if (m_bActiveInHierarchy) {
        // Ancestors come before descendants, and every component due is created before the first
        // is activated, so an activation hook can rely on the others' creation.
        for (Component* component : affected)
            component->CreateIfDue();
        for (Component* component : affected)
            component->UpdateActivation();
    } else {
        // Tasks of the whole subtree stop before the first deactivation hook, and those hooks run
        // in reverse, descendants before ancestors.
        for (Component* component : affected)
            component->StopAllTasks();
        for (Component* component : affected | std::views::reverse)
            component->UpdateActivation();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    // Without a parent, only a scene's anchor can be active. The top of a loose tree gets false
    // here, which keeps everything below it inactive.
    const bool bParentActive = m_parent ? m_parent->m_bActiveInHierarchy : m_anchoredScene != nullptr;
    const bool bActive = bParentActive && m_bActiveSelf && !m_bDestroyed;
    // An unchanged result cannot alter any descendant, so the subtree is skipped.
    if (std::exchange(m_bActiveInHierarchy, bActive) == bActive)
        return;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (const auto& child : m_children)
        child->PropagateActivity(affected);
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : m_children)
        child->CollectTree(objects);
}

void SceneObject::TearDown() {
    if (std::exchange(m_bTornDown, true))
        return;
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    // Marks again what Destroy has marked, since a child may have been added to the tree in
    // between.
    for (SceneObject* object : tree)
        object->m_bDestroyed = true;
    // CollectTree lists parents first, so the reverse tears down descendants first: A with
    // children B and C, and D under B, is listed A B D C and torn down C D B A.
    for (SceneObject* object : tree | std::views::reverse) {
        const std::vector<Component*> components = object->GetComponents<Component>();
        for (Component* component : components | std::views::reverse)
            component->TearDown();
        object->RevokeHandles();
    }
}

void SceneObject::AnnounceTree(HandleRedirection& redirection) const {
    redirection.Announce(*this);
    for (const auto& component : m_components)
        redirection.Announce(*component);
    for (const auto& child : m_children)
        child->AnnounceTree(redirection);
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(HandleRedirection& redirection, std::source_location where) const {
    auto copy = std::make_unique<SceneObject>(m_engine, m_name);
    redirection.Bind(*this, *copy);
    copy->m_tag = m_tag;
    copy->m_bActiveSelf = m_bActiveSelf;
    copy->m_transform.SetLocalPosition(m_transform.GetLocalPosition());
    copy->m_transform.SetLocalRotation(m_transform.GetLocalRotation());
    copy->m_transform.SetLocalScale(m_transform.GetLocalScale());

    for (const auto& component : m_components) {
        if (std::unique_ptr<Component> componentCopy = component->m_type->copy(*component)) {
            // Bind must come before Attach, because the move leaves componentCopy null.
            redirection.Bind(*component, *componentCopy);
            copy->Attach(std::move(componentCopy), *component->m_type);
        } else {
            m_engine.GetLog().Misuse(
                fmt::format("The clone of \"{}\" lacks a component. Give its class a copy constructor.", GetPath()),
                where);
        }
    }
    for (const auto& child : m_children)
        copy->Link(child->CopyTree(redirection, where));
    return copy;
}

} // namespace engine
