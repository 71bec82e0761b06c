#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

class Entity;

/// The untyped part of Ref: a slot of the world's table and the generation that the slot had.
class RefBase {
public:
    Entity* Target() const {
        const Slot& slot = s_Slots[m_Slot];
        return slot.generation == m_Generation ? slot.entity : nullptr;
    }
    explicit operator bool() const { return Target() != nullptr; }
    /// True if this once had a target, even one that is gone by now.
    bool WasSet() const { return m_Slot != 0; }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    friend class Entity;
    friend class SlotTable;
    struct Slot {
        Entity* entity;
        uint32_t generation;
    };
    static Slot* s_Slots;

    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

/// What a Ref can point to: a scene object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    const RefBase& Handle() const { return m_Handle; }
    /// Where it is in the scene, as "Canvas/Panel/Button".
    virtual std::string Path() const = 0;

private:
    RefBase m_Handle;
};

/// A weak handle, cheap to copy and false once its target is destroyed. Following an empty one throws.
/// T may be incomplete where the handle is only stored or copied.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target ? target->Handle() : RefBase()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    /// Null when empty. The pointer must not outlive the call it was got in.
    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        Entity* target = Target();
        if (!target) [[unlikely]]
            ThrowEmpty(typeid(T));
        return static_cast<T*>(target);
    }
    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Entity* other) const { return Target() == other; }
};
