#pragma once

#include "core/framework/singleton.h"

class UiRect;

/// Opens the title on its first frame.
class KM_UiManager final : public MyTools_GenericSingleton<KM_UiManager> {
public:
    void OnFirstFrame() override;
    void ClearCanvas();

    /// Stretches the rectangle over its parent.
    static void SetEdge(Ref<UiRect> rect);
    static void SetEdge(Ref<SceneObject> window);
    /// Shrinks the rectangle to a point at its parent's centre.
    static void SetEdgeCenter(Ref<UiRect> rect);
    static void SetEdgeCenter(Ref<SceneObject> window);
};
