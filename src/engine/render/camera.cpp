/*
 * Enabling a camera adds it to the stage's list and disabling takes it out; `Main` searches that
 * list. The conversions between world and viewport points rest on `HalfView`, the half extent of
 * the view at a given distance, and the screen versions only scale by `PixelSize`. Matrices are
 * worked out anew on each call, so a changed field, target or object pose counts at once.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/stage.h"

#include <glm/gtc/matrix_transform.hpp>

REGISTER_TYPE(Camera);

namespace {

/// Half of what the camera sees across and upwards, this far ahead of it.
Vec2 HalfView(const Camera& camera, float distance) {
    // An orthographic view is equally large at any distance, while a perspective one grows with
    // it: 60 degrees at distance 10 gives 10 * tan(30 degrees), about 5.77. Behind a perspective
    // camera the result is negative.
    const float half =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {half * camera.Aspect(), half};
}

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : Service<Stage>().cameras) {
        if (camera->target) {
            continue;
        }
        if (camera->Object()->Tag() == "MainCamera") {
            return camera;
        }
        first = first ? first : camera;
    }
    return first;
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic)("fieldOfView", fieldOfView)("orthographicSize", orthographicSize);
    fields("nearClip", nearClip)("farClip", farClip)("layerMask", layerMask)("order", order)("targetSize", targetSize);
    fields("background", background)("skyColor", skyColor);
    fields("hazeColor", hazeColor)("hazeStart", hazeStart)("hazeEnd", hazeEnd);
}

void Camera::OnCreated() {
    // A target set beforehand is kept. Only the width decides, and fractions of a pixel are
    // dropped.
    if (!target && targetSize.x > 0) {
        target = std::make_shared<RenderTexture>(static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
    }
}

void Camera::OnEnabled() {
    Service<Stage>().cameras.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(Service<Stage>().cameras, Ref<Camera>(this));
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Mat4 Camera::ViewMatrix() const {
    // `glm::translate` multiplies from the right, so points are moved first and turned after. The
    // object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object()->Rotation())), -Object()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = glm::conjugate(Object()->Rotation()) * (point - Object()->Position());
    const Vec2 half = HalfView(*this, local.z);
    // The half height is zero for a point level with a perspective camera, where the division has
    // no answer. With an orthographic size of 5, a point 2.5 up gives 2.5 / 5 * 0.5 + 0.5 = 0.75.
    // Behind a perspective camera x and y come out mirrored, so look at the sign of z first.
    return half.y == 0 ? Vec3(0) : Vec3(Vec2(local) / half * 0.5f + 0.5f, local.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfView(*this, point.z), point.z);
    return Object()->Position() + Object()->Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const {
    return point / PixelSize();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Orthographic rays all run parallel to forward; perspective ones fan out through the point's
    // place at distance 1.
    const Vec2 sideways = orthographic ? Vec2(0) : (ScreenToViewportPoint(point) * 2.0f - 1.0f) * HalfView(*this, 1);
    return {ScreenToWorldPoint(Vec3(point, nearClip)), Object()->Rotation() * glm::normalize(Vec3(sideways, 1))};
}
