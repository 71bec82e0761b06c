/*
 * Owns the trees of scene objects and takes their components from creation to destruction. Attach
 * and Clone make components, Awaken runs OnCreated over a whole batch before RefreshLiveness
 * enables any of it, and RunHook calls the frame hooks through lists of live components. Doom only
 * queues; DestroyDoomed later retires and frees what was queued. The shared lists sit in one Stage
 * service. Hooks may create, disable or doom objects while a list is being walked, so the loops
 * that call them go by index, hold Refs or set their flags before the call.
 */
#include "engine/world/world.h"

#include "engine/data/serializer.h"
#include "engine/world/log.h"
#include "engine/world/service.h"
#include "engine/world/time.h"

/// The live components of one frame hook, in the order they came alive, walked front to back without a lookup per
/// entry. A component keeps its place while it is disabled until the next walk of the hook: enabled again before
/// then, it is still in its old place.
struct World::HookList {
    /// Null where a component has left. Holes are skipped, and closed up once there are many.
    std::vector<Component*> entries;
    size_t holes = 0;
    /// Components that stopped being live since the last walk; those that still are not leave after it.
    std::vector<Ref<Component>> leavers;
};

namespace {

/// Holes in a short hook list are not worth closing up.
constexpr size_t kFewHoles = 64;

// Queues that outlast a single call hold Refs or RefBases, since their targets may be gone when
// their turn comes. The number in `doomedLater` is the game time at which the entity is due.
struct Stage {
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> inertRoots;
    std::vector<Ref<Component>> awaitingFirstFrame;
    World::HookList hooked[kHookCount];
    std::vector<RefBase> doomed;
    std::vector<std::pair<RefBase, double>> doomedLater;
    uint32_t layerChanges = 0;
};

bool AnyComponent(const Component*) {
    return true;
}

// Visits a parent before its children and finishes one child's subtree before the next. This order
// decides which match is the first in Find.
void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (SceneObject* child : object.ChildList()) Walk(*child, visit);
}

}  // namespace

const std::vector<SceneObject*>& World::Roots() {
    return Service<Stage>().roots;
}

std::vector<SceneObject*>& World::RootList(bool inert) {
    return inert ? Service<Stage>().inertRoots : Service<Stage>().roots;
}

// Only the first name is matched against the whole scene; the rest is looked up below the match.
// For "Camp/Gate/Door", every active object named "Camp" is tried with "Gate/Door" until one leads
// to an active object, so a "Camp" without a gate does not end the search. Without a slash, npos
// makes substr return the whole path.
Ref<SceneObject> World::Find(std::string_view path) {
    const size_t slash = path.find('/');
    Ref<SceneObject> found;
    for (SceneObject* root : Roots()) {
        Walk(*root, [&](SceneObject& object) {
            if (found || !object.IsActive() || object.Name() != path.substr(0, slash)) return;
            const Ref<SceneObject> end = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
            if (end && end->IsActive()) found = end;
        });
    }
    return found;
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* root : Roots()) {
        Walk(*root, [&](SceneObject& object) {
            if (object.IsActive() && object.Tag() == tag) found.emplace_back(&object);
        });
    }
    return found;
}

Component* World::Search(SceneObject::ComponentTest test, std::vector<Component*>* all) {
    for (const SceneObject* root : Roots()) {
        if (Component* found = root->IsActive() ? root->FindBelow(test, false, all) : nullptr) return found;
    }
    return nullptr;
}

uint32_t World::LayerChanges() {
    return Service<Stage>().layerChanges;
}

void World::NoteLayerChange() {
    ++Service<Stage>().layerChanges;
}

// Counts inactive objects too, but nothing below inert roots.
int World::ObjectCount() {
    int count = 0;
    for (SceneObject* root : Roots()) Walk(*root, [&](SceneObject&) { ++count; });
    return count;
}

void World::KeepAcrossScenes(Ref<SceneObject> object) {
    object->m_IsPersistent = !object->m_Parent;
}

