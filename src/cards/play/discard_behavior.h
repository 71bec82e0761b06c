#pragma once

#include "engine/engine.h"

class KM_BattleCard;

/// What happens to a played card instead of going to the discard pile.
class KM_SO_DiscardBehavior : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual void Activate(const std::shared_ptr<KM_BattleCard>& card) = 0;

    const std::string& LocalizationID() const { return m_LocalizationID; }
    bool ShowTooltip() const { return showTooltip; }

private:
    std::string m_LocalizationID;  ///< Its name and description among the card effect tooltips.
    bool showTooltip = false;
};
