#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/world/maths.h"
#include "engine/world/ref.h"

class Component;

/// Lets a component (an interface rectangle) decide where its object lies in the parent.
/// It calls SceneObject::InvalidateTransform whenever its answer changes.
class Placement {
public:
    virtual Vec3 PlacedPosition() const = 0;
    virtual void Place(const Vec3& localPosition) = 0;

protected:
    ~Placement() = default;
};

/// A node of the scene: a transform, ordered children and components. The world owns it; hold it by Ref.
class SceneObject final : public Entity {
public:
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// 0..31; masks have bit (1 << layer).
    int Layer() const { return m_Layer; }
    void SetLayer(int layer, bool withChildren = false);
    std::string Path() const override;

    /// The object's own switch.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// True when it and all its ancestors are switched on.
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);
    /// Part of a template: never active, only there to be copied.
    bool IsTemplate() const;
    /// Destroy was called on it or on an ancestor; it goes at the end of the frame.
    bool IsDoomed() const;

    Ref<SceneObject> Parent() const { return m_Parent; }
    Ref<SceneObject> Root();
    /// Becomes the last child. Keeps its local transform unless told to keep its place in the world.
    void SetParent(Ref<SceneObject> parent, bool keepWorldTransform = false);
    bool IsInside(const SceneObject& ancestor) const;  ///< True for the ancestor itself too.
    int ChildCount() const { return Count(m_Children); }
    Ref<SceneObject> Child(int index) const;  ///< Empty when out of range.
    /// A copy, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The list itself, for walks that call no game code.
    const std::vector<SceneObject*>& ChildList() const { return m_Children; }
    /// By a path such as "Panel/Title"; finds inactive objects too.
    Ref<SceneObject> Find(std::string_view path);
    /// The nearest descendant whose path ends in the given one.
    Ref<SceneObject> FindDeep(std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped to the valid range.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    void DestroyChildren();

    Vec3 LocalPosition() const { return m_Placement ? m_Placement->PlacedPosition() : m_LocalPosition; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const {
        const Vec4& column = WorldMatrix()[3];
        return {column.x, column.y, column.z};
    }
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(const Vec3& point);
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    const Mat4& WorldMatrix() const {
        if (m_MatrixIsStale) UpdateMatrix();
        return m_WorldMatrix;
    }
    /// Changes whenever the world matrix does, for caches.
    uint32_t TransformVersion() const { return WorldMatrix(), m_TransformVersion; }

    Placement* GetPlacement() const { return m_Placement; }
    void SetPlacement(Placement* placement);
    void InvalidateTransform();

    /// On an active object the new component's OnCreated and OnEnabled run at once.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindOwn(&IsA<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Looks at this object, then up.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindAbove(&IsA<T>));
    }
    /// Looks at this object, then down, depth first; skips children that are switched off unless told otherwise.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindBelow(&IsA<T>, includeInactive, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> found;
        FindBelow(&IsA<T>, includeInactive, &found);
        return AsRefs<T>(found);
    }

    using ComponentTest = bool (*)(const Component*);
    template <class T>
    static bool IsA(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        for (Component* component : components) refs.emplace_back(static_cast<T*>(component));
        return refs;
    }

private:
    friend class World;
    SceneObject() = default;

    Component* FindOwn(ComponentTest test) const;
    Component* FindAbove(ComponentTest test) const;
    /// Returns the first match, or gathers all of them when `all` is given.
    Component* FindBelow(ComponentTest test, bool includeInactive, std::vector<Component*>* all) const;
    std::vector<SceneObject*>& Siblings() const;
    /// A move or a resize leaves the turns as they are.
    void InvalidateMatrix();
    void UpdateMatrix() const;
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void NotifyChildrenChanged();

    // Bodies, bars and sprites move in every frame: what a move reads and writes lies together at the front.
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    Placement* m_Placement = nullptr;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = kNoRotation;
    Vec3 m_LocalScale{1};
    mutable uint32_t m_TransformVersion = 0;
    mutable bool m_MatrixIsStale = true;
    mutable bool m_RotationIsStale = true;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    mutable Mat4 m_WorldMatrix{1};
    /// Kept apart from the matrix, which cannot give it back exactly.
    mutable Quat m_WorldRotation = kNoRotation;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsInert = false;
    bool m_IsDoomed = false;
    bool m_IsPersistent = false;
};