SceneObject& World::CreateInert(std::string name) {
    auto* object = new SceneObject();
    object->m_Name = std::move(name);
    object->m_IsInert = true;
    object->Siblings().push_back(object);
    return *object;
}

// The children are taken out of the root first, so deleting the root leaves them alone. Their
// components are gathered over all children and awakened in a single call at the end: an OnCreated
// hook then finds the entire scene in place, whichever child it belongs to.
void World::Release(SceneObject& inertRoot) {
    std::vector<Component*> affected;
    for (SceneObject* object : std::exchange(inertRoot.m_Children, {})) {
        object->m_Parent = nullptr;
        object->Siblings().push_back(object);
        object->InvalidateTransform();
        Walk(*object, [](SceneObject& moved) {
            for (size_t i = 0; i < moved.m_Components.size(); ++i) moved.m_Components[i]->OnParentChanged();
        });
        if (object->m_ActiveSelf) object->SpreadActivity(true, affected);
    }
    Delete(inertRoot);
    Awaken(affected);
}

// The unique_ptr keeps ownership until the cast has succeeded, so a type that is not a component
// is freed before the throw reaches the caller. `m_Object` is set before OnAttached, which may use
// the object and even attach further components to it.
Component& World::Attach(SceneObject& object, const TypeInfo& type) {
    std::unique_ptr<Described> made(type.create());
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) throw std::logic_error(type.Name() + " is not a component");
    made.release();
    object.m_Components.emplace_back(component);
    component->m_Object = &object;
    component->OnAttached();
    return *component;
}

// Copies in two passes: CopyTree makes all objects and components and notes which copy belongs to
// which original, then RedirectReferences uses those notes.
struct World::Copier {
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
    std::unordered_map<const Entity*, Entity*> counterparts;

    void CopyTree(const SceneObject& from, SceneObject& to) {
        to.m_Tag = from.m_Tag;
        to.m_Layer = from.m_Layer;
        to.m_ActiveSelf = from.m_ActiveSelf;
        to.m_LocalPosition = from.m_LocalPosition;
        to.m_LocalRotation = from.m_LocalRotation;
        to.m_LocalScale = from.m_LocalScale;
        objects.emplace_back(&from, &to);
        counterparts[&from] = &to;
        for (size_t i = 0; i < from.m_Components.size(); ++i) CopyComponent(*from.m_Components[i], to, i);
        for (const SceneObject* child : from.m_Children) CopyTree(*child, *SceneObject::Create(child->m_Name, &to));
    }

    /// A component's OnAttached may already have added the one that comes next.
    void CopyComponent(const Component& from, SceneObject& to, size_t index) {
        // If A's OnAttached adds a B, copying the pair A, B finds B already at index 1. Its type
        // matches, so it only receives the fields; attaching again would leave two of them.
        const bool isThere = index < to.m_Components.size() && &to.m_Components[index]->Type() == &from.Type();
        Component& copy = isThere ? *to.m_Components[index] : Attach(to, from.Type());
        copy.m_Enabled = from.m_Enabled;
        CopyFields(copy, from);
        counterparts[&from] = &copy;
    }

    // Runs after the whole tree is copied, because a reference may point to an object that is
    // copied later than its holder. A target without a counterpart lies outside the tree and is
    // left as it is, so the copy shares it with the original.
    void RedirectReferences() {
        for (const auto& [from, to] : objects) {
            for (const auto& component : to->m_Components) {
                ForEachReference(*component, [this](RefBase& reference) {
                    const auto found = counterparts.find(reference.Target());
                    if (found != counterparts.end()) reference = found->second->Handle();
                });
            }
        }
    }
};

