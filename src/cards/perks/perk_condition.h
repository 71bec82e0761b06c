#pragma once

#include "engine/engine.h"

class KM_PerkController;

/// One of the things that must hold for a perk to act.
class KM_SO_PerkCondition : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual bool IsConditionMeet(const KM_PerkController& perkController) const = 0;

    const std::string& LocalizationID() const { return m_LocalizationID; }
    bool ShowTooltip() const { return showTooltip; }

private:
    std::string m_LocalizationID;  ///< When set, the card's tooltip explains the condition.
    bool showTooltip = false;
};
