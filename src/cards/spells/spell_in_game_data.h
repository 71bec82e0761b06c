#pragma once

class KM_SO_SpellData;

/// A spell and how often it can still be cast.
struct KM_SpellInGameData {
    KM_SO_SpellData* m_SpellData = nullptr;
    int m_CurrentSpellUsageRemaining = 0;
};