SceneObject& World::Clone(const SceneObject& original, SceneObject* parent, const Vec3* place, const Quat* turn) {
    SceneObject& copy = CreateInert(original.m_Name);
    Copier copier;
    copier.CopyTree(original, copy);
    copier.RedirectReferences();

    // It joins the scene switched off, so that no hook runs before it is in place.
    const bool active = std::exchange(copy.m_ActiveSelf, false);
    // pop_back relies on the copy still being the last entry of its list, where CreateInert put
    // it. It has to leave that list before the inert flag changes and be listed again afterwards.
    copy.Siblings().pop_back();
    copy.m_IsInert = false;
    copy.Siblings().push_back(&copy);
    copy.SetParent(parent);
    if (place) copy.SetPosition(*place);
    if (turn) copy.SetRotation(*turn);
    // Position and rotation are final by now, so hooks set off by this call see the copy where it
    // will stand.
    copy.SetActive(active);
    return copy;
}

// Finds the counterpart by position: the third component of the original's object is the third of
// the copy's. This works because CopyTree keeps the order. A copy with fewer components makes at()
// throw.
Component& World::CounterpartIn(SceneObject& copy, const Component& original) {
    const auto& components = original.m_Object->m_Components;
    const auto index = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    return *copy.m_Components.at(index);
}

void World::Awaken(const std::vector<Component*>& components) {
    // Nothing is deleted before the end of the frame, so these pointers outlast whatever the hooks do.
    for (Component* component : components) {
        if (component->m_Created || !component->IsActive()) continue;
        // Set before the hook runs, so that a nested Awaken reaching the same component does not
        // create it twice.
        component->m_Created = true;
        Guarded(component, [&] { component->OnCreated(); });
    }
    // A second pass, so for A and B the order is A.OnCreated, B.OnCreated, A.OnEnabled,
    // B.OnEnabled. An OnEnabled hook can count on its neighbours having been created.
    for (Component* component : components) RefreshLiveness(*component);
}

// Compares what the component should be with what it was last told and acts only on a change, so
// repeated calls cost nothing. `m_Live` is updated before the hook: if OnEnabled disables its own
// component, the nested call sees the new state and runs OnDisabled.
void World::RefreshLiveness(Component& component) {
    const bool live = component.m_Created && component.m_Enabled && component.IsActive();
    if (live == component.m_Live) return;
    component.m_Live = live;
    Stage& stage = Service<Stage>();
    if (!live) {
        for (int hook = 0; hook < kHookCount; ++hook) {
            if (component.m_ListedHooks >> hook & 1) stage.hooked[hook].leavers.emplace_back(&component);
        }
        return Guarded(&component, [&] { component.OnDisabled(); });
    }

    // A component switched off and on before its first frame is queued twice; `m_Started` makes
    // RunFirstFrames skip the second entry.
    if (!component.m_Started) stage.awaitingFirstFrame.emplace_back(&component);
    // Hooks that still list the component are left out, or it would be called twice per walk. With
    // type hooks 0b110 and listed hooks 0b010 the result is 0b100, so only the OnLateFrame list
    // gets a new entry.
    const int unlisted = component.Type().hooks & ~component.m_ListedHooks;
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (!(unlisted >> hook & 1)) continue;
        std::vector<Component*>& entries = stage.hooked[hook].entries;
        component.m_HookSlots[hook] = static_cast<uint32_t>(entries.size());
        entries.push_back(&component);
    }
    component.m_ListedHooks = component.Type().hooks;
    Guarded(&component, [&] { component.OnEnabled(); });
}

