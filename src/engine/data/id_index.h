#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

/// Finds the first entry of a list with an id in constant time, for lists of thousands that are looked up as they
/// grow. The list stays its owner's. The index follows entries added at the end and entries replaced by one of the
/// same id; after any other change (a removal, an id changed in place) the owner calls Forget.
template <class Entry, auto IdOf>
class IdIndex {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    /// The place of the first entry with that id, or kNone.
    size_t Find(const std::vector<Entry>& list, const std::string& id) const {
        Follow(list);
        const auto found = m_Places.find(id);
        if (found == m_Places.end()) return kNone;
        if (found->second < list.size() && list[found->second] && std::invoke(IdOf, *list[found->second]) == id)
            return found->second;
        // The list changed in a way the index was not told of: looked at afresh.
        Forget();
        Follow(list);
        const auto again = m_Places.find(id);
        return again == m_Places.end() ? kNone : again->second;
    }

    void Forget() const {
        m_Places.clear();
        m_Count = 0;
    }

private:
    void Follow(const std::vector<Entry>& list) const {
        if (list.size() < m_Count) Forget();
        for (; m_Count < list.size(); ++m_Count) {
            if (list[m_Count]) m_Places.try_emplace(std::invoke(IdOf, *list[m_Count]), m_Count);
        }
    }

    mutable std::unordered_map<std::string, size_t> m_Places;
    mutable size_t m_Count = 0;
};
