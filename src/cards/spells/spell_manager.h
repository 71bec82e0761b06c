#pragma once

#include "battle/layers.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

class Camera;
class KM_Building;
class KM_BuildingBarrier;
class KM_MagicCircle;
class KM_SO_BattleResources;
class KM_SO_Persistents;
class KM_SO_SpellData;
class KM_SO_UnitRuntimeSets;
class KM_SpellVisualEffect;
class KM_Unit;

/// Aims and casts the battle's spells, and keeps what the targeting rules show during one aim.
class KM_SpellManager final : public MyTools_GenericSingleton<KM_SpellManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Starts aiming a spell; null stops aiming.
    void PickSpell(KM_SO_SpellData* spellData);
    bool IsAnySpellSelected() const { return m_CurrentSpellData != nullptr; }
    KM_SO_SpellData* PickedSpell() const { return m_CurrentSpellData; }
    /// Finds the ground point under the pointer (with `controller`, under `screenPoint`) and says whether it can be
    /// struck.
    bool IsOnCorrectTargetArea(Vec3& hitPoint, const Vec3& screenPoint, bool controller = false);
    /// Shows the circle and marks the spell's targets, or shows the untargetable mark at the pointer.
    void UpdateMagicCirclePos(const Vec3& position, bool isOnCorrectTarget);
    void DeactivateBuildingsBarrier();
    void ClearGridMarker();

    /// Casts a played card's spell, whichever one is being aimed by now.
    void ActivateSpell(KM_SO_SpellData* spellData, const Vec3& hitPoint);

    void RegisterActiveBarrier(Ref<KM_BuildingBarrier> barrier);
    bool IsBarrierRegistered(Ref<KM_BuildingBarrier> barrier) const;
    void RegisterBuildingsWithGridMarker(Ref<KM_Building> building);
    bool IsBuildingHaveGridMarker(Ref<KM_Building> building) const;
    void SaveSelectedUnit(Ref<KM_Unit> unit);
    void RemoveSelectedUnit(Ref<KM_Unit> unit);
    void ClearSelectedUnits();
    /// Hides every unit's dead and charm icons.
    void ResetUnitsUI();

    std::vector<int>& GridWithRedMarker() { return m_GridWithRedMarker; }
    const std::vector<int>& GridWithRedMarker() const { return m_GridWithRedMarker; }
    std::vector<bool>& GridForTowerAvailability() { return m_GridForTowerAvailability; }
    const std::vector<bool>& GridForTowerAvailability() const { return m_GridForTowerAvailability; }
    Ref<SceneObject> UntargetableImage() const { return m_UntargetableImage; }
    const std::vector<Ref<KM_Unit>>& SelectedUnits() const { return m_SelectedUnits; }

private:
    void ClearAimMarks();
    void SetMagicCircleVisibility(bool visible);
    Ref<KM_MagicCircle> MagicCircleFor(const KM_SO_SpellData& spellData);
    void ShowUntargetableMark(bool visible);
    void SpawnSpellVisualEffect(const KM_SO_SpellData& spellData, const Vec3& position, Action activateSpell);

    KM_SO_SpellData* m_CurrentSpellData = nullptr;
    LayerMask m_GroundLayer = 1 << BattleLayer::Ground;
    Ref<KM_MagicCircle> m_CurrentMagicCircle;
    std::vector<Ref<KM_MagicCircle>> m_SpawnedMagicCircle;
    std::vector<Ref<KM_SpellVisualEffect>> m_SpawnedVisualEffect;
    KM_SO_BattleResources* m_BattleResources = nullptr;
    std::vector<Ref<KM_BuildingBarrier>> m_ActiveBarriers;
    std::vector<Ref<KM_Building>> m_BuildingsWithGridMarker;
    std::vector<int> m_GridWithRedMarker;          ///< Cells that cannot be struck during this aim.
    std::vector<bool> m_GridForTowerAvailability;  ///< For each cell of the map, whether a tower may be placed.
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_UnitRuntimeSets* m_PlayerUnits = nullptr;
    KM_SO_UnitRuntimeSets* m_EnemyUnits = nullptr;
    Ref<Camera> m_MainCamera;
    Ref<SceneObject> m_UntargetableImage;
    std::vector<Ref<KM_Unit>> m_SelectedUnits;
};
