#pragma once

class Fields;

/// A range of floats. The ends may be in either order.
struct KM_MinMax {
    float minValue = 0;
    float maxValue = 0;

    KM_MinMax() = default;
    KM_MinMax(float min, float max) : minValue(min), maxValue(max) {}
    void Describe(Fields& fields);
    bool operator==(const KM_MinMax&) const = default;

    /// Both ends can be drawn.
    float GetRandomValue() const;
    float GetRoundedRandomValue() const;
    float GetMidValue() const { return (minValue + maxValue) * 0.5f; }
    /// The upper end is excluded.
    bool CheckIfNumberIsBetweenMinMax(int number) const {
        return minValue <= static_cast<float>(number) && static_cast<float>(number) < maxValue;
    }
    static KM_MinMax Multiply(const KM_MinMax& a, const KM_MinMax& b) {
        return {a.minValue * b.minValue, a.maxValue * b.maxValue};
    }
};

/// One entry of a weighted draw, with the stretch of the running total that it covers.
class KM_WeightRandom {
public:
    KM_WeightRandom() = default;
    KM_WeightRandom(int weight, KM_MinMax weightRange) : m_Weight(weight), m_WeightRange(weightRange) {}
    void Describe(Fields& fields);

    int Weight() const { return m_Weight; }
    const KM_MinMax& WeightRange() const { return m_WeightRange; }
    bool IsValueInRange(int value) const { return m_WeightRange.CheckIfNumberIsBetweenMinMax(value); }

private:
    int m_Weight = 0;
    KM_MinMax m_WeightRange;
};
