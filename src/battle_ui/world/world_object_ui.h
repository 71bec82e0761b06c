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
    void MoveTo(const Vec3& onScreen);

    Ref<Camera> m_MainCamera;
    /// The parent's inverse world matrix, kept while the parent stays where it is.
    Ref<SceneObject> m_Parent;
    uint32_t m_ParentVersion = 0;
    Mat4 m_FromParent{1};
    Ref<SceneObject> m_MainPanel;
    Vec3 m_MinScale{1};
    Vec3 m_MaxScale{1};
    Vec3 m_Offset{0};
};
