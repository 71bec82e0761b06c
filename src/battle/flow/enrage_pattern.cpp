/*
 * Describes the enrage pattern and supplies an effect that changes how long spawn chunks last
 * while a period runs. The effect writes to a shared stats asset, which the enemies manager reads
 * when it works out a chunk's length.
 */
#include "battle/flow/enrage_pattern.h"

#include "cards/data/global_stats_mod.h"

namespace {

/// Shortens or stretches the enemy's spawn chunks.
class KM_SO_ETE_ChangeEnemySpawnRate final : public KM_SO_EnrageTimerEffect {
public:
    void Describe(Fields& fields) override {
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
        fields.Required("m_GlobalStatsMod", m_GlobalStatsMod);
    }
    void Execute() override { Add(m_Value); }
    // Adds the opposite value instead of restoring an old one, so overlapping effects can end in
    // any order. Each Execute needs exactly one End.
    void End() override { Add(-m_Value); }

private:
    // Both kinds add to a running sum. A MULTIPLY value of 0.5 raises a pace of 1 to 1.5, which
    // shortens chunks, while a positive INCREASE lengthens them.
    void Add(float value) const {
        KM_SO_GlobalStatsMod& hub = *m_GlobalStatsMod;
        if (m_CalculationType == KM_StatsModifierCalculationType::INCREASE)
            hub.SetIncreaseChunkTimeMod(hub.IncreaseChunkTimeMod() + value);
        else if (m_CalculationType == KM_StatsModifierCalculationType::MULTIPLY)
            hub.SetMultiplyChunkTimeMod(hub.MultiplyChunkTimeMod() + value);
    }

    // With NONE the effect changes nothing.
    KM_StatsModifierCalculationType m_CalculationType = KM_StatsModifierCalculationType::NONE;
    float m_Value = 0;
    KM_SO_GlobalStatsMod* m_GlobalStatsMod = nullptr;
};

}  // namespace

REGISTER_TYPE(KM_SO_ETE_ChangeEnemySpawnRate);
REGISTER_TYPE(KM_SO_EnragePattern);

void KM_SO_EnragePattern::KM_EnrageChunk::Describe(Fields& fields) {
    fields("m_TimeToEnrage", m_TimeToEnrage)("m_EnragingTime", m_EnragingTime)("m_EnrageEffects", m_EnrageEffects);
}

void KM_SO_EnragePattern::Describe(Fields& fields) {
    fields("m_IsLooping", m_IsLooping)("m_LoopStartIndex", m_LoopStartIndex)("m_EnrageChunks", m_EnrageChunks);
}
