/*
 * Runs a spell from aim to strike. PickSpell sets the current spell, IsOnCorrectTargetArea finds
 * and tests the ground point, UpdateMagicCirclePos shows the result, and ActivateSpell ends the
 * aim and hands the strike to a visual effect. Barriers, grid markers, red cells and selected
 * units gather in lists during an aim and must be cleared when it ends. Circles and visual effects
 * are kept and reused by ID instead of being made anew for each spell.
 */
#include "cards/spells/spell_manager.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_barrier.h"
#include "battle/flow/battle_resources.h"
#include "battle/map/grid_markers.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle/units/unit_ui.h"
#include "cards/data/lists.h"
#include "cards/data/spell_data.h"
#include "cards/spells/active_map.h"
#include "cards/spells/spell_visuals.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/shell/audio_manager.h"
#include "engine/data/serializer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(KM_SpellManager);

void KM_SpellManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("m_GroundLayer", m_GroundLayer)("m_UntargetableImage", m_UntargetableImage);
    fields("m_BattleResources", m_BattleResources)("m_Persistents", m_Persistents);
    fields("m_PlayerUnits", m_PlayerUnits)("m_EnemyUnits", m_EnemyUnits);
}

void KM_SpellManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    m_MainCamera = Camera::Main();
    if (const KM_SO_RuntimeSetsDatabase* sets = KM_SenceScripableDataSaver::Instance()->m_RuntimeSetsDatabase) {
        // Sets given through the fields win; the shared database only fills the gaps.
        if (!m_PlayerUnits) m_PlayerUnits = sets->playerUnitRuntimeSets;
        if (!m_EnemyUnits) m_EnemyUnits = sets->enemyUnitRuntimeSets;
    }
}

// Picking the spell that is already being aimed keeps its marks. The new spell must be stored
// before the circle is shown, because SetMagicCircleVisibility reads it.
void KM_SpellManager::PickSpell(KM_SO_SpellData* spellData) {
    // Also a new spell: a cast still in flight has not yet cleared the cells that its own aim marked.
    if (!spellData || spellData != m_CurrentSpellData) {
        ClearAimMarks();
    }
    if (!spellData) {
        ResetUnitsUI();
        ClearSelectedUnits();  // A given-up aim leaves no unit marked as about to be hit.
    }
    m_CurrentSpellData = spellData;
    SetMagicCircleVisibility(spellData != nullptr);
}

/// The rules mark a building's cells only while it is unregistered, so these lists must be emptied together.
void KM_SpellManager::ClearAimMarks() {
    m_GridWithRedMarker.clear();
    DeactivateBuildingsBarrier();
    ClearGridMarker();
    ShowUntargetableMark(false);
}

// On a miss hitPoint becomes the world origin, so use it only when the result is true. The
// pointer's position replaces screenPoint unless controller is set. With no spell picked, only the
// ground hit and the red cells decide.
bool KM_SpellManager::IsOnCorrectTargetArea(Vec3& hitPoint, const Vec3& screenPoint, bool controller) {
    if (!m_MainCamera) {
        m_MainCamera = Camera::Main();
    }
    const Ray ray = m_MainCamera->ScreenPointToRay(controller ? Vec2(screenPoint) : Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Physics::kUnbounded, m_GroundLayer);
    hitPoint = hit ? hit->point : Vec3(0);
    const bool isTargetable = !m_CurrentSpellData || m_CurrentSpellData->IsPointTargetable(hitPoint);
    // The hit is tested first, so the map is not asked for a cell when the ray found no ground.
    if (hit && isTargetable && std::ranges::count(m_GridWithRedMarker, ActiveMap::CellAt(hitPoint)) == 0) {
        return true;
    }
    ResetUnitsUI();
    ClearSelectedUnits();  // Nothing is marked as about to be hit where the spell cannot strike.
    return false;
}

// Only a valid point moves the circle and marks targets. A spell without a circle still marks its
// targets.
void KM_SpellManager::UpdateMagicCirclePos(const Vec3& position, bool isOnCorrectTarget) {
    SetMagicCircleVisibility(isOnCorrectTarget);
    ShowUntargetableMark(!isOnCorrectTarget);
    if (!isOnCorrectTarget || !m_CurrentSpellData) {
        return;
    }
    if (m_CurrentMagicCircle) {
        m_CurrentMagicCircle->SetPosition(position);
    }
    m_CurrentSpellData->MarkTargetInRadius(position);
}

void KM_SpellManager::ShowUntargetableMark(bool visible) {
    if (!m_UntargetableImage) {
        return;
    }
    m_UntargetableImage->SetActive(visible);
    if (visible) {
        // The pointer is in screen coordinates, while the image is placed relative to its parent,
        // hence the conversion.
        const Vec2 pointer =
            m_UntargetableImage->Parent()->GetComponent<UiRect>()->ScreenToLocal(Input::PointerPosition());
        m_UntargetableImage->SetLocalPosition(Vec3(pointer, 0));
    }
}

// Switches to the current spell's circle and turns off the previous one if it differs. Hiding also
// forgets the circle, so the next show looks it up again. Init runs on each show, since spells
// that share a circle may differ in radius.
void KM_SpellManager::SetMagicCircleVisibility(bool visible) {
    const Ref<KM_MagicCircle> circle = visible && m_CurrentSpellData ? MagicCircleFor(*m_CurrentSpellData) : nullptr;
    if (m_CurrentMagicCircle && m_CurrentMagicCircle != circle) {
        m_CurrentMagicCircle->SetActive(false);
    }
    m_CurrentMagicCircle = circle;
    if (circle) {
        circle->Init(m_CurrentSpellData->GetSpellRadius());
        circle->SetActive(true);
    }
}

