/*
 * Moves a three-part camera rig by immediate jumps or tweens, and strings those tweens together
 * into cinematics. Pans and turns act on the holder, tilt and ground height on the pivot, and zoom
 * on the view, whose place is worked out from the pivot's rotation and the current distance. The
 * zoom and tilt indexes change as soon as a call is made, so later calls build on the target and
 * not on what is seen. While a cinematic plays, a flag is set and depth of field is off;
 * EndCinematic undoes both.
 */
#include "battle/map/isometric_camera.h"

#include "battle/buildings/building.h"
#include "battle/map/grid_helper.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/post_effects.h"
#include "services/analytics_manager.h"

namespace Kesh::Qyv::IsometricCamera {
namespace {

// Each move, zoom and turn of the opening flight lasts this long, so those joined together also
// end together.
constexpr float kFlightSeconds = 2.1f;
constexpr float kPauseSeconds = 0.3f;

}  // namespace

void KM_IsometricCamera::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_CamHolder", m_CamHolder)
        .Required("m_CameraPivot", m_CameraPivot)
        .Required("m_DefVCam", m_DefVCam);
    fields("postProcProf", postProcProf)("m_CameraDOFStepMultiplier", m_CameraDOFStepMultiplier);
    fields("m_CameraDOFOffset", m_CameraDOFOffset)("m_CameraAngle", m_CameraAngle);
    fields("m_CamDistanceList", m_CamDistanceList)("m_CamDistanceIndex", m_CamDistanceIndex);
    fields("m_CamTiltRatioList", m_CamTiltRatioList);
}

void KM_IsometricCamera::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    // The neutral tilt is the entry equal to exactly 1; without one, the index stays 0.
    // ResetCamPos then reads both the tilt and the distance list with checked access, so neither
    // may be empty.
    const auto level = std::ranges::find(m_CamTiltRatioList, 1.f);
    if (level != m_CamTiltRatioList.end())
        m_CamTiltIndex = m_DefCamTiltIndex = static_cast<int>(level - m_CamTiltRatioList.begin());
    ResetCamPos();
}

void KM_IsometricCamera::OnFrame() {
    if (m_IsCinematicCameraPlaying && Input::AnyPressed()) SkipCinematicCamera();
}

void KM_IsometricCamera::OnLateFrame() {
    m_DefVCam->LookAt(m_CameraPivot->Position());
    // The haze begins behind what is looked at, so that zooming out does not wash out the field.
    if (const Ref<Camera> view = m_DefVCam->GetComponent<Camera>()) {
        // Moving both ends together keeps the depth of the haze: from 10 to 50 with the view 30
        // away becomes 30 to 70.
        const float depth = view->hazeEnd - view->hazeStart;
        view->hazeStart = Length(m_DefVCam->LocalPosition());
        view->hazeEnd = view->hazeStart + depth;
    }
}

// The ratio scales the base pitch: an angle of 40 with a ratio of 1.5 gives a pitch of -60
// degrees.
Quat KM_IsometricCamera::PivotRotation(float yaw) const {
    return FromEuler({-m_CameraAngle.x * m_CamTiltRatioList.at(m_CamTiltIndex), yaw, 0});
}

// Reads the pivot's rotation as it is now, so the pivot has to be turned before the view is
// placed.
Vec3 KM_IsometricCamera::ViewPlacement() const {
    return m_CameraPivot->LocalRotation() * kForward * m_CamDistanceList.at(m_CamDistanceIndex);
}

void KM_IsometricCamera::PlaceView() {
    m_DefVCam->SetLocalPosition(ViewPlacement());
    m_DefVCam->LookAt(m_CameraPivot->Position());
}

void KM_IsometricCamera::ResetCamPos() {
    m_CameraPivot->SetRotation(PivotRotation(m_CameraAngle.y));
    PlaceView();
}

void KM_IsometricCamera::LookAt(const Vec3& point) {
    // The holder moves first, so that the ground height is read at the new place.
    m_CamHolder->SetPosition({point.x, 0, point.z});
    AdjustCamPivotPosY(false, 0);
}

