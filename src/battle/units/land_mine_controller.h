#pragma once

#include "engine/engine.h"

class KM_SO_LandMineData;
class KM_SO_LandMineRuntimeSets;

/// A mine on the field. It deactivates itself, back into its pool, when its time is up.
class KM_LandMineController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;

    void Init(KM_SO_LandMineData* landMineData, const Vec3& spawnPosition);

private:
    void FitRadiusMarker();

    KM_SO_LandMineRuntimeSets* m_LandMineRuntimeSets = nullptr;
    Ref<SceneObject> m_RadiusRenderer;

    KM_SO_LandMineData* m_LandMineData = nullptr;
    float m_UpdateTickCounter = 0;
    float m_LifeTimeCounter = 0;
};
