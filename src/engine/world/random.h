#pragma once

#include <cstdint>
#include <utility>

#include "engine/world/maths.h"

/// A small generator that gives the same numbers on every platform. Copy it to save its state.
class RandomGenerator {
public:
    /// Adjacent seeds give unrelated draws.
    explicit RandomGenerator(int seed = 0);

    uint32_t Next();
    /// In [min, max), or min when they are equal. Always takes one draw.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.f, 1.f); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class List>
    void Shuffle(List& list) {
        for (int i = Count(list) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t m_State;
};

/// The game's shared generator.
class Random {
public:
    static RandomGenerator& Shared();
    static void Seed(int seed) { Shared() = RandomGenerator(seed); }
    static RandomGenerator State() { return Shared(); }
    static void SetState(const RandomGenerator& state) { Shared() = state; }

    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    /// Throws when the list is empty.
    template <class List>
    static auto Pick(const List& list) {
        return list.at(Range(0, Count(list)));
    }

    /// A seed that owes nothing to the shared generator, for shuffles and new runs. `--seed` fixes the series.
    static int FreshSeed();
    /// For what is only seen or heard, so that looks never change the course of a game.
    static RandomGenerator& Cosmetic();
    /// Starts all three series anew.
    static void SeedAll(int seed);
};

/// Seeds the shared generator until the end of the scope, then puts its earlier state back.
class ScopedSeed {
public:
    explicit ScopedSeed(int seed) : m_Saved(Random::State()) { Random::Seed(seed); }
    ScopedSeed(const ScopedSeed&) = delete;
    ~ScopedSeed() { Random::SetState(m_Saved); }

private:
    RandomGenerator m_Saved;
};
