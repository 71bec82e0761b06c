#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/world/log.h"
#include "engine/world/ref.h"

/// Whom a listener or a tween belongs to. One owned by a scene object or component ends with it;
/// any other pointer (an asset, a service) only serves to remove it again; null means the application.
class Owner {
public:
    Owner() = default;
    Owner(std::nullptr_t) {}
    Owner(const RefBase& entity) : m_Entity(entity) {}
    template <class T>
    Owner(T* owner) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            if (owner) m_Entity = owner->Handle();
        } else {
            m_Other = owner;
        }
    }

    bool IsGone() const { return m_Entity.WasSet() && !m_Entity; }
    Entity* AsEntity() const { return m_Entity.Target(); }
    bool operator==(const Owner& o) const {
        return m_Other == o.m_Other && AsEntity() == o.AsEntity() && IsGone() == o.IsGone();
    }

private:
    RefBase m_Entity;
    const void* m_Other = nullptr;
};

enum class ListenerId : uint32_t { None };

class EventBase {
public:
    void Remove(ListenerId id);
    void RemoveAll(const Owner& owner);
    void Clear() { m_Listeners.clear(); }
    bool HasListeners() const;

protected:
    struct MethodKey {
        uintptr_t words[2] = {};
        MethodKey() {}
        template <class Method>
        explicit MethodKey(Method method) {
            static_assert(sizeof(Method) <= sizeof(words));
            std::memcpy(words, &method, sizeof(Method));
        }
        bool operator==(const MethodKey&) const = default;
    };
    struct Listener {
        ListenerId id;
        Owner owner;
        MethodKey method;
        std::shared_ptr<void> function;
    };

    ListenerId Append(const Owner& owner, MethodKey method, std::shared_ptr<void> function);
    void RemoveLast(const Owner& owner, MethodKey method);
    void Dispatch(void (*call)(void* function, void* arguments), void* arguments) const;

private:
    std::vector<Listener> m_Listeners;
    uint32_t m_LastId = 0;
};

/// An ordered list of listeners; duplicates are allowed. Invoke calls those that were listed when it began
/// (and whose owner still lives), so the list may change, or be destroyed, meanwhile.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;

    ListenerId Add(const Owner& owner, Function function) {
        if (!function) return ListenerId::None;
        return Append(owner, {}, std::make_shared<Function>(std::move(function)));
    }
    /// The method takes the event's arguments, or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Add(T* owner, Method method) {
        Function function = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        return Append(owner, MethodKey(method), std::make_shared<Function>(std::move(function)));
    }

    using EventBase::Remove;
    /// Removes one occurrence.
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        RemoveLast(owner, MethodKey(method));
    }

    void Invoke(Args... args) const {
        auto call = [&](void* function) { (*static_cast<Function*>(function))(args...); };
        Dispatch([](void* function, void* self) { (*static_cast<decltype(call)*>(self))(function); }, &call);
    }
};

/// An optional callback.
using Action = std::function<void()>;
