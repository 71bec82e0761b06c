/*
 * Builds a picture of a whole squad from pooled unit viewers, set out in a formation and framed by
 * one camera. The manager lends out squad viewers and spawns another when all are in use. A
 * viewer's active flag marks it as lent, so deactivating it is how it is given back. Loading a
 * scene takes back all of them.
 */
#include "battle_ui/previews/squad_model_viewer.h"

#include "battle_ui/previews/preview_tools.h"
#include "battle_ui/previews/unit_model_viewer.h"
#include "cards/data/squad_data.h"
#include "engine/render/drawable.h"
#include "engine/render/extent.h"
#include "engine/world/scenes.h"

REGISTER_TYPE(KM_SquadModelViewer);
REGISTER_TYPE(KM_SquadModelViewerManager);

namespace {

constexpr float kCrowdRadius = 2;
constexpr float kLeastHalfHeight = 1.5f;
constexpr float kOrdersPerUnit = 100;

}  // namespace

void KM_SquadModelViewer::Describe(Fields& fields) {
    fields.Required("m_Camera", m_Camera).Required("m_UnitModelViewerPrefab", m_UnitModelViewerPrefab);
    fields("m_Formation2", m_Formation2)("m_Formation3", m_Formation3)("m_Formation4", m_Formation4);
    fields("m_Formation5", m_Formation5)("m_Formation6", m_Formation6);
}

void KM_SquadModelViewer::OnCreated() {
    m_UnitModelViewerPooler.PoolObject(m_UnitModelViewerPrefab, Object(), 1);
}

// Can be called again for another squad: the former units are hidden and forgotten first, which
// also restarts the count used to pick places.
void KM_SquadModelViewer::Init(KM_SO_SquadData* squadData) {
    for (const Ref<KM_UnitModelViewer>& rig : m_SpawnedUnitModelViewerList) rig->SetActive(false);
    m_SpawnedUnitModelViewerList.clear();

    const std::vector<Vec2> formation = FormationFor(squadData->GetMemberCount());
    for (const KM_SquadMember& member : squadData->SquadMembers()) {
        for (int i = 0; i < member.m_Count; ++i) {
            // The number of units already placed is the index of the next place, running on across
            // members: counts of 2 and 1 use places 0, 1 and 2. A formation with fewer places than
            // units makes `at` throw.
            AddUnit(member.m_UnitData, formation.at(m_SpawnedUnitModelViewerList.size()));
        }
    }

    Extent extent;
    // Includes the viewer's own position, so the box is never empty, even for a squad without
    // units.
    extent.Add(Position());
    for (const Ref<KM_UnitModelViewer>& rig : m_SpawnedUnitModelViewerList) rig->AddFigureTo(extent);
    // The aspect of 1 frames for a square picture. A box 4 wide and 2 high gives half sizes of 2.4
    // and 1.2 with the margin, so the view's half height becomes 2.4; small squads stop at the
    // least half height.
    Previews::Frame(*m_Camera, extent.ToBounds(), 1, kLeastHalfHeight);
}

// One unit stands in the centre, two to six use the layouts set in the fields, and larger squads
// are scattered at random within the crowd radius. A count of zero or less gives no places.
std::vector<Vec2> KM_SquadModelViewer::FormationFor(int unitCount) const {
    switch (unitCount) {
        case 1: return {Vec2(0)};
        case 2: return m_Formation2;
        case 3: return m_Formation3;
        case 4: return m_Formation4;
        case 5: return m_Formation5;
        case 6: return m_Formation6;
        default: break;
    }
    std::vector<Vec2> crowd;
    // From the cosmetic series: one seed plays one run, however often its cards are looked at.
    while (Count(crowd) < unitCount) crowd.push_back(Random::Cosmetic().InsideUnitCircle() * kCrowdRadius);
    return crowd;
}

void KM_SquadModelViewer::AddUnit(KM_SO_UnitData* unitData, Vec2 place) {
    const Ref<KM_UnitModelViewer> rig = m_UnitModelViewerPooler.GetPooled<KM_UnitModelViewer>();
    rig->SetActive(true);
    rig->Object()->SetLocalPosition(Vec3(place, 0));
    // Whoever stands lower in the picture is nearer.
    rig->GetComponentInChildren<SortingGroup>()->order = static_cast<int>((kCrowdRadius - place.y) * kOrdersPerUnit);
    rig->Init(unitData, false);
    rig->PlayAnimation();
    m_SpawnedUnitModelViewerList.push_back(rig);
}

void KM_SquadModelViewer::PlayAnimation() {
    for (const Ref<KM_UnitModelViewer>& rig : m_SpawnedUnitModelViewerList) rig->PlayAnimation();
}

void KM_SquadModelViewer::PauseAnimation() {
    for (const Ref<KM_UnitModelViewer>& rig : m_SpawnedUnitModelViewerList) rig->PauseAnimation();
}

void KM_SquadModelViewerManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_SquadModelViewerPrefab", m_SquadModelViewerPrefab);
    fields("m_SpawnPosY", m_SpawnPosY)("m_SpawnDistanceX", m_SpawnDistanceX);
}

void KM_SquadModelViewerManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    // Subscribes once, even if OnCreated runs again on this object.
    if (!std::exchange(isInitialized, true))
        Scenes::Loaded().Add(this, &KM_SquadModelViewerManager::HideAllSquadModelViewer);
}

// The caller holds the viewer until it is deactivated; while active, it isn't lent to anyone else.
Ref<KM_SquadModelViewer> KM_SquadModelViewerManager::GetFreeSquadModelViewer() {
    const Ref<KM_SquadModelViewer> preview = Previews::TakeFree(m_SpawnedSquadModelViewerList);
    return preview ? preview : SpawnSquadModelViewer();
}

// The place follows from the number of viewers so far: the first stands at x 0, the next at one
// spacing, then two. Viewers stay in the list when hidden, so places don't repeat.
Ref<KM_SquadModelViewer> KM_SquadModelViewerManager::SpawnSquadModelViewer() {
    return Previews::AddToRow(m_SpawnedSquadModelViewerList, m_SquadModelViewerPrefab, Object(), m_SpawnDistanceX,
                              m_SpawnPosY);
}

// Only hides them, so the same viewers can be lent again without spawning new ones.
void KM_SquadModelViewerManager::HideAllSquadModelViewer() {
    for (const Ref<KM_SquadModelViewer>& preview : m_SpawnedSquadModelViewerList) preview->SetActive(false);
}
