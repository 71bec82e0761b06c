#pragma once

#include "engine/engine.h"

class KM_PerkController;

/// One of the things that an active perk does. It gets one OnEnd for its start and one for each update.
class KM_SO_PerkEffect : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual void OnStart(KM_PerkController& perkController) = 0;
    virtual void OnUpdate(KM_PerkController& perkController) = 0;
    virtual void OnEnd(KM_PerkController& perkController) = 0;

    bool ResetEffectOnEnd() const { return m_ResetEffectOnEnd; }
    const std::string& LocalizationID() const { return m_LocalizationID; }
    bool ShowTooltip() const { return showTooltip; }

private:
    bool m_ResetEffectOnEnd = true;
    std::string m_LocalizationID;  ///< When set, the card's tooltip explains the effect.
    bool showTooltip = false;
};
