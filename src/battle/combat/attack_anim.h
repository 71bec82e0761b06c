#pragma once

#include "engine/tween/tween.h"

class KM_Unit;

/// Shows one hit by moving the parts of a unit's doll.
class KM_SO_AttackAnim : public Asset {
public:
    void Describe(Fields& fields) override;
    /// To be appended to the attack's sequence. Calls `onHitAction` once, at the end of the swing.
    virtual Sequence GetHitSequence(KM_Unit& attacker, std::function<void()> onHitAction) = 0;
    const std::string& AnimName() const { return m_AnimName; }
    const std::string& Description() const { return m_Description; }

private:
    std::string m_AnimName;
    std::string m_Description;
};
