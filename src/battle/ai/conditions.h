#pragma once

#include "battle/flow/state.h"
#include "battle/units/unit.h"

/// Holds when a fact equals `m_Value`, so that one class serves for a test and for its negation.
class FactCondition : public KM_SO_Condition {
public:
    explicit FactCondition(bool expected = false) : m_Value(expected) {}

    void Describe(Fields& fields) override { fields("m_Value", m_Value); }

protected:
    bool m_Value;
};

/// The same for a fact about a unit. It holds for nothing else.
class UnitFactCondition : public FactCondition {
public:
    using FactCondition::FactCondition;

    bool IsConditionMeet(KM_StateController& controller) final {
        const KM_Unit* unit = controller.AsUnit();
        return unit && IsTrueOf(*unit) == m_Value;
    }

private:
    virtual bool IsTrueOf(const KM_Unit& unit) const = 0;
};

/// A test of a unit without a negation. It holds for nothing else.
class UnitCondition : public KM_SO_Condition {
public:
    bool IsConditionMeet(KM_StateController& controller) final {
        KM_Unit* unit = controller.AsUnit();
        return unit && HoldsFor(*unit);
    }

private:
    virtual bool HoldsFor(KM_Unit& unit) const = 0;
};
