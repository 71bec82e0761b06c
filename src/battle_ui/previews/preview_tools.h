#pragma once

#include "engine/render/camera.h"

/// What the unit, squad and portrait previews share.
namespace Previews {

/// Centres an orthographic camera on a box and widens its view until the box fits a picture of that aspect.
inline void Frame(Camera& camera, const Bounds& box, float aspect, float leastHalfHeight) {
    constexpr float kMargin = 1.2f;
    const Vec3 half = box.size * 0.5f * kMargin;
    camera.orthographicSize = std::max({leastHalfHeight, half.y, half.x / aspect});
    camera.SetPosition({box.center.x, box.center.y, camera.Position().z});
}

/// Activates the first free viewer. Empty when all are lent out.
template <class Viewer>
Ref<Viewer> TakeFree(const std::vector<Ref<Viewer>>& viewers) {
    for (const Ref<Viewer>& viewer : viewers) {
        if (viewer->IsActiveSelf()) continue;
        viewer->SetActive(true);
        return viewer;
    }
    return {};
}

/// Adds a viewer at the end of a row, where no other's camera sees it.
template <class Viewer>
Ref<Viewer> AddToRow(std::vector<Ref<Viewer>>& row, Ref<Viewer> prefab, Ref<SceneObject> parent, float spacing,
                     float y) {
    const Ref<Viewer> viewer = Instantiate(prefab, parent);
    viewer->SetPosition({spacing * static_cast<float>(row.size()), y, 0});
    return row.emplace_back(viewer);
}

}  // namespace Previews
