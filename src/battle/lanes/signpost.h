/*
 * Declares the battlefield object at which lanes meet: it takes pointer events, can be targeted,
 * and carries a world widget. Setup runs in steps, with cells and number first, then AddDirection
 * for its lanes, then InitWaypointController and Init. After that, turns come through
 * SignpostAction, with m_CanBeControlled as the lock between them.
 */
#pragma once

#include "battle/lanes/placed_signpost_data.h"
#include "battle/map/map_fwd.h"
#include "battle/units/entity.h"
#include "engine/ui/pointer.h"

class AudioClip;
class Collider;
class KM_SO_GameParameters;
class KM_SignpostUI;
class KM_WaypointController;
class KM_WorldObjectUI;
class MeshRenderer;
class WorldLabel;

/// Where lanes meet. With two or more leaving it, a click turns it and locks it for a while.
class KM_Signpost final : public Component, public KM_ITargetable, public KM_IHaveWorldObjectUI, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // The callback runs after each turn that the lock doesn't refuse, and replaces one set before.
    void Init(std::function<void()> onClickAction) { _onClickAction = std::move(onClickAction); }
    void SetSignpostNumber(int number);
    void InitWaypointController();
    /// Builds one lane, with its waypoints under `directionGroup`. `endPoint` may be empty.
    void AddDirection(const std::vector<KM_DirectionData::KM_WaypointData>& waypointDataList, Ref<KM_Signpost> endPoint,
                      Ref<SceneObject> directionGroup, const KM_MapData& mapData);
    /// Turns it, unless it is locked.
    void SignpostAction();
    /// Hides a signpost that offers no choice.
    void DisabledSignpost();

    Ref<SceneObject> GetTransform() const override;
    Vec3 GetPosition() const override;
    float GetHitboxHeight() const override;
    // Whatever the allegiance, it never counts as disabled, even after DisabledSignpost has hidden
    // it.
    bool IsDisabled(KM_Allegiance) const override { return false; }
    void SetWorldUI(Ref<KM_WorldObjectUI> widget) override;
    std::string GetObjectName() const override;
    bool HaveWorldUI() const override { return static_cast<bool>(m_SignpostUI); }
    Ref<KM_WaypointController> WaypointController() const { return waypointController; }
    const std::vector<int>& SignpostGridIndexes() const { return signpostGridIndexes; }
    // A stored lane names its destination by these cells, so they have to match the map record
    // exactly, order included.
    void SetSignpostGridIndexes(std::vector<int> value) { signpostGridIndexes = std::move(value); }
    int SignpostNumber() const { return signpostNumber; }
    bool CanBeControlled() const { return m_CanBeControlled; }
    Ref<KM_SignpostUI> SignpostUI() const { return m_SignpostUI; }

private:
    Routine HideWidgetOfDisabled();

    Ref<KM_WaypointController> waypointController;
    Ref<SceneObject> waypointPrefabs;
    Ref<SceneObject> waypointDirectionMarkerPrefabs;
    Ref<MeshRenderer> signpostRenderer;
    Ref<Collider> signpostCollider;
    Ref<WorldLabel> textMesh;
    KM_SO_GameParameters* m_GameParameter = nullptr;
    AudioClip* m_TurnSfx = nullptr;

    std::vector<int> signpostGridIndexes;
    // -1 until SetSignpostNumber gives it its place in the map's list.
    int signpostNumber = -1;
    // Cleared by DisabledSignpost and by a turn that starts the widget's timer; set again by the
    // callback given to the widget.
    bool m_CanBeControlled = true;
    bool m_IsWidgetWithdrawn = false;
    // Empty until SetWorldUI, and again after OnDisabled.
    Ref<KM_SignpostUI> m_SignpostUI;
    std::function<void()> _onClickAction;
};
