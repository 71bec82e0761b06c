#pragma once

#include "engine/render/camera_view.h"

/// The solid meshes' depth as the sun sees it. Scenery seldom moves, so it is redrawn only when something has.
class ShadowMap {
public:
    /// Brings the map up to date, binds it, and writes how to read it into `frame`. False when nothing casts a shadow.
    bool Prepare(std::span<const Staged> stage, int layerMask, int side, FrameUniforms& frame);
    /// Changes whenever the map is drawn anew.
    uint64_t Revision() const { return m_Revision; }
    /// Lets the map go, to be drawn anew when next prepared.
    void Forget();

private:
    struct Caster {
        uint64_t meshSerial;
        GpuMesh* mesh;
        Mat4 toWorld;
        bool operator==(const Caster&) const = default;
    };

    void Redraw();

    std::unique_ptr<GpuTarget> m_Target;
    std::vector<Caster> m_Casters;
    Mat4 m_ViewProjection{0};
    int m_Side = 0;
    uint64_t m_Revision = 0;
};
