#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/singleton.h"
#include "engine/tween/ease.h"

namespace Kesh::Qyv::IsometricCamera {

/// Turns drags and buttons into moves of the camera rig.
class KM_IsometricCameraController final : public MyTools_GenericSingleton<KM_IsometricCameraController> {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The master switch of touch control.
    void SetCameraControl(bool status) { m_IsCameraControlEnabled = status; }
    bool IsCameraCanBeControlled() const { return m_IsCameraControlEnabled; }
    /// Off while a card is dragged.
    void SetMouseControl(bool status) { m_IsMouseControlEnabled = status; }
    bool IsMouseControlEnabled() const;
    void OnTouchStarted(bool isOverUI);
    void OnTouchLongStarted(bool isOverUI);

    /// The camera keeps moving until the matching stop.
    void _MoveCameraUp();
    void _MoveCameraDown();
    void _StopMoveCameraVertical();
    void _MoveCameraRight();
    void _MoveCameraLeft();
    void _StopMoveCameraHorizontal();
    void _ZoomIn();
    void _ZoomOut();
    void _RotateRight();
    void _TiltUp();
    void _TiltDown();
    /// The two on-screen buttons, which the tutorial holds back until it has introduced them.
    void _RotateLeft();
    void onClickZoomCamera();

private:
    void Pan(Vec2 direction, float speed);
    void Zoom(int direction);
    void Rotate(float quarterTurns);
    void Tilt(int direction);
    void ReadKeys();

    Ref<KM_IsometricCamera> m_IsometricCamera;
    bool m_IsControlDisabledOverUI = false;
    bool m_IsCameraControlEnabled = false;
    bool m_InverseMoveControl = false;
    float m_Keyboard_MoveSpeed = 50;
    float m_Cursor_MoveSpeed = 1800;
    bool m_UseAdjustPivotPosYTween = true;
    float m_AdjustPivotPosYTweenDuration = 0.5f;
    Ease m_MovePivotEase = Ease::InOutSine;
    bool m_UseZoomTween = true;
    float m_ZoomTweenDuration = 0.3f;
    Ease m_ZoomCamEase = Ease::InOutCubic;
    bool m_UseRotationTween = true;
    float m_RotationTweenDuration = 0.3f;
    Ease m_RotateCamEase = Ease::InOutExpo;
    bool m_UseTiltTween = true;
    float m_TiltTweenDuration = 0.3f;
    Ease m_TiltCamEase = Ease::InOutExpo;

    bool m_IsMouseControlEnabled = true;
    bool m_TouchBeganOverUI = false;  ///< Such a drag, as of a card that cannot be played, never pans.
    Vec2 m_LastMidCursorPos{0};
    Vec2 m_MoveDirection{0};
};

}  // namespace Kesh::Qyv::IsometricCamera
