#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an enumeration's values.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    /// `names` is a comma-separated list in step with `values`; casts such as "(Kind)7" are passed over.
    EnumTable(std::string_view names, std::initializer_list<int> values);
    const std::vector<Entry>& Entries() const { return m_Entries; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> m_Entries;
};

namespace detail {
// The compiler spells out the enumerators in the function's name.
template <auto... Values>
EnumTable SpelledEnumTable() {
    const std::string_view spelled = __PRETTY_FUNCTION__;
    const size_t first = spelled.find("= {") + 3;
    return EnumTable(spelled.substr(first, spelled.rfind('}') - first), {static_cast<int>(Values)...});
}
template <class E, int... Indexes>
EnumTable SmallEnumTable(std::integer_sequence<int, Indexes...>) {
    return SpelledEnumTable<static_cast<E>(Indexes - 1)...>();
}
template <class... E>
EnumTable ListedEnumTable(std::string_view names, E... values) {
    return EnumTable(names, {static_cast<int>(values)...});
}
}  // namespace detail

/// Values from -1 to 126 are found unaided.
template <class E>
requires std::is_enum_v<E>
const EnumTable& EnumTableOf(E) {
    static const EnumTable table = detail::SmallEnumTable<E>(std::make_integer_sequence<int, 128>());
    return table;
}

/// Only needed, after the declaration, for an enumeration with values outside that range.
#define DESCRIBE_ENUM(E, ...)                                                                \
    inline const EnumTable& EnumTableOf(E) {                                                 \
        using enum E;                                                                        \
        static const EnumTable table = ::detail::ListedEnumTable(#__VA_ARGS__, __VA_ARGS__); \
        return table;                                                                        \
    }

/// The enumerator's name, or its number if it has none.
template <class E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