void KM_IsometricCamera::SetCameraPosLimiter(float posXStart, float posZStart, float posXLimit, float posZLimit) {
    m_CameraPosXStart = posXStart;
    m_CameraPosZStart = posZStart;
    m_CameraPosXLimit = posXLimit;
    m_CameraPosZLimit = posZLimit;
    m_IsPosLimiterSet = true;
}

std::optional<Rect> KM_IsometricCamera::PanLimits() const {
    if (!m_IsPosLimiterSet) return std::nullopt;
    // The limits are stored as far edges but returned as sizes: a start of 5 and a limit of 45
    // give a width of 40.
    return Rect{m_CameraPosXStart, m_CameraPosZStart, m_CameraPosXLimit - m_CameraPosXStart,
                m_CameraPosZLimit - m_CameraPosZStart};
}

Vec3 KM_IsometricCamera::WithinPanLimits(Vec3 point) const {
    if (m_IsPosLimiterSet) {
        point.x = Clamp(point.x, m_CameraPosXStart, m_CameraPosXLimit);
        point.z = Clamp(point.z, m_CameraPosZStart, m_CameraPosZLimit);
    }
    return point;
}

Vec3 KM_IsometricCamera::GetCamForwardDir() const {
    // Dropping the height before normalizing keeps a pan level and equally fast at each tilt.
    return Normalized(m_DefVCam->Forward() * Vec3(1, 0, 1));
}

Vec3 KM_IsometricCamera::GetCamRightDir() const {
    return AngleAxis(90, kUp) * GetCamForwardDir();
}

float KM_IsometricCamera::GetZoomRatio() const {
    // With 5 distances, index 2 gives 2 / 4 = 0.5.
    return Ratio(m_CamDistanceIndex, Count(m_CamDistanceList) - 1);
}

void KM_IsometricCamera::AdjustCamPivotPosY(bool useTween, float tweenDuration, Ease ease) {
    const Vec3 pivot = m_CameraPivot->Position();
    const float height = KM_GridHelper::GetGridHeightAtPoint(pivot);
    // Holds the height last aimed for, not the one reached, so repeated calls during a pan leave a
    // running tween alone until the ground changes.
    if (height == m_LastCamPivotPoY) return;
    m_LastCamPivotPoY = height;
    // Also when set at once, or a tween under way would carry the pivot back to the old height.
    m_MovePivotTween.Kill();
    if (useTween) {
        m_MovePivotTween = Tween::LocalMoveY(m_CameraPivot, height, tweenDuration).SetEase(ease);
    } else {
        m_CameraPivot->SetPosition({pivot.x, height, pivot.z});
    }
}

Tween KM_IsometricCamera::MoveCameraTo(const Vec3& destination, bool useTween, float duration, Ease ease) {
    if (!useTween) return {};
    // The pivot keeps its height during the move and settles on the ground only after arrival.
    return Tween::Move(m_CamHolder, {destination.x, 0, destination.z}, duration)
        .SetEase(ease)
        .SetOwner(this)
        .OnComplete([this] { AdjustCamPivotPosY(true, 0.6f, Ease::OutQuad); });
}

void KM_IsometricCamera::MoveCamera(float verticalAxis, float horizontalAxis, bool inverseCamControl, float moveSpeed,
                                    bool useTween, float tweenDuration, Ease ease) {
    // Uses the ground under the pivot before this step; the next call takes up any change the step
    // brings.
    AdjustCamPivotPosY(useTween, tweenDuration, ease);
    // Real time keeps panning possible while the game is paused. At speed 50 and a full axis, a
    // frame of 0.02 seconds moves the holder by 1.
    const float sign = inverseCamControl ? -1.f : 1.f, elapsed = Time::RealDelta();
    Vec3 position = m_CamHolder->Position();
    position += sign * GetCamForwardDir() * moveSpeed * verticalAxis * elapsed;
    position += sign * GetCamRightDir() * moveSpeed * horizontalAxis * elapsed;
    m_CamHolder->SetPosition(WithinPanLimits(position));
}

Tween KM_IsometricCamera::ZoomCamera(int dir, bool useTween, float tweenDuration, Ease ease) {
    const int index = m_CamDistanceIndex + dir;
    // Only the upper end wraps; a negative index is clamped to 0 by the call. With 5 distances,
    // index 4 plus 1 goes to 0, and so does index 0 minus 1.
    return SetCameraZoomIndex(index < Count(m_CamDistanceList) ? index : 0, useTween, tweenDuration, ease);
}