// Keeps one circle for each ID, so prefabs with the same ID share the first one made. Null means
// that the spell has no circle.
Ref<KM_MagicCircle> KM_SpellManager::MagicCircleFor(const KM_SO_SpellData& spellData) {
    if (!spellData.MagicCirclePrefab()) {
        return nullptr;
    }
    const auto prefab = spellData.MagicCirclePrefab()->GetComponent<KM_MagicCircle>();
    if (const auto made = CardLists::FindBy(m_SpawnedMagicCircle, &KM_MagicCircle::ID, prefab->ID())) {
        return made;
    }
    return m_SpawnedMagicCircle.emplace_back(Instantiate(prefab, Object()));
}

/// Casts the played card's spell rather than the aimed one: a card that activates more than once casts again after
/// its aim has ended.
void KM_SpellManager::ActivateSpell(KM_SO_SpellData* spellData, const Vec3& hitPoint) {
    // The aim ends only if it is for this very spell; another spell picked meanwhile keeps its
    // circle and marks. Selected units stay marked here, and effects such as area damage unmark
    // them when they strike.
    if (m_CurrentSpellData == spellData) {
        m_CurrentSpellData = nullptr;
        ClearAimMarks();
        SetMagicCircleVisibility(false);
    }
    // What strikes is a copy of the spell as it was cast.
    const auto cast = std::make_shared<KM_SO_SpellData>();
    CopyFields(*cast, *spellData);
    KM_AudioManager::Instance()->PlaySfx(cast->SpellSfx());
    // The callback shares ownership of the copy, which therefore lives until the strike, however
    // late the visual effect calls it.
    SpawnSpellVisualEffect(*cast, hitPoint, [cast, hitPoint] { cast->ActivateSpell(hitPoint); });
}

// The visual effect receives the strike as a callback and so decides when it happens. Without a
// prefab the strike happens at once, so the spell still works.
void KM_SpellManager::SpawnSpellVisualEffect(const KM_SO_SpellData& spellData, const Vec3& position,
                                             Action activateSpell) {
    if (!spellData.VisualEffectPrefab()) {
        Log::Warning("Spell Visual Effect Not Found!");
        activateSpell();
        return;
    }
    const auto prefab = spellData.VisualEffectPrefab()->GetComponent<KM_SpellVisualEffect>();
    // An effect can be reused once it is inactive and has the same ID. Two overlapping casts
    // therefore get an object each, and the list grows only when none is idle.
    const auto idle = CardLists::Where(m_SpawnedVisualEffect, [&](const Ref<KM_SpellVisualEffect>& effect) {
        return effect->ID() == prefab->ID() && !effect->IsActiveSelf();
    });
    const auto effect = idle.empty() ? m_SpawnedVisualEffect.emplace_back(Instantiate(prefab, Object())) : idle.back();
    effect->Init(spellData.GetSpellRadius(), position, std::move(activateSpell));
}

void KM_SpellManager::DeactivateBuildingsBarrier() {
    // The list is emptied before the first Hide, and barriers that no longer exist are skipped.
    for (const Ref<KM_BuildingBarrier>& barrier : std::exchange(m_ActiveBarriers, {})) {
        if (barrier) barrier->Hide();
    }
}

void KM_SpellManager::ClearGridMarker() {
    m_BuildingsWithGridMarker.clear();
    // Existing is used because there may be no markers to hide. The red cells are a separate list,
    // which ClearAimMarks empties.
    if (const auto markers = KM_GridMarkers::Existing()) {
        markers->HideGridMarkers();
    }
}

// Adds without looking for duplicates; IsBarrierRegistered tells whether the barrier is already
// listed.
void KM_SpellManager::RegisterActiveBarrier(Ref<KM_BuildingBarrier> barrier) {
    m_ActiveBarriers.push_back(barrier);
}

bool KM_SpellManager::IsBarrierRegistered(Ref<KM_BuildingBarrier> barrier) const {
    return std::ranges::count(m_ActiveBarriers, barrier) > 0;
}

void KM_SpellManager::RegisterBuildingsWithGridMarker(Ref<KM_Building> building) {
    m_BuildingsWithGridMarker.push_back(building);
}

bool KM_SpellManager::IsBuildingHaveGridMarker(Ref<KM_Building> building) const {
    return std::ranges::count(m_BuildingsWithGridMarker, building) > 0;
}

void KM_SpellManager::SaveSelectedUnit(Ref<KM_Unit> unit) {
    // Aiming saves the same units over and over, so a unit already listed is neither added nor
    // marked twice.
    if (std::ranges::count(m_SelectedUnits, unit) == 0) {
        unit->SetSelected(true);
        m_SelectedUnits.push_back(unit);
    }
}

void KM_SpellManager::RemoveSelectedUnit(Ref<KM_Unit> unit) {
    // Only a unit that this list held is unmarked, so calling it for units never under the circle
    // changes nothing.
    if (std::erase(m_SelectedUnits, unit) > 0) {
        unit->SetSelected(false);
    }
}

void KM_SpellManager::ClearSelectedUnits() {
    // A unit may be gone by the time the selection is cleared, so each reference is tested first.
    for (const Ref<KM_Unit>& unit : std::exchange(m_SelectedUnits, {})) {
        if (unit) unit->SetSelected(false);
    }
}

// Covers both sides, whatever the spell targets, and needs both sets to be present. Units without
// a bar are skipped.
void KM_SpellManager::ResetUnitsUI() {
    for (const KM_SO_UnitRuntimeSets* side : {m_PlayerUnits, m_EnemyUnits}) {
        const auto& units = side->Entities();
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
            if (const Ref<KM_UnitUI> bar = (*unit)->UnitUI()) {
                bar->SetDeadIconVisibility(false);
                bar->SetCharmIconVisibility(false);
            }
        }
    }
}
