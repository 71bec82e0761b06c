#pragma once

#include "engine/render/texture.h"

/// Looks along its object's forward axis. Screen points are pixels from the bottom left of what it draws into, viewport
/// points are fractions of that; the z of both is the distance ahead of the camera.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height seen, in world units.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// One bit for each layer that it sees.
    int layerMask = ~0;
    /// Screen cameras draw in rising order; only the first paints its background.
    int order = 0;

    Color background{0, 0, 0, 0};
    /// With any alpha, the background fades to this colour towards the top of the picture.
    Color skyColor{0, 0, 0, 0};
    /// Things take on this colour between the two distances, at most by its alpha.
    Color hazeColor{0, 0, 0, 0};
    float hazeStart = 60;
    float hazeEnd = 200;

    /// None means the screen.
    std::shared_ptr<RenderTexture> target;
    /// When set, the camera makes its own `target` of this size as it is created.
    Vec2 targetSize{0};

    /// The enabled screen camera tagged "MainCamera", else the first enabled screen camera.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec2 ScreenToViewportPoint(Vec2 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
};
