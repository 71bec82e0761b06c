#pragma once

#include <algorithm>
#include <functional>

#include "engine/engine.h"

/// List work shared by the card and relic databases and the piles. `key` is anything std::invoke accepts.
namespace CardLists {

/// The first entry whose key equals `wanted`, or an empty one.
template <class T, class Key>
T FindBy(const std::vector<T>& list, Key key, const std::string& wanted) {
    const auto found =
        std::ranges::find_if(list, [&](const T& entry) { return entry && std::invoke(key, *entry) == wanted; });
    return found == list.end() ? T{} : *found;
}

template <class T, class Key>
std::vector<std::string> KeysOf(const std::vector<T>& list, Key key) {
    std::vector<std::string> keys;
    for (const T& entry : list) {
        keys.push_back(std::invoke(key, *entry));
    }
    return keys;
}

/// The key of assets and templates that are known by name.
inline constexpr auto NameOf = [](const auto& named) -> std::string { return named.Name(); };

template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> matches;
    std::ranges::copy_if(list, std::back_inserter(matches), predicate);
    return matches;
}

/// The list of a tier, made when missing; tier N is at index N - 1. Null below tier 1.
template <class T>
std::vector<T>* ListOfTier(std::vector<std::vector<T>>& byTier, int tier) {
    if (tier < 1) {
        return nullptr;
    }
    if (std::ssize(byTier) < tier) {
        byTier.resize(tier);
    }
    return &byTier[tier - 1];
}

/// Tier 0 is the whole pool.
template <class T>
std::vector<T> OfTier(const std::vector<T>& all, const std::vector<std::vector<T>>& byTier, int tier) {
    if (tier < 1) {
        return all;
    }
    return tier <= std::ssize(byTier) ? byTier[tier - 1] : std::vector<T>{};
}

/// An empty entry when the list is empty.
template <class T>
T PickOne(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
}

/// Up to `amount` different entries, in the order drawn.
/// Draws one entry and takes it out of the list, which must not be empty.
template <class T>
T TakeOne(std::vector<T>& candidates) {
    const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    T taken = std::move(*pick);
    candidates.erase(pick);
    return taken;
}

template <class T>
std::vector<T> PickSome(std::vector<T> candidates, int amount) {
    std::vector<T> picked;
    while (std::ssize(picked) < amount && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        picked.push_back(*pick);
        candidates.erase(pick);
    }
    return picked;
}

}  // namespace CardLists
