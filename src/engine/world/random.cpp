/*
 * Draws numbers by adding a constant to a 64-bit state and scrambling the sum. One service holds
 * the shared and cosmetic generators and a third that supplies seeds.
 */
#include "engine/world/random.h"

#include "engine/world/service.h"

namespace {

uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

struct Generators {
    RandomGenerator shared, seeds, cosmetic;
};

}  // namespace

RandomGenerator::RandomGenerator(int seed) : m_State(Scramble(static_cast<uint32_t>(seed) + 0x5eedull)) {}

uint32_t RandomGenerator::Next() {
    m_State += 0x9e3779b97f4a7c15;
    return static_cast<uint32_t>(Scramble(m_State) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    const auto span = static_cast<uint64_t>(std::abs(int64_t{max} - min));
    // Scales the draw to [0, span) without a division: half of the 32-bit range times a span of 10
    // gives 5. With max below min the offset counts down, so Range(5, 2) gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Next() * span >> 32);
    return static_cast<int>(min <= max ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    constexpr float kLargest24Bits = 16777215;
    // A float holds 24 bits exactly, and dividing by the largest such value lets both ends occur.
    const float value = min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest24Bits);
    return Clamp(value, std::min(min, max), std::max(min, max));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        // Points outside the circle are drawn again, so the number of draws varies. The braces fix
        // their order, x before y.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SqrLength(point) <= 1) return point;
    }
}

RandomGenerator& Random::Shared() {
    return Service<Generators>().shared;
}
RandomGenerator& Random::Cosmetic() {
    return Service<Generators>().cosmetic;
}
int Random::FreshSeed() {
    return static_cast<int>(Service<Generators>().seeds.Next() >> 1);
}

void Random::SeedAll(int seed) {
    // The seed source must be reset first, because the other two seeds are drawn from it.
    Service<Generators>().seeds = RandomGenerator(seed);
    Seed(FreshSeed());
    Cosmetic() = RandomGenerator(FreshSeed());
}
