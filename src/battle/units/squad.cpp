/*
 * Runs a squad from its spawn until its last unit is inactive. Init starts a routine that takes
 * units from the squad's own pool, one a frame, and the leader is chosen again after each. OnFrame
 * replaces a leader who has died or changed sides, and switches the squad off when no unit is
 * active. Being enabled or disabled also enters the squad in the runtime set or takes it out.
 */
#include "battle/units/squad.h"

#include "battle/buildings/building.h"
#include "battle/units/runtime_sets.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_movement.h"
#include "cards/data/squad_data.h"
#include "core/shell/audio_manager.h"
#include "engine/physics/body.h"

namespace {

constexpr int kPooledUnits = 3;
constexpr float kSpawnHeight = 1.5f;
constexpr float kSpawnRingRadius = 0.75f;
constexpr float kFollowerMassFactor = 1.5f;

}  // namespace

REGISTER_TYPE(KM_Squad);

void KM_Squad::Describe(Fields& fields) {
    fields.Required("m_SquadRuntimeSets", m_SquadRuntimeSets).Required("m_UnitPrefab", m_UnitPrefab);
    fields("m_LeaderPhysicMaterial", m_LeaderPhysicMaterial)("m_DefPhysicMaterial", m_DefPhysicMaterial);
}

void KM_Squad::OnCreated() {
    m_UnitPooler.PoolObject(m_UnitPrefab, Object(), kPooledUnits);
}

void KM_Squad::OnEnabled() {
    m_SquadRuntimeSets->Add(this);
}

void KM_Squad::OnDisabled() {
    m_SquadRuntimeSets->Remove(this);
}

void KM_Squad::OnFrame() {
    if (IsAllUnitNotActive()) {
        SetActive(false);
    } else if (m_CurrentLeader && (m_CurrentLeader->IsDead() || m_CurrentLeader->IsConverted())) {
        // A leader who has gone over to the other side is as lost to the squad as a fallen one.
        if (const Ref<KM_Unit> heir = GetNewLeader()) AssignSquadLeader(heir);
    }
}

void KM_Squad::Init(KM_SO_SquadData* squadData, int gridSpawnIndex, Ref<KM_Building> spawner, StatList increaseStatsMod,
                    StatList multiplyStatsMod, bool isSummoned) {
    // A squad is reused through its pool. Units left from the last use would otherwise count in
    // the leader search and in the test for active units.
    m_UnitList.clear();
    StartRoutine(SpawnMembers(
        squadData, {gridSpawnIndex, spawner, std::move(increaseStatsMod), std::move(multiplyStatsMod), isSummoned}));
}

// The muster is taken by value because the routine goes on over many frames, long after Init and
// its arguments are gone.
Routine KM_Squad::SpawnMembers(KM_SO_SquadData* squadData, Muster muster) {
    const std::vector<KM_SquadMember> members = squadData->SquadMembers();
    for (const KM_SquadMember& member : members) {
        // The sound is played once for each kind of unit, not for each unit, and is skipped when
        // there is no audio manager.
        if (const Ref<KM_AudioManager> audio = KM_AudioManager::Existing())
            audio->PlaySfx(member.m_UnitData->SpawnSfx());
        for (int i = 0; i < member.m_Count; ++i) {
            SpawnUnit(member.m_UnitData, i, member.m_Count, muster);
            co_await WaitFrame();
        }
    }
}

// The index starts again at 0 for each kind, so three units of one kind get the suffixes 0 to 2
// and are placed as a group of three, whatever else the squad contains.
void KM_Squad::SpawnUnit(KM_SO_UnitData* unitData, int index, int unitCount, const Muster& muster) {
    const Ref<KM_Unit> unit = m_UnitPooler.GetPooled<KM_Unit>();
    unit->Object()->SetName(unitData->UnitName() + std::to_string(index));
    unit->SetPosition(
        KM_UnitMovement::GetAdjustedPosition(index, unitCount, Position() + kUp * kSpawnHeight, kSpawnRingRadius));
    unit->SetActive(true);
    unit->Init(unitData, muster.gridSpawnIndex, muster.increaseStatsMod, muster.multiplyStatsMod);
    unit->SetIsSummonedUnit(muster.isSummoned);
    // The unit has to be listed before the leader is chosen: for the first one the search would
    // otherwise come back empty, and AssignSquadLeader uses its argument unchecked.
    m_UnitList.push_back(unit);
    if (muster.spawner)
        unit->InitSpawnerCollisions(muster.spawner->BuildingCollider(), muster.spawner->SpawnerTriggerCollider());
    // The first in spawn order that still fights: a fallen or turned first unit would take the lead at every spawn.
    AssignSquadLeader(GetNewLeader());
}

Ref<KM_Unit> KM_Squad::GetNewLeader() const {
    // Spawn order decides: if unit 0 is dead and unit 1 has changed sides, unit 2 is chosen.
    const auto living = std::ranges::find_if(
        m_UnitList, [](const Ref<KM_Unit>& unit) { return !unit->IsDead() && !unit->IsConverted(); });
    return living == m_UnitList.end() ? Ref<KM_Unit>() : *living;
}

void KM_Squad::AssignSquadLeader(Ref<KM_Unit> leader) {
    m_CurrentLeader = leader;
    leader->Object()->SetAsFirstSibling();
    // The new leader may have been a follower until now, so its own leader is cleared and its
    // material replaced.
    leader->SetLeader(nullptr);
    leader->MyCollider()->material = m_LeaderPhysicMaterial;
    for (const Ref<KM_Unit>& unit : m_UnitList) {
        // One that has changed sides follows nobody of its old squad.
        if (unit == leader || unit->IsConverted()) continue;
        unit->SetLeader(leader);
        unit->MyRig()->mass *= kFollowerMassFactor;
        unit->MyCollider()->material = m_DefPhysicMaterial;
    }
}

bool KM_Squad::IsUnitInSquad(Ref<KM_Unit> unit) const {
    return std::ranges::find(m_UnitList, unit) != m_UnitList.end();
}

bool KM_Squad::IsAllUnitNotActive() const {
    // An empty list also passes, as none_of holds when there is nothing to test, so a squad
    // without units counts as finished.
    return std::ranges::none_of(m_UnitList, [](const Ref<KM_Unit>& unit) { return unit->IsActive(); });
}
