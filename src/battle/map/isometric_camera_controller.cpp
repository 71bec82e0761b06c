/*
 * Gathers camera input from two sides and passes it to the rig. OnFrame polls keys, stick and
 * wheel and continues a pan begun by a button, while touch events bring in drags. All of it ends
 * in Pan, Zoom, Rotate or Tilt, which add the configured tween settings. The master switch gates
 * keys and drags, but the button handlers do not check it; two of them ask the tutorial instead.
 */
#include "battle/map/isometric_camera_controller.h"

#include "battle/map/isometric_camera.h"
#include "core/save/stored_values.h"
#include "core/shell/input_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "progression/tutorial/novice_battle_control.h"

namespace Kesh::Qyv::IsometricCamera {
namespace {

/// Empty unless the guided first battle is on.
Ref<NoviceBattleControl> RunningTutorial() {
    return GameData::Lables::IsTutorialRunning() ? NoviceBattleControl::Instance() : nullptr;
}

float AxisOf(Key less, Key more) {
    // Gives -1, 0 or 1; holding both keys cancels out.
    return static_cast<float>(Input::Held(more) - Input::Held(less));
}

}  // namespace

void KM_IsometricCameraController::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_IsometricCamera", m_IsometricCamera);
    fields("m_IsControlDisabledOverUI", m_IsControlDisabledOverUI)("m_IsCameraControlEnabled",
                                                                   m_IsCameraControlEnabled);
    fields("m_InverseMoveControl", m_InverseMoveControl)("m_Keyboard_MoveSpeed", m_Keyboard_MoveSpeed);
    fields("m_Cursor_MoveSpeed", m_Cursor_MoveSpeed)("m_UseAdjustPivotPosYTween", m_UseAdjustPivotPosYTween);
    fields("m_AdjustPivotPosYTweenDuration", m_AdjustPivotPosYTweenDuration)("m_MovePivotEase", m_MovePivotEase);
    fields("m_UseZoomTween", m_UseZoomTween)("m_ZoomTweenDuration", m_ZoomTweenDuration)("m_ZoomCamEase",
                                                                                         m_ZoomCamEase);
    fields("m_UseRotationTween", m_UseRotationTween)("m_RotationTweenDuration", m_RotationTweenDuration);
    fields("m_RotateCamEase", m_RotateCamEase)("m_UseTiltTween", m_UseTiltTween);
    fields("m_TiltTweenDuration", m_TiltTweenDuration)("m_TiltCamEase", m_TiltCamEase);
}

void KM_IsometricCameraController::OnFirstFrame() {
    m_IsMouseControlEnabled = true;
    KM_InputManager::TouchStarted().Add(this, &KM_IsometricCameraController::OnTouchStarted);
    KM_InputManager::TouchLongStarted().Add(this, &KM_IsometricCameraController::OnTouchLongStarted);
}

void KM_IsometricCameraController::OnFrame() {
    // Runs before the checks below, so a pan begun by a button also goes on while keys are
    // ignored.
    if (m_MoveDirection != Vec2(0)) Pan(m_MoveDirection, m_Keyboard_MoveSpeed);
    if (m_IsCameraControlEnabled && !m_IsometricCamera->IsCinematicCameraPlaying() && !Ui::IsTyping()) ReadKeys();
}

void KM_IsometricCameraController::ReadKeys() {
    const Vec2 way(AxisOf(Key::A, Key::D) + Input::Axis(PadAxis::RightX),
                   AxisOf(Key::S, Key::W) + Input::Axis(PadAxis::RightY));
    // Ignores a stick that is barely off centre: (0.1, 0.1) has a length of about 0.14 and does
    // nothing. Beyond that the value is used in full.
    if (glm::length(way) > 0.2f) Pan(way, m_Keyboard_MoveSpeed);
    // Goes through the same method as the on-screen button, so the tutorial holds the key back
    // too.
    if (Input::Pressed(Key::Q)) _RotateLeft();
    if (Input::Pressed(Key::E)) _RotateRight();
    if (Input::Pressed(Key::R)) _TiltUp();
    if (Input::Pressed(Key::F)) _TiltDown();
    // Finding what lies under the pointer walks the whole interface, every bar over every unit: only a turned wheel
    // asks.
    const float turned = Input::Wheel().y;
    const float wheel = turned == 0 || Ui::IsPointerOverInterface() ? 0 : turned;
    // The rig wraps to the first distance when zoomed past the last, so the wheel has to stop at a
    // ratio of 1. Zooming out needs no such check, because the rig clamps at 0.
    if (wheel > 0 && m_IsometricCamera->GetZoomRatio() < 1) _ZoomIn();
    if (wheel < 0) _ZoomOut();
}

bool KM_IsometricCameraController::IsMouseControlEnabled() const {
    // The interface is searched only if the setting asks for it and the switch is on.
    return m_IsMouseControlEnabled && !(m_IsControlDisabledOverUI && Ui::IsPointerOverInterface());
}

