#pragma once

#include "engine/engine.h"

/// A uniform pick that depends on its seed alone. Throws when there is nothing to pick.
template <class List>
auto SeededPick(const List& list, int seed) {
    return list.at(RandomGenerator(seed).Range(0, Count(list)));
}
