/*
 * Lists an effect's fields by name and, after loading, replaces an empty relicEffectID with the
 * asset's name.
 */
#include "cards/relics/relic_effect.h"

void KM_SO_RelicEffect::Describe(Fields& fields) {
    fields("relicEffectID", relicEffectID)("relicEffectDesc", relicEffectDesc);
    fields("m_ResetEffectOnEnd", m_ResetEffectOnEnd)("isOnScene", isOnScene);
}

void KM_SO_RelicEffect::OnLoaded() {
    if (relicEffectID.empty()) {
        relicEffectID = Name();
    }
}
