#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/singleton.h"
#include "engine/tween/tween.h"

class KM_Building;
class PostEffects;

namespace Kesh::Qyv::IsometricCamera {

/// The camera rig: a holder that pans and turns, a pivot that tilts and follows the ground, and the view at a distance.
///
/// Operations that return a tween return an empty one when `useTween` is false.
class KM_IsometricCamera final : public MyTools_GenericSingleton<KM_IsometricCamera> {
public:
    /// The preference that keeps the zoom index from the end of one battle to the opening of the next.
    static constexpr const char* kZoomPreference = "m_CamDistanceIndex";

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ResetCamPos();
    /// Jumps there at once.
    void LookAt(const Vec3& point);
    void SetCameraPosLimiter(float posXStart, float posZStart, float posXLimit, float posZLimit);
    /// Where a pan may take the holder, in world x and z; none until the map has set it.
    std::optional<Rect> PanLimits() const;
    /// The nearest point to this one that a pan can reach.
    Vec3 WithinPanLimits(Vec3 point) const;
    /// The zoom index and how many there are.
    int ZoomIndex() const { return m_CamDistanceIndex; }
    int ZoomCount() const { return Count(m_CamDistanceList); }
    Vec3 GetCamForwardDir() const;
    Vec3 GetCamRightDir() const;
    /// The zoom index as a fraction, from 0 to 1.
    float GetZoomRatio() const;
    bool IsCinematicCameraPlaying() const { return m_IsCinematicCameraPlaying; }

    void AdjustCamPivotPosY(bool useTween, float tweenDuration, Ease ease = Ease::Default);
    /// Ignores the pan limits, and does nothing without a tween.
    Tween MoveCameraTo(const Vec3& destination, bool useTween, float duration, Ease ease = Ease::Default);
    void MoveCamera(float verticalAxis, float horizontalAxis, bool inverseCamControl, float moveSpeed, bool useTween,
                    float tweenDuration, Ease ease = Ease::Default);
    /// Past the last distance it starts over at the first.
    Tween ZoomCamera(int dir, bool useTween, float tweenDuration, Ease ease = Ease::Default);
    Tween SetCameraZoomIndex(int camDistanceIndex, bool useTween, float tweenDuration, Ease ease = Ease::Default);
    Tween TiltCamera(int dir, bool useTween, float tweenDuration, Ease ease = Ease::Default);
    /// `direction` counts quarter turns.
    Tween RotateCamera(float direction, bool useTween, float tweenDuration, Ease ease = Ease::Default);
    void AdjustDOF(bool useTween, float tweenDuration);
    void AdjustSaturation(float value);

    void PlayCinematicCamera_BattleStart(const Vec3& centerPos, Ref<KM_Building> playerBase, Ref<KM_Building> enemyBase,
                                         const std::vector<Ref<KM_Building>>& villages);
    void PlayCinematicCamera_HighlightPositions(const std::vector<Vec3>& positions);
    void SkipCinematicCamera();

private:
    Vec3 ViewPlacement() const;
    void PlaceView();
    Quat PivotRotation(float yaw) const;
    Sequence BeginCinematic();
    void EndCinematic();

    Ref<SceneObject> m_CamHolder;
    Ref<SceneObject> m_CameraPivot;
    Ref<SceneObject> m_DefVCam;
    Ref<PostEffects> postProcProf;
    int m_CameraDOFStepMultiplier = 5;
    int m_CameraDOFOffset = 5;
    /// The base pitch and the first yaw, in degrees.
    Vec2 m_CameraAngle{0};
    std::vector<float> m_CamDistanceList;
    int m_CamDistanceIndex = 0;
    std::vector<float> m_CamTiltRatioList;

    int m_DefCamTiltIndex = 0;
    int m_CamTiltIndex = 0;
    float m_CameraPosXStart = 0;
    float m_CameraPosZStart = 0;
    float m_CameraPosXLimit = 0;
    float m_CameraPosZLimit = 0;
    bool m_IsPosLimiterSet = false;
    float m_LastCamPivotPoY = 0;
    Tween m_MovePivotTween;
    Tween m_TiltCamTween;
    Tween m_ZoomCamTween;
    Tween m_RotateCamTween;
    bool m_IsCinematicCameraPlaying = false;
    Sequence m_CinematicCamSequence;
};

}  // namespace Kesh::Qyv::IsometricCamera
