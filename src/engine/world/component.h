#pragma once

#include "engine/data/type_registry.h"
#include "engine/world/ref.h"
#include "engine/world/routine.h"
#include "engine/world/scene_object.h"

/// Behaviour or data on a scene object. Fields listed in Describe are set before any hook runs.
class Component : public Entity, public Described {
public:
    ~Component() override;

    /// Once, when the object is first active, even if the component is disabled.
    /// When a tree comes alive, all its OnCreated calls (parents first) precede its OnEnabled calls.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the component's first OnFrame or OnPhysicsStep, after its creator's calls.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// Only if OnCreated ran.
    virtual void OnDestroyed() {}
    virtual void OnQuit() {}

    // Structural notices for the engine's own components. They also reach inactive objects and templates.
    /// Just added to its object; its fields are not yet set.
    virtual void OnAttached() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

    Ref<SceneObject> Object() const { return m_Object; }
    std::string Path() const override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between OnEnabled and OnDisabled.
    bool IsLive() const { return m_Live; }

    // Short cuts to the object.
    const std::string& Name() const { return m_Object->Name(); }
    Vec3 Position() const { return m_Object->Position(); }
    void SetPosition(const Vec3& position) { m_Object->SetPosition(position); }
    bool IsActive() const { return m_Object->IsActive(); }
    bool IsActiveSelf() const { return m_Object->IsActiveSelf(); }
    void SetActive(bool active) { m_Object->SetActive(active); }
    template <class T>
    Ref<T> GetComponent() const {
        return m_Object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_Object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return m_Object->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return m_Object->GetComponentsInChildren<T>(includeInactive);
    }

    /// The routine stops when this object is deactivated or this component destroyed; disabling does not stop it.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }

private:
    friend class SceneObject;
    friend class World;
    friend class Routines;

    SceneObject* m_Object = nullptr;
    uint32_t m_RoutineEpoch = 0;
    /// Where it is in each frame hook's list that it is on.
    uint32_t m_HookSlots[kHookCount] = {};
    uint8_t m_ListedHooks = 0;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Created = false;
    bool m_Started = false;
};
