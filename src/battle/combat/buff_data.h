/*
 * Defines buffs as data: KM_SO_BuffData holds the timing and a list of effects, and an effect acts
 * on a unit through start, update and end steps that do nothing unless overridden. The running
 * counters live in KM_BuffController, so one asset can serve several units at once.
 */
#pragma once

#include "engine/engine.h"

class KM_Unit;
class Sprite;

class KM_SO_BuffEffect : public Asset {
public:
    // A subclass that overrides this has to call it too, or its update tick is left out.
    void Describe(Fields& fields) override;
    virtual void StartEffect(KM_Unit&) {}
    /// Once every update tick.
    virtual void UpdateEffect(KM_Unit&) {}
    // Skipped when the unit is dead by then, so nothing that outlives the unit may depend on it.
    virtual void EndEffect(KM_Unit&) {}
    float UpdateTick() const { return m_UpdateTick; }
    const std::string& NewAssetName() const { return newAssetName; }
    void SetNewAssetName(std::string value) { newAssetName = std::move(value); }

private:
    // Time between two updates; 0 means one at every UpdateBuff call.
    float m_UpdateTick = 0;
    std::string newAssetName;
};

/// Effects that a unit carries for a while, or for good.
class KM_SO_BuffData final : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& BuffID() const { return m_BuffID; }
    void SetBuffID(std::string value) { m_BuffID = std::move(value); }
    const std::string& BuffLocalizationID() const { return m_BuffLocalizationID; }
    void SetBuffLocalizationID(std::string value) { m_BuffLocalizationID = std::move(value); }
    const std::string& BuffName() const { return m_BuffName; }
    void SetBuffName(std::string value) { m_BuffName = std::move(value); }
    Sprite* BuffIcon() const { return m_BuffIcon; }
    void SetBuffIcon(Sprite* value) { m_BuffIcon = value; }
    const std::string& BuffDesc() const { return m_BuffDesc; }
    void SetBuffDesc(std::string value) { m_BuffDesc = std::move(value); }
    bool IsInfinteDurationBuff() const { return m_IsInfinteDurationBuff; }
    void SetIsInfinteDurationBuff(bool value) { m_IsInfinteDurationBuff = value; }
    float BuffDuration() const { return m_BuffDuration; }
    bool IsStackable() const { return m_IsStackable; }
    const std::vector<KM_SO_BuffEffect*>& BuffEffects() const { return m_BuffEffects; }

private:
    std::string m_BuffID;
    std::string m_BuffLocalizationID;
    std::string m_BuffName;
    Sprite* m_BuffIcon = nullptr;
    std::string m_BuffDesc;
    bool m_IsInfinteDurationBuff = false;
    /// Must be above 0 even for an infinite buff.
    float m_BuffDuration = 0;
    bool m_IsStackable = true;
    // The controller pairs its tick counters with this list by index, so the list must not change
    // while a buff runs.
    std::vector<KM_SO_BuffEffect*> m_BuffEffects;
};
