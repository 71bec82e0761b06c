#pragma once

#include "battle/units/allegiance.h"

class KM_Building;
class KM_SO_Ability;
class KM_Unit;
class KM_WorldObjectUI;

/// A Ref to a component that is known only by one of the interfaces below.
template <class Interface>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    EntityRef(Interface* target) : m_Component(dynamic_cast<Component*>(target)), m_Interface(target) {}
    template <std::derived_from<Interface> T>
    EntityRef(const Ref<T>& target) : m_Component(target), m_Interface(target.Get()) {}

    explicit operator bool() const { return static_cast<bool>(m_Component); }
    /// True if this once had a target, even one that is gone by now.
    bool WasSet() const { return m_Interface != nullptr; }
    Interface* Get() const { return m_Component ? m_Interface : nullptr; }
    Interface& operator*() const { return *operator->(); }
    /// Throws when empty, as a Ref does.
    Interface* operator->() const {
        m_Component.operator->();
        return m_Interface;
    }
    bool operator==(const EntityRef& other) const { return Get() == other.Get(); }

private:
    Ref<Component> m_Component;
    Interface* m_Interface = nullptr;
};

class KM_IDamageable;

/// Anything a unit can walk to or aim at.
class KM_ITargetable {
public:
    virtual ~KM_ITargetable() = default;

    virtual Ref<SceneObject> GetTransform() const = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual float GetHitboxHeight() const = 0;
    /// Whether an attacker of that side should leave it alone.
    virtual bool IsDisabled(KM_Allegiance attackerAllegiance) const = 0;

    /// Cheap downcasts; null for anything else.
    virtual KM_IDamageable* AsDamageable() { return nullptr; }
    virtual KM_Unit* AsUnit() { return nullptr; }
    virtual KM_Building* AsBuilding() { return nullptr; }
};

/// Units, buildings and destructibles.
class KM_IDamageable : public KM_ITargetable {
public:
    virtual void TakeDamage(int damage, KM_Allegiance attackerAllegiance, bool isCritical, bool ignoreArmor) = 0;
    virtual void RestoreHealth(int healthRestored) = 0;

    KM_IDamageable* AsDamageable() final { return this; }
};

/// An entity with a widget floating over it.
class KM_IHaveWorldObjectUI {
public:
    virtual ~KM_IHaveWorldObjectUI() = default;

    /// The entity keeps, activates and fills the widget.
    virtual void SetWorldUI(Ref<KM_WorldObjectUI> widget) = 0;
    virtual std::string GetObjectName() const = 0;
    virtual bool HaveWorldUI() const = 0;
};

class KM_IHaveAbilities {
public:
    virtual ~KM_IHaveAbilities() = default;

    virtual void InitiateAbilities(const std::vector<KM_SO_Ability*>& abilities) = 0;
    virtual void AddTempAbility(KM_SO_Ability* ability) = 0;
    virtual void RemoveTempAbility(KM_SO_Ability* ability) = 0;
    virtual void UpdateAbilities() = 0;
};