void KM_IsometricCameraController::OnTouchStarted(bool isOverUI) {
    // The first drag step is measured from here, not from where the last drag ended.
    m_LastMidCursorPos = Input::PointerPosition();
    m_TouchBeganOverUI = isOverUI;
}

// Takes the old position minus the new one, so with normal controls the camera moves against the
// drag and the field follows the pointer.
void KM_IsometricCameraController::OnTouchLongStarted(bool isOverUI) {
    // The position is kept up even while drags are ignored, or the view would jump when they count again.
    const Vec2 moved = std::exchange(m_LastMidCursorPos, Input::PointerPosition()) - Input::PointerPosition();
    // Nor does a drag that began on the interface, say at a card too dear to lift, pan the field.
    if (!m_IsCameraControlEnabled || isOverUI || m_TouchBeganOverUI || !IsMouseControlEnabled() || moved == Vec2(0))
        return;
    // As a fraction of the screen, a drag counts the same at each resolution. 192 of 1920 pixels
    // make 0.1, which at speed 1800 and a frame of 0.02 seconds moves the camera by 3.6.
    Pan(Camera::Main()->ScreenToViewportPoint(moved), m_Cursor_MoveSpeed);
}

void KM_IsometricCameraController::Pan(Vec2 direction, float speed) {
    // The rig takes the forward axis first, hence y before x.
    m_IsometricCamera->MoveCamera(direction.y, direction.x, m_InverseMoveControl, speed, m_UseAdjustPivotPosYTween,
                                  m_AdjustPivotPosYTweenDuration, m_MovePivotEase);
}

void KM_IsometricCameraController::Zoom(int direction) {
    m_IsometricCamera->ZoomCamera(direction, m_UseZoomTween, m_ZoomTweenDuration, m_ZoomCamEase);
}

void KM_IsometricCameraController::Rotate(float quarterTurns) {
    m_IsometricCamera->RotateCamera(quarterTurns, m_UseRotationTween, m_RotationTweenDuration, m_RotateCamEase);
}

void KM_IsometricCameraController::Tilt(int direction) {
    m_IsometricCamera->TiltCamera(direction, m_UseTiltTween, m_TiltTweenDuration, m_TiltCamEase);
}

void KM_IsometricCameraController::_MoveCameraUp() {
    m_MoveDirection.y = 1;
}

void KM_IsometricCameraController::_MoveCameraDown() {
    m_MoveDirection.y = -1;
}

void KM_IsometricCameraController::_StopMoveCameraVertical() {
    // Clears one axis only, so a sideways pan held at the same time goes on.
    m_MoveDirection.y = 0;
}

void KM_IsometricCameraController::_MoveCameraRight() {
    m_MoveDirection.x = 1;
}

void KM_IsometricCameraController::_MoveCameraLeft() {
    m_MoveDirection.x = -1;
}

void KM_IsometricCameraController::_StopMoveCameraHorizontal() {
    m_MoveDirection.x = 0;
}

void KM_IsometricCameraController::_ZoomIn() {
    // Has no check for the last distance, so a direct call there starts over at the first.
    Zoom(1);
}

void KM_IsometricCameraController::_ZoomOut() {
    Zoom(-1);
}

void KM_IsometricCameraController::_RotateRight() {
    Rotate(-1);
}

void KM_IsometricCameraController::_TiltUp() {
    Tilt(1);
}

void KM_IsometricCameraController::_TiltDown() {
    Tilt(-1);
}

void KM_IsometricCameraController::_RotateLeft() {
    if (const Ref<NoviceBattleControl> tutorial = RunningTutorial()) {
        // Before its step the turn is refused; at the step it is reported to the tutorial and
        // carried out; afterwards it is only carried out.
        if (tutorial->nowStep < NoviceBattleControl::ROTATE_STEP) return;
        if (tutorial->nowStep == NoviceBattleControl::ROTATE_STEP) tutorial->onSwipeCammer();
    }
    Rotate(1);
}

void KM_IsometricCameraController::onClickZoomCamera() {
    const Ref<NoviceBattleControl> tutorial = RunningTutorial();
    // With only one direction, the button steps through all distances and relies on the wrap to
    // come back to the first.
    if (!tutorial || tutorial->nowStep > NoviceBattleControl::ZOOM_STEP) {
        // During its own step the button works only until the countdown starts, and before that
        // step a press is ignored.
        Zoom(1);
    } else if (tutorial->nowStep == NoviceBattleControl::ZOOM_STEP && !tutorial->startNoviceCountdown) {
        Zoom(1);
        tutorial->onClickZoomCammer();
    }
}

REGISTER_TYPE(KM_IsometricCameraController);

}  // namespace Kesh::Qyv::IsometricCamera