Tween KM_IsometricCamera::SetCameraZoomIndex(int camDistanceIndex, bool useTween, float tweenDuration, Ease ease) {
    // The stored zoom may come from an edited preference file or a rig with more distances: one past the list would
    // leave the view with no distance to stand at.
    m_CamDistanceIndex = Clamp(camDistanceIndex, 0, Count(m_CamDistanceList) - 1);
    AdjustDOF(useTween, tweenDuration);
    // Two zoom tweens would pull the view to different places. Nothing is lost by stopping the old
    // one short, as the new target comes from the index.
    m_ZoomCamTween.Kill();
    if (!useTween) {
        PlaceView();
        return {};
    }
    m_ZoomCamTween = Tween::LocalMove(m_DefVCam, ViewPlacement(), tweenDuration)
                         .SetEase(ease)
                         .UseRealTime()
                         .SetOwner(this)
                         .OnComplete([this, tweenDuration] { AdjustDOF(true, tweenDuration); });
    return m_ZoomCamTween;
}

void KM_IsometricCamera::AdjustDOF(bool useTween, float tweenDuration) {
    if (!postProcProf) return;
    // Focus falls further short of the pivot the lower the index. With 5 distances, a multiplier
    // and offset of 5, and distance 30 at index 1, 4 steps are left and focus is 30 - (20 - 5) =
    // 15. At the last index the two terms cancel and focus equals the distance.
    const int stepsLeft = Count(m_CamDistanceList) - m_CamDistanceIndex;
    const float focus =
        m_CamDistanceList.at(m_CamDistanceIndex) - (m_CameraDOFStepMultiplier * stepsLeft - m_CameraDOFOffset);
    const Ref<PostEffects> effects = postProcProf;
    // Like the zoom it follows, in real time and ending the one before, so that the view is sharp also when paused.
    Tween::KillById("DOF");
    if (useTween) {
        Tween::Value(effects, effects->focusDistance, focus, tweenDuration,
                     [effects](float distance) { effects->focusDistance = distance; })
            .SetId("DOF")
            .UseRealTime();
    } else {
        effects->focusDistance = focus;
    }
}

void KM_IsometricCamera::AdjustSaturation(float value) {
    if (const Ref<PostEffects> effects = postProcProf)
        Tween::Value(effects, effects->saturation, value, 0.6f, [effects](float now) { effects->saturation = now; });
}

Tween KM_IsometricCamera::TiltCamera(int dir, bool useTween, float tweenDuration, Ease ease) {
    // Tilt stops at both ends, whereas zoom wraps at the upper one.
    m_CamTiltIndex = Clamp(m_CamTiltIndex + dir, 0, Count(m_CamTiltRatioList) - 1);
    const Quat target = PivotRotation(m_CameraPivot->LocalEuler().y);
    if (!useTween) {
        m_CameraPivot->SetLocalRotation(target);
        PlaceView();
        return {};
    }
    // A turn is relative and has to land in full, so it is completed; a tilt has an absolute
    // target, so the old one can be dropped midway.
    m_RotateCamTween.Complete();
    m_TiltCamTween.Kill();
    // The view's place depends on the pivot's rotation, so it is worked out again at each step of
    // the tween.
    const auto placeView = [this] { PlaceView(); };
    m_TiltCamTween = Tween::LocalRotate(m_CameraPivot, ToEuler(target), tweenDuration)
                         .SetEase(ease)
                         .UseRealTime()
                         .SetOwner(this)
                         .OnUpdate(placeView)
                         .OnComplete(placeView);
    return m_TiltCamTween;
}

Tween KM_IsometricCamera::RotateCamera(float direction, bool useTween, float tweenDuration, Ease ease) {
    // Counted even when no tween is asked for and the camera therefore does not turn.
    if (const auto analytics = KM_AnalyticsManager::Existing()) ++analytics->battleAnalytics.cameraTurn_Count;
    if (!useTween) return {};
    m_TiltCamTween.Complete();
    // The new turn adds to the present angle. Cut off at 40 degrees, a quarter turn followed by
    // another would end at 130; completed first, they end at 180.
    m_RotateCamTween.Complete();
    m_RotateCamTween = Tween::RotateBy(m_CamHolder, {0, direction * 90, 0}, tweenDuration).SetEase(ease).UseRealTime();
    return m_RotateCamTween;
}

