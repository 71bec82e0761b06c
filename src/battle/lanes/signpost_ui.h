#pragma once

#include "battle/lanes/signpost_runtime_sets.h"
#include "battle_ui/world/world_object_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"

class Image;
class KM_OverlayImageTimer;

/// The pointer over a signpost, which gives way to a timer while the signpost is locked.
class KM_SignpostUI final : public KM_WorldObjectUI {
public:
    void Describe(Fields& fields) override;

    void Init(float delayTimer, std::function<void()> onTimerComplete);
    void ShowTimer();
    void MouseHoverEvent();
    void MouseUnhoverEvent();
    /// The mark of the signpost that keys or a pad have selected.
    void ToggleControllerIconParent(bool value);
    bool IsSignpostActive() const;

private:
    void ShowLocked(bool locked);
    void TweenPointer(const Color& color, const Vec3& scale);

    Ref<KM_OverlayImageTimer> m_TimerImage;
    Ref<SceneObject> m_PointerImage;
    Ref<SceneObject> m_GreyscaleImage;
    Ref<SceneObject> m_ControllerIconParent;
    Ref<Image> pointerImageComp;
    Color tintColor;
    Color defaultColor;
    Vec3 HOVERED_SCALE{1.2f, 1.2f, 1};
    Vec3 NORMAL_SCALE{1};
};

class KM_SignpostUIManager final : public KM_WorldObjectUIManager<KM_Signpost, KM_SO_SignpostRuntimeSets> {};
