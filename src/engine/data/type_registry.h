#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Component;
class Described;
class Fields;

enum class Hook : uint8_t { PhysicsStep, Frame, LateFrame };
constexpr int kHookCount = 3;

struct TypeInfo {
    const std::type_info& id;
    Described* (*create)();
    uint8_t hooks;  ///< Bit (1 << Hook) for each frame hook that the class overrides.

    /// The class name without its namespace, as data files write it.
    std::string Name() const;
};

/// The base of components and assets: things that data files can make by class name.
class Described {
public:
    virtual ~Described() = default;
    /// Lists the data fields, base class first. The list loads, copies and checks the object.
    virtual void Describe(Fields&) {}
    const TypeInfo& Type() const { return *m_Type; }

private:
    template <class T>
    friend const TypeInfo& TypeOf();
    const TypeInfo* m_Type = nullptr;
};

namespace detail {
// An override has another class in its type, or is not accessible from here.
template <class T>
constexpr uint8_t HooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool physics = requires {
        requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>;
    };
    constexpr bool frame = requires {
        requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
    };
    constexpr bool late = requires {
        requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
    };
    return (physics ? 0 : 1) | (frame ? 0 : 2) | (late ? 0 : 4);
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type{typeid(T),
                               []() -> Described* {
                                   Described* made = new T();
                                   made->m_Type = &TypeOf<T>();
                                   return made;
                               },
                               detail::HooksOf<T>()};
    return type;
}

class TypeRegistry {
public:
    static bool Add(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    /// Sorted by name.
    static std::vector<const TypeInfo*> All();
};

std::string ClassName(const std::type_info& type);

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

/// Lets data files name a component or asset class. Goes in the class's .cpp file.
#define REGISTER_TYPE(Class) \
    static const bool ENGINE_JOIN(kRegistered, __COUNTER__) = TypeRegistry::Add(TypeOf<Class>())
