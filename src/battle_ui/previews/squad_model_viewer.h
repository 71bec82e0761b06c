/*
 * Declares a squad preview, which holds a camera, an object pool and the unit viewers it has
 * spawned, and the singleton that lends such previews out. The lender keeps its previews in one
 * list and can hide them together. A preview receives its squad through Init, apart from its
 * creation.
 */
#pragma once

#include "core/framework/object_pooler.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"

class Camera;
class KM_SO_SquadData;
class KM_SO_UnitData;
class KM_UnitModelViewer;

/// A whole squad in formation, filmed by one camera.
class KM_SquadModelViewer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(KM_SO_SquadData* squadData);
    void PlayAnimation();
    void PauseAnimation();

    // The leading :: is needed because inside this class the plain name Camera means this method.
    Ref<::Camera> Camera() const { return m_Camera; }

private:
    // Returns the points by value, so a caller can change them without touching the stored lists.
    std::vector<Vec2> FormationFor(int unitCount) const;
    void AddUnit(KM_SO_UnitData* unitData, Vec2 place);

    Ref<::Camera> m_Camera;
    Ref<SceneObject> m_UnitModelViewerPrefab;
    std::vector<Ref<KM_UnitModelViewer>> m_SpawnedUnitModelViewerList;
    KM_ObjectPooler m_UnitModelViewerPooler;
    std::vector<Vec2> m_Formation2;
    std::vector<Vec2> m_Formation3;
    std::vector<Vec2> m_Formation4;
    std::vector<Vec2> m_Formation5;
    std::vector<Vec2> m_Formation6;
};

/// Lends out squad previews. One is handed back by deactivating its object; loading a scene takes them all back.
class KM_SquadModelViewerManager final : public MyTools_GenericSingleton<KM_SquadModelViewerManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<KM_SquadModelViewer> GetFreeSquadModelViewer();
    Ref<KM_SquadModelViewer> SpawnSquadModelViewer();
    void HideAllSquadModelViewer();

private:
    Ref<KM_SquadModelViewer> m_SquadModelViewerPrefab;
    float m_SpawnPosY = 0;
    float m_SpawnDistanceX = 0;
    std::vector<Ref<KM_SquadModelViewer>> m_SpawnedSquadModelViewerList;
    bool isInitialized = false;
};
