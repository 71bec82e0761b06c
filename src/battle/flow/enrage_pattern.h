#pragma once

#include "engine/engine.h"

/// Something that holds while an enrage period runs.
class KM_SO_EnrageTimerEffect : public Asset {
public:
    virtual void Execute() = 0;
    virtual void End() = 0;
};

/// The calm and enraged periods that make a long battle harder. Holds at least one chunk.
class KM_SO_EnragePattern final : public Asset {
public:
    struct KM_EnrageChunk {
        float m_TimeToEnrage = 300;
        float m_EnragingTime = 5;
        std::vector<KM_SO_EnrageTimerEffect*> m_EnrageEffects;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool IsLooping() const { return m_IsLooping; }
    int LoopStartIndex() const { return m_LoopStartIndex; }
    const std::vector<KM_EnrageChunk>& EnrageChunks() const { return m_EnrageChunks; }

private:
    bool m_IsLooping = false;
    int m_LoopStartIndex = 0;
    std::vector<KM_EnrageChunk> m_EnrageChunks;
};
