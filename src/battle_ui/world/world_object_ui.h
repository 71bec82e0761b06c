#pragma once

#include "engine/engine.h"

class Camera;
enum class KM_UnitSizeGroup;

/// A widget on the screen that follows something on the battlefield. It is free for reuse while it is inactive.
class KM_WorldObjectUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Gives the widget back to its manager.
    virtual void ResetUI();
    virtual void Hide();
    virtual void Show();

    void UpdatePosition(const Vec3& objectPos, float renderScale);
    /// Stands higher over larger units.
    void UpdatePosition(const Vec3& objectPos, float renderScale, KM_UnitSizeGroup unitSizeGroup);
    /// `zoomRatio` runs from 0, closest, to 1.
    void UpdateSize(float zoomRatio);

    Ref<SceneObject> MainPanel() const { return m_MainPanel; }

private:
    Ref<Camera> m_MainCamera;
    Ref<SceneObject> m_MainPanel;
    Vec3 m_MinScale{1};
    Vec3 m_MaxScale{1};
    Vec3 m_Offset{0};
};
