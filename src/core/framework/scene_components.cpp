#include "core/framework/scene_components.h"

#include "core/framework/singleton.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(KM_DisableObjectAfter);

void KM_DisableObjectAfter::Describe(Fields& fields) {
    fields("m_ActivePeriod", m_ActivePeriod);
}

void KM_DisableObjectAfter::OnFrame() {
    m_ActivePeriodCounter -= Time::Delta();
    if (m_ActivePeriodCounter < 0) SetActive(false);
}

REGISTER_TYPE(KM_ChildrenMaterialChanger);

void KM_ChildrenMaterialChanger::Describe(Fields& fields) {
    fields("m_Material", m_Material);
}

void KM_ChildrenMaterialChanger::ChangeChildrenMaterial() {
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) renderer->material = m_Material;
}

REGISTER_TYPE(KM_ParticleAdjuster);

void KM_ParticleAdjuster::Describe(Fields& fields) {
    fields("m_ParticleParent", m_ParticleParent);
}

void KM_ParticleAdjuster::AdjustSize(float size) {
    (m_ParticleParent ? m_ParticleParent->Object() : Object())->SetLocalScale(Vec3(size));
}

REGISTER_TYPE(KM_DrawLine);

void KM_DrawLine::Describe(Fields& fields) {
    fields.Required("linePrefab", linePrefab);
    fields("lineSize", lineSize);
}

Ref<SceneObject> KM_DrawLine::DrawLineConnector(const Vec3& origin, const Vec3& destination) {
    const Ref<SceneObject> line = Instantiate(linePrefab, Object());
    UiRect::Of(*line).SetSizeDelta({Distance(origin, destination), lineSize});
    line->SetLocalPosition(Vec3(0));
    // The unsigned angle from the x axis, turned below it when the destination lies lower.
    const Vec2 way(destination.x - origin.x, destination.y - origin.y);
    const float lengths = std::sqrt(glm::dot(way, way));
    const float angle = lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(way.x / lengths, -1.f, 1.f)));
    Vec3 angles = line->LocalEuler();
    angles.z = destination.y < origin.y ? -angle : angle;
    line->SetLocalEuler(angles);
    line->SetActive(true);
    return line;
}

/// Turns its object's back to the main camera's position, which shows a flat picture the right way round.
class KM_FaceCamera final : public Component {
public:
    void OnFrame() override {
        if (!m_MainCamera) m_MainCamera = Camera::Main();
        if (!m_MainCamera) return;
        SceneObject& self = *Object();
        const Vec3 eye = m_MainCamera->Position(), here = self.Position();
        // Most of a crowd stands still under a still camera, and would be turned the way it faces already.
        const uint32_t parentVersion = self.Parent() ? self.Parent()->TransformVersion() : 0;
        const Seen seen{eye, here, self.Parent(), parentVersion, self.LocalRotation()};
        if (seen == m_Seen) return;
        const Quat facing = eye != here ? LookRotation(eye - here) : self.Rotation();
        self.SetRotation(facing * kHalfTurn);
        m_Seen = seen;
        m_Seen->turn = self.LocalRotation();
    }

private:
    /// What the turn depends on, and the turn it gave.
    struct Seen {
        Vec3 eye{0};
        Vec3 here{0};
        Ref<SceneObject> parent;
        uint32_t parentVersion = 0;
        Quat turn = kNoRotation;

        bool operator==(const Seen&) const = default;
    };

    /// Half a turn about the up axis, written out.
    static constexpr Quat kHalfTurn{0, 0, 1, 0};

    Ref<Camera> m_MainCamera;
    std::optional<Seen> m_Seen;
};
REGISTER_TYPE(KM_FaceCamera);

/// Sizes the main camera so that a world unit covers a whole number of pixels.
class KM_CameraAdjuster final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_PPUScale", m_PPUScale);
        fields("m_PPU", m_PPU);
    }
    void OnCreated() override { Adjust(); }
    void OnFrame() override { Adjust(); }

private:
    void Adjust() {
        if (Screen::Height() == m_LastVerticalResolution) return;
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        m_LastVerticalResolution = Screen::Height();
        camera->orthographicSize = static_cast<float>(m_LastVerticalResolution) / (m_PPU * m_PPUScale) * 0.5f;
    }

    float m_PPUScale = 1;
    float m_PPU = 32;
    int m_LastVerticalResolution = 0;
};
REGISTER_TYPE(KM_CameraAdjuster);

/// Keeps its object across scenes, and only one such object.
class KM_Instance final : public MyTools_GenericSingleton<KM_Instance> {};
REGISTER_TYPE(KM_Instance);
