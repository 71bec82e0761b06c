/*
 * Describes one kind of land mine as an asset: how far it reaches, how often it acts, how long it
 * lasts, its prefab and the effects it holds. An effect is a separate asset that receives a
 * position and a radius.
 */
#pragma once

#include "engine/engine.h"

class KM_SO_LandMineEffect : public Asset {
public:
    virtual void InvokeEffect(const Vec3& minePos, float radius) = 0;
};

/// An area left on the ground that acts on the units in it at every tick.
class KM_SO_LandMineData final : public Asset {
public:
    void Describe(Fields& fields) override;
    void ExecuteEffects(const Vec3& landMinePos) const;
    float EffectRadius() const { return m_EffectRadius; }
    void SetEffectRadius(float value) { m_EffectRadius = value; }
    float UpdateTick() const { return m_UpdateTick; }
    float LifeTime() const { return m_LifeTime; }
    Ref<SceneObject> Prefab() const { return m_Prefab; }
    void SetPrefab(Ref<SceneObject> value) { m_Prefab = value; }

private:
    std::string m_DataID;
    std::string m_DataName;
    // KM_LandMineManager also spaces a field by this value, with its candidate points two radii
    // apart.
    float m_EffectRadius = 0;
    float m_UpdateTick = 0;
    float m_LifeTime = 0;
    std::vector<KM_SO_LandMineEffect*> m_LandMineEffects;
    Ref<SceneObject> m_Prefab;
};