void World::RunFirstFrames() {
    std::vector<Ref<Component>>& waiting = Service<Stage>().awaitingFirstFrame;
    // The size is read anew each time, so components that come alive during these hooks get their
    // first frame in the same run. One that is disabled when its turn comes is dropped here and
    // queued again by RefreshLiveness once it is enabled.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (!component || !component->m_Live || component->m_Started) continue;
        component->m_Started = true;
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void World::RunHook(Hook hook) {
    // Clears the queue before the walk so that components enabled since the last one can take
    // part. The second call at the end does the same for those that came alive during the walk,
    // whose entries lie beyond `count`.
    RunFirstFrames();
    static constexpr void (Component::*kMethods[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                        &Component::OnLateFrame};
    // Asking for a component a few entries ahead lets its memory arrive while the hooks before it run.
    constexpr size_t kFetchAhead = 4;
    const int index = static_cast<int>(hook);
    HookList& list = Service<Stage>().hooked[index];
    // By index and up to the count at the start: a hook may list more, and those wait for the next walk.
    for (size_t i = 0, count = list.entries.size(); i < count; ++i) {
        if (i + kFetchAhead < count) __builtin_prefetch(list.entries[i + kFetchAhead]);
        Component* component = list.entries[i];
        // A component can be live here without having started: if it was disabled before its first
        // frame and is enabled by a hook of this walk, it still has its old place. It waits until
        // OnFirstFrame has run.
        if (!component || !component->m_Live || !component->m_Started) continue;
        Guarded(component, [&] { (component->*kMethods[index])(); });
    }
    DropLeavers(list, index);
    RunFirstFrames();
}

void World::DropLeavers(HookList& list, int hook) {
    for (const Ref<Component>& leaver : std::exchange(list.leavers, {})) {
        Component* component = leaver.Get();
        // Three kinds of leaver are passed over: those destroyed meanwhile, those enabled again,
        // which keep their place, and those already taken out. The last check matters when a
        // component was disabled twice between two walks, as its second entry would otherwise
        // count the same hole again.
        if (!component || component->m_Live || !(component->m_ListedHooks >> hook & 1)) continue;
        component->m_ListedHooks &= ~(1 << hook);
        list.entries[component->m_HookSlots[hook]] = nullptr;
        ++list.holes;
    }
    // Closing up moves every entry after the first hole, so it waits until there are enough holes to be worth it.
    if (list.holes * 4 < list.entries.size() + kFewHoles) return;
    // With 100 entries this point is reached at 41 holes, since 41 * 4 equals 100 + 64. The order
    // stays the same, and each slot number is rewritten, because DropLeavers and Unhook find an
    // entry by that number alone.
    size_t kept = 0;
    for (Component* component : list.entries) {
        if (!component) continue;
        component->m_HookSlots[hook] = static_cast<uint32_t>(kept);
        list.entries[kept++] = component;
    }
    list.entries.resize(kept);
    list.holes = 0;
}

// Leaves a hole instead of erasing, since this can happen in the middle of a walk: erasing would
// shift later entries under the running index and make their stored slots wrong.
void World::Unhook(Component& component) {
    Stage& stage = Service<Stage>();
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (!(component.m_ListedHooks >> hook & 1)) continue;
        stage.hooked[hook].entries[component.m_HookSlots[hook]] = nullptr;
        ++stage.hooked[hook].holes;
    }
    component.m_ListedHooks = 0;
}

// A delay is measured in game time, so it stands still while the time scale is 0. An object is
// marked doomed only once it enters the final queue; until a delay has run out it counts as an
// ordinary object.
void World::Doom(Entity* entity, float delay) {
    if (!entity) return;
    auto* object = dynamic_cast<SceneObject*>(entity);
    if (object && object->IsTemplate())
        throw std::logic_error("the template " + object->Path() + " cannot be destroyed");
    if (delay > 0) {
        Service<Stage>().doomedLater.emplace_back(entity->Handle(), Time::Now() + delay);
        return;
    }
    if (object) object->m_IsDoomed = true;
    Service<Stage>().doomed.push_back(entity->Handle());
}

void World::DestroyDoomed() {
    Stage& stage = Service<Stage>();
    // Entries that are due move to `doomed`. Doom is given a delay of 0 there and so cannot add to
    // the list that is being filtered. Entries whose target is already gone are dropped along the
    // way.
    std::erase_if(stage.doomedLater, [](const auto& entry) {
        const bool isDue = entry.second <= Time::Now();
        if (isDue) Doom(entry.first.Target(), 0);
        return isDue || !entry.first;
    });
    // Things doomed without delay by the hooks run here join the end of the queue and go in this
    // same pass. An entity queued twice, or deleted along with its parent, has no target left and
    // fits neither branch.
    for (size_t i = 0; i < stage.doomed.size(); ++i) {
        Entity* entity = stage.doomed[i].Target();
        if (auto* object = dynamic_cast<SceneObject*>(entity)) {
            DestroyNow(*object);
        } else if (entity) {
            RemoveNow(static_cast<Component&>(*entity));
        }
    }
    stage.doomed.clear();
}

// Can be called repeatedly on the same component: `m_Created` is cleared as it is read, so
// OnDestroyed runs at most once, and not at all for a component that was never created.
void World::Retire(Component& component) {
    component.SetEnabled(false);
    component.StopAllRoutines();
    if (std::exchange(component.m_Created, false)) Guarded(&component, [&] { component.OnDestroyed(); });
}

void World::RemoveNow(Component& component) {
    Retire(component);
    SceneObject& object = *component.m_Object;
    if (object.m_Placement == dynamic_cast<Placement*>(&component)) object.SetPlacement(nullptr);
    // Looked up only after Retire, whose hooks may have changed the list. The component is moved
    // out and its entry erased before `removed` goes out of scope, so its destructor runs when the
    // object no longer lists it.
    const auto found = std::ranges::find(object.m_Components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*found);
    object.m_Components.erase(found);
}

void World::RetireTrees(const std::vector<SceneObject*>& trees) {
    // All are disabled, then all are told of their end, and only then is any deleted: the hooks can still reach each
    // other.
    for (SceneObject* tree : trees) tree->m_IsDoomed = true;
    for (SceneObject* tree : trees) tree->SetActive(false);
    std::vector<Component*> components;
    for (SceneObject* tree : trees) tree->FindBelow(&AnyComponent, true, &components);
    for (Component* component : components) Retire(*component);
}

void World::DestroyNow(SceneObject& object) {
    RetireTrees({&object});
    Delete(object);
}

// Works from the leaves up. The recursive call takes each child out of `m_Children`, which is what
// ends the loop. Retiring again here costs nothing for components that are already retired.
void World::Delete(SceneObject& object) {
    while (!object.m_Children.empty()) {
        SceneObject* child = object.m_Children.back();
        Delete(*child);
    }
    // A hook may have brought something to life in here after the tree was retired.
    for (size_t i = 0; i < object.m_Components.size(); ++i) Retire(*object.m_Components[i]);
    // Cleared before the components are freed, as it points to one of them.
    object.m_Placement = nullptr;
    while (!object.m_Components.empty()) {
        const std::unique_ptr<Component> last = std::move(object.m_Components.back());
        object.m_Components.pop_back();
    }
    std::vector<SceneObject*>& siblings = object.Siblings();
    // Searches from the back, where the loop above has its next child. The reverse iterator needs
    // one step before base(): in [a, b, c], base() of the one at b points to c, and base() of the
    // next one points to b. The object must be in the list.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), &object)).base());
    SceneObject* parent = object.m_Parent;
    delete &object;
    if (parent && parent->m_Active) parent->NotifyChildrenChanged();
}

void World::DestroyRoots(bool keepPersistent) {
    // The hooks of what goes may create more.
    for (;;) {
        std::vector<SceneObject*> going;
        std::ranges::copy_if(Roots(), std::back_inserter(going),
                             [&](const SceneObject* root) { return !keepPersistent || !root->m_IsPersistent; });
        if (going.empty()) break;
        RetireTrees(going);
        // Held as Refs because deleting one root can run hooks, and a root that has gone by its
        // turn must be skipped. The outer loop then looks again for roots created meanwhile.
        for (const Ref<SceneObject>& root : std::vector<Ref<SceneObject>>(going.begin(), going.end())) {
            if (root) Delete(*root);
        }
    }
    Routines::Sweep();
}

void World::UnloadScene() {
    DestroyRoots(true);
}

// OnQuit reaches the components before any object is destroyed. Persistent roots go this time as
// well, and the inert roots last, so templates are still there while the scene's own hooks run.
void World::Quit() {
    std::vector<Component*> components;
    Search(&AnyComponent, &components);
    for (Component* component : components) Guarded(component, [&] { component->OnQuit(); });
    DestroyRoots(false);
    while (!RootList(true).empty()) Delete(*RootList(true).back());
}