Sequence KM_IsometricCamera::BeginCinematic() {
    // One under way ends first, or its end would clear the flag while this one still plays.
    SkipCinematicCamera();
    m_IsCinematicCameraPlaying = true;
    if (postProcProf) postProcProf->depthOfField = false;
    m_CinematicCamSequence = Sequence::Create(this);
    return m_CinematicCamSequence;
}

void KM_IsometricCamera::EndCinematic() {
    if (postProcProf) postProcProf->depthOfField = true;
    // Runs after the effect is back on, and at once, so that the first frame is already focused
    // for the final zoom index.
    AdjustDOF(false, 0);
    m_IsCinematicCameraPlaying = false;
}

void KM_IsometricCamera::SkipCinematicCamera() {
    // Completing, unlike killing, still runs the end callback, and with it EndCinematic.
    if (m_CinematicCamSequence.IsPlaying()) m_CinematicCamSequence.Complete();
}

void KM_IsometricCamera::PlayCinematicCamera_BattleStart(const Vec3& centerPos, Ref<KM_Building> playerBase,
                                                         Ref<KM_Building> enemyBase,
                                                         const std::vector<Ref<KM_Building>>& villages) {
    // The steps below are built now, not when they play, so each zoom starts from the index the
    // one before has set. With 5 distances and a start at 0, the zooms go to 1, then 5 wraps to 0,
    // then 1.
    const Sequence flight = BeginCinematic();
    const auto move = [this](const Vec3& to) { return MoveCameraTo(to, true, kFlightSeconds); };
    const auto zoom = [this](int steps) { return ZoomCamera(steps, true, kFlightSeconds); };
    const auto turn = [this] { return RotateCamera(1, true, kFlightSeconds); };

    flight.Append(move(centerPos)).Join(zoom(1)).Join(turn()).AppendInterval(kPauseSeconds);
    // This turn is appended and not joined, so the camera circles only after it has reached the
    // enemy base.
    flight.Append(move(enemyBase->Object()->Position())).Join(zoom(4)).Append(turn());
    for (int village = 0; village < Count(villages); ++village) {
        if (village > 0) flight.AppendInterval(kPauseSeconds);
        flight.Append(move(villages[village]->Object()->Position())).Join(turn());
    }
    flight.Append(move(playerBase->Object()->Position())).Join(zoom(1)).Join(turn());
    // Without a stored zoom, three steps back are taken, stopping at index 0.
    flight.Append(Preferences::Has(kZoomPreference)
                      ? SetCameraZoomIndex(Preferences::GetInt(kZoomPreference), true, 0.3f)
                      : ZoomCamera(-3, true, 0.6f));
    flight.AppendInterval(0.6f).UseRealTime().OnComplete([this] {
        EndCinematic();
        TiltCamera(1, true, 0.3f);
    });
}

void KM_IsometricCamera::PlayCinematicCamera_HighlightPositions(const std::vector<Vec3>& positions) {
    // Stored before the tour is built, because its zoom calls overwrite the index.
    Preferences::SetInt(kZoomPreference, m_CamDistanceIndex);
    const Sequence tour = BeginCinematic();
    for (int stop = 0; stop < Count(positions); ++stop) {
        const bool first = stop == 0;
        // From index 0 of 5, the first stop zooms to 3; each later one goes back to 1 on the way
        // and returns to 3.
        if (!first) tour.Append(ZoomCamera(-2, true, 0.9f));
        tour.Append(MoveCameraTo(positions[stop], true, first ? 0.3f : 0.9f))
            .Join(ZoomCamera(first ? 3 : 2, true, 0.6f));
        // Four quarter turns make one full circle in 12 seconds.
        tour.AppendInterval(kPauseSeconds).Append(RotateCamera(4, true, 12));
    }
    tour.SetEase(Ease::InSine).OnComplete([this] { EndCinematic(); });
}

REGISTER_TYPE(KM_IsometricCamera);

}  // namespace Kesh::Qyv::IsometricCamera
