/*
 * Describes data members in a form that code can use without knowing their C++ types: an address
 * paired with a FieldType, which is a table of functions on void pointers. A class's Describe
 * calls a Fields object for its members; the call deduces the member's type, and FieldTypeOf
 * supplies the one table for it, made by MakeFieldType. A user of the list goes by `kind` to know
 * which functions are set, and follows `element` into containers and `describe` into records. The
 * addresses point into the described object, so a list must not outlive it.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/enums.h"
#include "engine/world/maths.h"
#include "engine/world/ref.h"

class Fields;
// A declaration is enough to compare a type with Json here; code that lists a Json field needs the
// full class, because `assign` copies it.
class Json;

/// What the loader, the writer and the copier need to know of a field's C++ type.
struct FieldType {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        Text,
        Floats,
        IntPair,
        Rotation,
        Colour,
        Enum,
        Tree,
        // Apart from List because a vector<bool> packs its bits, so `at` could not return an
        // element's address.
        BoolList,
        List,
        Array,
        Optional,
        Shared,
        Map,
        Record,
        AssetPointer,
        Reference,
    };

    Kind kind = Kind::Bool;
    // Set for every kind. On a Shared field it copies the pointer, so both sides hold the same
    // record until `unshare` is called.
    void (*assign)(void* to, const void* from) = nullptr;
    /// Integer, Enum
    int64_t (*getNumber)(const void*) = nullptr;
    void (*setNumber)(void*, int64_t) = nullptr;
    const EnumTable& (*names)() = nullptr;
    /// Floats: the members' names in order, such as "x y z".
    const char* members = nullptr;
    /// Containers. Optional and Shared hold 0 or 1 elements; `reset` leaves that many fresh ones.
    const FieldType& (*element)() = nullptr;
    size_t (*size)(const void*) = nullptr;
    // Null for an Array, whose length is part of its type. A Map is emptied whatever the count,
    // and filled again through `insert`.
    void (*reset)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    const std::string& (*keyAt)(const void*, size_t) = nullptr;
    void* (*insert)(void*, const std::string&) = nullptr;
    /// Shared: points it at a copy of its record.
    void (*unshare)(void*) = nullptr;
    /// Record
    void (*describe)(void*, Fields&) = nullptr;
    /// AssetPointer, Reference
    const std::type_info* target = nullptr;
    // To be asked before `setAsset`, which casts without a check. It refuses null.
    Assets::Test acceptsAsset = nullptr;
    Asset* (*getAsset)(const void*) = nullptr;
    void (*setAsset)(void*, Asset*) = nullptr;
    bool (*acceptsEntity)(const Entity*) = nullptr;
};

template <class T>
const FieldType& FieldTypeOf();

/// A class's list of data fields: `fields("m_Damage", m_Damage)("m_Radius", m_Radius);`
///
/// A field is a bool, number, string, enumeration, vector, Quat, Color, Rect, Bounds or Json; a pointer to an asset;
/// a Ref; a record (any struct with its own Describe); or a vector, array, optional, shared_ptr or
/// map<string, ...> of those. Assets and Ref targets must be complete types where the list is written.
class Fields {
public:
    struct Field {
        // Only the pointer is kept, so the name should be a string literal or live as long as the
        // list.
        const char* name;
        void* value;
        const FieldType* type;
        bool required;
    };

    template <class T>
    Fields& operator()(const char* name, T& value) {
        return Append({name, &value, &FieldTypeOf<T>(), false});
    }
    /// A reference or asset that a template or data file must set.
    template <class T>
    Fields& Required(const char* name, T& value) {
        return Append({name, &value, &FieldTypeOf<T>(), true});
    }

    const std::vector<Field>& List() const { return m_List; }

private:
    Fields& Append(const Field& field);
    std::vector<Field> m_List;
};

namespace detail {
template <class T, template <class...> class Family>
constexpr bool kIsKindOf = false;
// Matches templates whose parameters are all types: kIsKindOf<std::vector<int>, std::vector> is
// true. A std::array has a number among its parameters and never matches, so it ends in the last
// branch of MakeFieldType.
template <template <class...> class Family, class... Args>
constexpr bool kIsKindOf<Family<Args...>, Family> = true;

// The cast is unchecked: the address must be that of a T, which holds when a field's value and
// type come from the same Fields call.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// Picks the first branch that fits, so the order counts: bool comes before the integers and
// vector<bool> before the other vectors. A type that no branch claims reaches the last one, and
// fails to compile there if it lacks value_type.
template <class T>
constexpr FieldType MakeFieldType() {
    using Kind = FieldType::Kind;
    FieldType type;
    type.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        type.kind = std::is_enum_v<T> ? Kind::Enum : Kind::Integer;
        type.getNumber = [](const void* v) { return static_cast<int64_t>(As<T>(v)); };
        // Narrows without a range check: 300 put into a uint8_t becomes 44. The caller has to
        // check the range beforehand.
        type.setNumber = [](void* v, int64_t number) { As<T>(v) = static_cast<T>(number); };
        // The T{} only selects the overload: a function made by DESCRIBE_ENUM is preferred to the
        // general template.
        if constexpr (std::is_enum_v<T>) type.names = []() -> const EnumTable& { return EnumTableOf(T{}); };
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::Text;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        type.kind = Kind::Floats;
        type.members = std::is_same_v<T, Vec2> ? "x y" : std::is_same_v<T, Vec3> ? "x y z" : "x y z w";
    } else if constexpr (std::is_same_v<T, Rect> || std::is_same_v<T, Bounds>) {
        type.kind = Kind::Floats;
        type.members = std::is_same_v<T, Rect> ? "x y width height" : "x y z width height depth";
    } else if constexpr (std::is_same_v<T, IVec2>) {
        type.kind = Kind::IntPair;
    } else if constexpr (std::is_same_v<T, Quat>) {
        type.kind = Kind::Rotation;
    } else if constexpr (std::is_same_v<T, Color>) {
        type.kind = Kind::Colour;
    } else if constexpr (std::is_same_v<T, Json>) {
        type.kind = Kind::Tree;
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        type.kind = Kind::BoolList;
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        type.kind = Kind::AssetPointer;
        type.target = &typeid(Target);
        type.acceptsAsset = &Assets::IsA<Target>;
        // The field may be a pointer to const, hence the const_cast. The conversion to Asset* may
        // shift the address, so the stored pointer must not be read as an Asset* directly.
        type.getAsset = [](const void* v) -> Asset* { return const_cast<Target*>(As<T>(v)); };
        type.setAsset = [](void* v, Asset* asset) { As<T>(v) = static_cast<Target*>(asset); };
    } else if constexpr (kIsKindOf<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        type.kind = Kind::Reference;
        type.target = &typeid(Target);
        type.acceptsEntity = [](const Entity* entity) { return dynamic_cast<const Target*>(entity) != nullptr; };
    } else if constexpr (requires(T record, Fields fields) { record.Describe(fields); }) {
        type.kind = Kind::Record;
        // The fields added point into this one record, so each element of a list of records needs
        // a Fields of its own.
        type.describe = [](void* v, Fields& fields) { As<T>(v).Describe(fields); };
    } else if constexpr (kIsKindOf<T, std::optional> || kIsKindOf<T, std::shared_ptr>) {
        using Element = std::remove_reference_t<decltype(*T())>;
        type.kind = kIsKindOf<T, std::optional> ? Kind::Optional : Kind::Shared;
        type.element = &FieldTypeOf<Element>;
        type.size = [](const void* v) -> size_t { return As<T>(v) ? 1 : 0; };
        // Ignores the index and dereferences, so it may be called only when `size` gives 1.
        type.at = [](void* v, size_t) -> void* { return &*As<T>(v); };
        type.reset = [](void* v, size_t count) {
            if constexpr (kIsKindOf<T, std::optional>) {
                As<T>(v) = count ? T(Element()) : T();
            } else {
                // Makes a new record instead of clearing the old one, which others may still hold.
                As<T>(v) = count ? std::make_shared<Element>() : T();
            }
        };
        if constexpr (kIsKindOf<T, std::shared_ptr>) {
            // An empty pointer stays empty. Only this level is copied: a shared_ptr inside the
            // record still points where it did.
            type.unshare = [](void* v) { As<T>(v) = As<T>(v) ? std::make_shared<Element>(*As<T>(v)) : T(); };
        }
    } else if constexpr (kIsKindOf<T, std::map>) {
        type.kind = Kind::Map;
        type.element = &FieldTypeOf<typename T::mapped_type>;
        type.size = [](const void* v) { return As<T>(v).size(); };
        type.reset = [](void* v, size_t) { As<T>(v).clear(); };
        // Elements are numbered in key order, and each call walks from the beginning to reach
        // number i.
        type.at = [](void* v, size_t i) -> void* { return &std::next(As<T>(v).begin(), i)->second; };
        type.keyAt = [](const void* v, size_t i) -> const std::string& {
            return std::next(As<T>(v).begin(), i)->first;
        };
        // Returns the existing value if the key is there, otherwise a fresh one.
        type.insert = [](void* v, const std::string& key) -> void* { return &As<T>(v)[key]; };
    } else {
        type.kind = kIsKindOf<T, std::vector> ? Kind::List : Kind::Array;
        type.element = &FieldTypeOf<typename T::value_type>;
        type.size = [](const void* v) { return As<T>(v).size(); };
        type.at = [](void* v, size_t i) -> void* { return &As<T>(v)[i]; };
        // Round brackets matter: for a vector<int>, T(3) is three zeros, while T{3} would be a
        // single 3.
        if constexpr (kIsKindOf<T, std::vector>) type.reset = [](void* v, size_t count) { As<T>(v) = T(count); };
    }
    return type;
}
}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    // One table for each type, fixed at compile time, so a Field can keep its address for the
    // whole run.
    static constexpr FieldType type = detail::MakeFieldType<T>();
    return type;
}
