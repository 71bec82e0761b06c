/*
 * Keeps a tree of objects whose parent pointers, child lists, activity flags and world transforms
 * must agree. Siblings picks the list an object belongs in from m_Parent, so a move leaves the old
 * list before the pointer changes and joins the new one after. RefreshActivity updates the cached
 * flags of a subtree, then hands its components to World::Awaken. World matrices and rotations are
 * computed on demand: setters mark the subtree stale, and a read refreshes the parent first.
 */
#include "engine/world/scene_object.h"

#include "engine/world/world.h"

namespace {

void NotifyParentChanged(SceneObject& object) {
    // Indexed and with the size read anew each round, since a callback may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) object.Components()[i]->OnParentChanged();
    for (SceneObject* child : object.ChildList()) NotifyParentChanged(*child);
}

// An axis with a zero divisor keeps its value instead of turning infinite: (6, 4, 5) by (2, 0, 1)
// gives (3, 4, 5).
Vec3 DivideOrKeep(const Vec3& value, const Vec3& by) {
    return {by.x ? value.x / by.x : value.x, by.y ? value.y / by.y : value.y, by.z ? value.z / by.z : value.z};
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject();
    object->m_Name = std::move(name);
    object->m_Parent = parent.Get();
    object->m_Active = !parent || parent->m_Active;
    object->m_Layer = parent ? parent->m_Layer : 0;
    object->Siblings().push_back(object);
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

// Defined here because destroying the component list needs the full Component type, which the
// header only declares.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer, bool withChildren) {
    const int was = std::exchange(m_Layer, Clamp(layer, 0, 31));
    if (was != m_Layer) World::NoteLayerChange();
    if (!withChildren) return;
    for (SceneObject* child : m_Children) child->SetLayer(layer, true);
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    // Runs before the refresh, so OnChildrenChanged sees the child's new own switch but its old
    // IsActive.
    if (m_Parent) m_Parent->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // A root has no parent to ask; an inert one stays inactive and keeps everything below it so.
    const bool active = m_ActiveSelf && (m_Parent ? m_Parent->m_Active : !m_IsInert);
    if (active == m_Active) return;
    std::vector<Component*> affected;
    SpreadActivity(active, affected);
    World::Awaken(affected);
}

void SceneObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    m_Active = active;
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : m_Children) {
        // A child switched off itself is inactive either way, and so is all below it.
        if (child->m_ActiveSelf) child->SpreadActivity(active, affected);
    }
}

bool SceneObject::IsTemplate() const {
    return m_Parent ? m_Parent->IsTemplate() : m_IsInert;
}
bool SceneObject::IsDoomed() const {
    return m_IsDoomed || (m_Parent && m_Parent->IsDoomed());
}
Ref<SceneObject> SceneObject::Root() {
    return m_Parent ? m_Parent->Root() : this;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : World::RootList(m_IsInert);
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->OnChildrenChanged();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldTransform) {
    SceneObject* const from = m_Parent;
    if (parent == from) return;
    // IsInside counts the object itself, so this also stops it from becoming its own parent,
    // before anything has changed.
    if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    const Vec3 position = keepWorldTransform ? Position() : Vec3();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // What leaves a tree that is kept across scenes is still kept.
    m_IsPersistent = !parent && Root()->m_IsPersistent;
    std::erase(Siblings(), this);
    m_Parent = parent.Get();
    Siblings().push_back(this);
    InvalidateTransform();
    NotifyParentChanged(*this);
    if (from) from->NotifyChildrenChanged();
    if (m_Parent) m_Parent->NotifyChildrenChanged();

    // The callbacks above have run with the old local values under the new parent; only now is the
    // place restored. A world scale of 6 under a parent of 2 becomes a local 3.
    if (keepWorldTransform) {
        SetLocalScale(m_Parent ? DivideOrKeep(scale, m_Parent->WorldScale()) : scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Last, so that components affected by the new parent's activity find the final transform.
    RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index] : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {m_Children.begin(), m_Children.end()};
}

// Takes one step of the path per call; an empty rest means arrival. For "Panel/Title" it tries
// each child named Panel in order until one holds a Title, so a namesake without it does not end
// the search.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return m_Parent ? m_Parent->Find(rest) : nullptr;
    for (SceneObject* child : m_Children) {
        if (child->m_Name != first) continue;
        if (Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view path) {
    // Breadth first: the list grows while it is walked, so objects two levels down are tried
    // before those three down.
    std::vector<SceneObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (Ref<SceneObject> found = object->Find(path)) return found;
        queue.insert(queue.end(), object->m_Children.begin(), object->m_Children.end());
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    index = Clamp(index, 0, Count(siblings) - 1);
    if (siblings[index] == this) return;
    // The index counts without this object: moving A in A, B, C, D to 2 leaves B, C, D and then
    // gives B, C, A, D.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : m_Children) Destroy(child);
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    // A placement is told even when the value equals m_LocalPosition, which need not match where
    // it has put the object.
    if (m_Placement) {
        m_Placement->Place(position);
    } else if (position == m_LocalPosition) {
        return;
    }
    m_LocalPosition = position;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) InvalidateTransform();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_LocalScale, scale) != scale) InvalidateMatrix();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    if (std::exchange(m_RotationIsStale, false))
        m_WorldRotation = m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
    return m_WorldRotation;
}

