#pragma once

#include "engine/engine.h"

class Material;
class ParticleEmitter;
class PostEffects;

/// Deactivates its object once it has been active for a period of game time.
class KM_DisableObjectAfter final : public Component {
public:
    float m_ActivePeriod = 0;

    void Describe(Fields& fields) override;
    void OnCreated() override { m_ActivePeriodCounter = m_ActivePeriod; }
    void OnDisabled() override { m_ActivePeriodCounter = m_ActivePeriod; }
    void OnFrame() override;

private:
    float m_ActivePeriodCounter = 0;
};

class KM_ChildrenMaterialChanger final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Gives the material to every active renderer of this object and its descendants.
    void ChangeChildrenMaterial();

private:
    Material* m_Material = nullptr;
};

class KM_ParticleAdjuster final : public Component {
public:
    void Describe(Fields& fields) override;
    void AdjustSize(float size);

private:
    Ref<ParticleEmitter> m_ParticleParent;
};

class KM_DrawLine final : public Component {
public:
    Ref<SceneObject> linePrefab;
    float lineSize = 10;

    void Describe(Fields& fields) override;
    /// Adds a line that starts at this object and runs as far, and the same way, as origin to destination.
    Ref<SceneObject> DrawLineConnector(const Vec3& origin, const Vec3& destination);
};
