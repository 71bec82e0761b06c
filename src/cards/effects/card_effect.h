#pragma once

#include "engine/engine.h"

enum class KM_StatsModifierCalculationType;

/// One step of what a played card does. It keeps no state, because one asset may be running several times at once.
class KM_SO_CardEffect : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Acts on the battle's cards manager and ends when the effect is done.
    virtual Routine DoActivate() = 0;
    /// Fills the effect's placeholders, such as "[VALUE]", into a description.
    virtual std::string ProcessDescription(const std::string& description) const { return description; }

    const std::string& LocalizationID() const { return m_LocalizationID; }
    bool ShowTooltip() const { return showTooltip; }

    std::string cardEffectID;
    std::string cardEffectDesc;  ///< The card editor's label.

protected:
    /// Fills in "[VALUE]"; a multiplier reads as a percentage.
    static std::string FillValue(const std::string& description, float value,
                                 KM_StatsModifierCalculationType calculation);

private:
    std::string m_LocalizationID;  ///< Its name and description among the card effect tooltips.
    bool showTooltip = false;
};
