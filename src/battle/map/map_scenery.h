#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class Camera;
class Mesh;
class MeshRenderer;
class Sun;
struct ThemeScenery;

/// Everything about a map that is only there to be looked at: light, haze, tufts, and the water and country around it.
class MapScenery final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Centres itself under the map. The same map always gets the same scenery.
    void Dress(const KM_MapData& map, const ThemeScenery& theme);

private:
    void Light(const ThemeScenery& theme);

    Ref<Camera> m_Camera;
    Ref<Sun> m_Sun;
    Ref<MeshRenderer> m_Land;
    Ref<MeshRenderer> m_Water;
    /// The water's whole square, as the scene gives it.
    Mesh* m_WaterSquare = nullptr;
    Ref<MeshRenderer> m_Wilds;
    Ref<MeshRenderer> m_Clutter;
};
