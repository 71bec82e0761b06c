/*
 * Describes the fields card effects share and puts an effect's number into its text.
 */
#include "cards/effects/card_effect.h"

#include "battle/units/stat.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

void KM_SO_CardEffect::Describe(Fields& fields) {
    fields("cardEffectID", cardEffectID)("cardEffectDesc", cardEffectDesc);
    fields("m_LocalizationID", m_LocalizationID)("showTooltip", showTooltip);
}

std::string KM_SO_CardEffect::FillValue(const std::string& description, float value,
                                        KM_StatsModifierCalculationType calculation) {
    // A multiplier of 0.25 is formatted as 25 and an increase of 2 as 2. No percent sign is added.
    const bool percent = calculation == KM_StatsModifierCalculationType::MULTIPLY;
    return ReplaceAll(description, "[VALUE]", FormatFloat(percent ? value * 100 : value));
}
