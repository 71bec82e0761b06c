#pragma once

#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/scene_object.h"

/// Owns every scene object and calls the components' hooks.
class World {
public:
    static const std::vector<SceneObject*>& Roots();
    /// The first active object whose path ends in the given one.
    static Ref<SceneObject> Find(std::string_view path);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    /// The first T on an active object. Walks the whole scene: keep the result.
    template <class T>
    static Ref<T> FindComponent() {
        return static_cast<T*>(Search(&SceneObject::IsA<T>, nullptr));
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        std::vector<Component*> found;
        Search(&SceneObject::IsA<T>, &found);
        return SceneObject::AsRefs<T>(found);
    }
    /// Lets a root object, with all below it, outlive scene changes. Does nothing for an object with a parent.
    static void KeepAcrossScenes(Ref<SceneObject> object);
    static int ObjectCount();
    /// Grows whenever an object moves to another layer, for caches of who is on which.
    static uint32_t LayerChanges();

    // For the engine's own use.

    static void NoteLayerChange();

    /// A root that is in no scene and never active: a template, or a scene being built.
    static SceneObject& CreateInert(std::string name);
    /// Moves the children of an inert root into the scene, all in one go, and deletes that root.
    static void Release(SceneObject& inertRoot);
    /// `place` may set the copy's transform before it comes alive.
    static SceneObject& Clone(const SceneObject& original, SceneObject* parent, const Vec3* place, const Quat* turn);
    static Component& CounterpartIn(SceneObject& copy, const Component& original);
    static void Doom(Entity* entity, float delay);
    static void DestroyNow(SceneObject& object);
    static void RemoveNow(Component& component);
    static void UnloadScene();
    static void RunFirstFrames();
    static void RunHook(Hook hook);
    static void DestroyDoomed();
    static void Quit();
    struct HookList;

private:
    friend class SceneObject;
    friend class Component;
    static Component* Search(SceneObject::ComponentTest test, std::vector<Component*>* all);
    static std::vector<SceneObject*>& RootList(bool inert);
    static Component& Attach(SceneObject& object, const TypeInfo& type);
    static void Awaken(const std::vector<Component*>& components);
    static void RefreshLiveness(Component& component);
    static void Retire(Component& component);
    static void RetireTrees(const std::vector<SceneObject*>& trees);
    static void DestroyRoots(bool keepPersistent);
    static void DropLeavers(HookList& list, int hook);
    /// Takes a component that is going away out of the hook lists.
    static void Unhook(Component& component);
    static void Delete(SceneObject& object);
    struct Copier;
};

/// Copies a template or a live tree, under `parent` if given, keeping its name and local transform.
/// References inside the tree point into the copy. Its OnCreated and OnEnabled hooks have run on return.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}, const Vec3* place = nullptr,
                   const Quat* turn = nullptr) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &World::Clone(*original, parent.Get(), place, turn);
    } else {
        SceneObject& copy = World::Clone(*original->Object(), parent.Get(), place, turn);
        return static_cast<T*>(&World::CounterpartIn(copy, *original));
    }
}
/// The same, at a place in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Vec3& position, const Quat& rotation, Ref<SceneObject> parent = {}) {
    return Instantiate(original, parent, &position, &rotation);
}

/// Destroys an object with all below it, or one component, at the end of the frame (after `delay` game seconds).
/// Until then it stays as it is. An empty Ref is ignored.
inline void Destroy(const RefBase& target, float delay = 0) {
    World::Doom(target.Target(), delay);
}
inline void Destroy(Entity* target, float delay = 0) {
    World::Doom(target, delay);
}
