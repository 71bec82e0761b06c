/*
 * Builds the two-way table between enumerator names and numbers from a spelled-out list, and
 * searches it from front to back.
 */
#include "engine/data/enums.h"

#include "engine/data/strings.h"

EnumTable::EnumTable(std::string_view names, std::initializer_list<int> values) {
    const int* value = values.begin();
    for (const std::string& piece : Split(names, ',')) {
        if (value == values.end()) break;
        // Drops the qualifier: "Kind::Red" becomes "Red". Without a colon, npos + 1 is 0 and the
        // whole piece stays.
        const std::string name = Trim(piece.substr(piece.rfind(':') + 1));
        if (!Contains(name, ")")) m_Entries.push_back({name, *value});
        // Moves on for skipped casts too, or later names would get the wrong values.
        ++value;
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(m_Entries, value, &Entry::value);
    return found == m_Entries.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_Entries, name, &Entry::name);
    return found == m_Entries.end() ? std::nullopt : std::optional(found->value);
}
