#pragma once

#include "core/framework/singleton.h"
#include "engine/engine.h"

class AnimationSet;
class Animator;
class Camera;
struct Extent;
class KM_SO_UnitData;
class Sprite;
class SpriteRenderer;

/// One animated unit, put together from four sprites far from everything else and filmed by its own camera.
class KM_UnitModelViewer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(KM_SO_UnitData* unitData, bool activateCamera);
    /// A part without a sprite is hidden.
    void InitSprite(Sprite* headSprite, Sprite* leftArmSprite, Sprite* rightArmSprite, Sprite* bodySprite,
                    AnimationSet* runtimeAnimatorController);
    /// Shrinks the largest bosses to fit the picture.
    void InitBossView(KM_SO_UnitData* unitData);
    /// Walks on the spot, in real time.
    void PlayAnimation();
    void PauseAnimation();
    void ToggleFacing(bool front);
    /// Widens the extent to hold its feet and all that it shows.
    void AddFigureTo(Extent& extent) const;

    Ref<::Camera> Camera() const { return m_Camera; }

private:
    void FrameUnit();

    Ref<::Camera> m_Camera;
    Ref<Animator> m_MyAnimator;
    Ref<SpriteRenderer> m_HeadRenderer;
    int m_HeadSortingOrder = 0;
    Ref<SpriteRenderer> m_BodyRenderer;
    int m_BodySortingOrder = 0;
    Ref<SpriteRenderer> m_ArmLRenderer;
    int m_ArmLSortingOrder = 0;
    Ref<SpriteRenderer> m_ArmRRenderer;
    int m_ArmRSortingOrder = 0;
    Vec3 m_DefaultLArmPosition{0};
    Vec3 m_DefaultRArmPosition{0};
    Vec3 m_DefaultBodyPosition{0};
    Vec3 m_DefaultHeadPosition{0};
    Ref<SceneObject> m_RendererContainerTransform;
};

/// Lends out unit rigs. A rig is handed back by deactivating its object; loading a scene takes them all back.
class KM_UnitModelViewerManager final : public MyTools_GenericSingleton<KM_UnitModelViewerManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<KM_UnitModelViewer> GetFreeModelViewer();
    std::vector<Ref<KM_UnitModelViewer>> GetListOfFreeModelViewer(int count);
    Ref<KM_UnitModelViewer> SpawnUnitModelViewer();
    void HideAllUnitModelViewer();

private:
    Ref<KM_UnitModelViewer> m_UnitModelViewerPrefab;
    float m_SpawnPosY = 0;
    float m_SpawnDistanceX = 0;
    std::vector<Ref<KM_UnitModelViewer>> m_SpawnedUnitModelViewerList;
    bool isInitialized = false;
};