void SceneObject::SetRotation(const Quat& rotation) {
    // For unit quaternions the conjugate is the inverse, so this solves parent * local = world for
    // local.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void SceneObject::LookAt(const Vec3& point) {
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    return WorldMatrix() * Vec4(local, 1);
}

// Goes from the root down, at each level undoing position, then turn, then scale, the reverse of
// UpdateMatrix. For a root at 10 with scale 2 and no turn, world 16 becomes 3.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Undone level by level: a scale of zero (a window about to ease in) has no inverse matrix.
    Vec3 point = (m_Parent ? m_Parent->InverseTransformPoint(world) : world) - LocalPosition();
    if (m_LocalRotation != kNoRotation) point = glm::conjugate(m_LocalRotation) * point;
    return DivideOrKeep(point, m_LocalScale);
}

void SceneObject::SetPlacement(Placement* placement) {
    m_Placement = placement;
    InvalidateTransform();
}

void SceneObject::InvalidateTransform() {
    // A stale object never has a fresh descendant: each freshens its parent first.
    if (m_MatrixIsStale && m_RotationIsStale) return;
    m_MatrixIsStale = true;
    m_RotationIsStale = true;
    for (SceneObject* child : m_Children) child->InvalidateTransform();
}

void SceneObject::InvalidateMatrix() {
    // Everything below is stale already, so repeated moves between two reads walk the subtree
    // once.
    if (m_MatrixIsStale) return;
    m_MatrixIsStale = true;
    for (SceneObject* child : m_Children) child->InvalidateMatrix();
}

void SceneObject::UpdateMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(m_LocalRotation);
    const Mat4 local(Vec4(turn[0] * m_LocalScale.x, 0), Vec4(turn[1] * m_LocalScale.y, 0),
                     Vec4(turn[2] * m_LocalScale.z, 0), Vec4(LocalPosition(), 1));
    m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_MatrixIsStale = false;
    // Goes up per recomputation, not per change: five moves before a read raise it by one.
    ++m_TransformVersion;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = World::Attach(*this, type);
    World::Awaken({&component});
    return component;
}

Component* SceneObject::FindOwn(ComponentTest test) const {
    for (const auto& component : m_Components) {
        if (test(component.get())) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindAbove(ComponentTest test) const {
    Component* own = FindOwn(test);
    return own || !m_Parent ? own : m_Parent->FindAbove(test);
}

// With a list given it returns null even after matches, which is what keeps the recursion going
// through the remaining branches. The starting object is searched even if it is switched off.
Component* SceneObject::FindBelow(ComponentTest test, bool includeInactive, std::vector<Component*>* all) const {
    for (const auto& component : m_Components) {
        if (!test(component.get())) continue;
        if (!all) return component.get();
        all->push_back(component.get());
    }
    for (const SceneObject* child : m_Children) {
        if (!includeInactive && !child->m_ActiveSelf) continue;
        if (Component* found = child->FindBelow(test, includeInactive, all)) return found;
    }
    return nullptr;
}
