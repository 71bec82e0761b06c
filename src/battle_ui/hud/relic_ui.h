/*
 * Declares a relic's icon and the manager of both sides' rows. An icon needs both Init, for its
 * data, and SetRelicController, for its tooltip, before it is ready to be hovered. The manager
 * holds a separate list, pool and holder for each side and passes them to shared static helpers,
 * so that a change on one side never redraws the other.
 */
#pragma once

#include "core/framework/object_pooler.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Image;
class KM_BattleIconNotif;
class KM_RelicController;
class KM_SO_ImageDatabase;
class KM_SO_RelicData;
class KM_SO_RelicPersistents;
class Label;

/// A relic's icon in battle, with a badge for several copies and a tooltip that follows its counters.
class KM_RelicUI final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    // Runs after the pointer callbacks have set or cleared the hover flag, and does nothing while
    // the pointer is elsewhere.
    void OnLateFrame() override;
    void OnDisabled() override;
    unsigned Interests() const override { return 0; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Init(KM_SO_RelicData* relicData);
    void UpdateTextCount(int count);
    void PlayRelicActivationAnim();
    void PlayRelicDeactivationAnim();

    KM_SO_RelicData* RelicData() const { return m_RelicData; }
    const std::shared_ptr<KM_RelicController>& RelicController() const { return m_RelicController; }
    void SetRelicController(std::shared_ptr<KM_RelicController> value) { m_RelicController = std::move(value); }

private:
    // Set by Init and not owned. The manager also reads its ID to find copies.
    KM_SO_RelicData* m_RelicData = nullptr;
    // Shared, so the controller stays alive for the tooltip as long as the icon refers to it. A
    // hidden pooled icon keeps its last controller until it is reused.
    std::shared_ptr<KM_RelicController> m_RelicController;
    KM_SO_ImageDatabase* imageDatabase = nullptr;
    Ref<Image> m_RelicImage;
    Ref<SceneObject> m_RelicCountBg;
    Ref<Label> m_RelicCountTMP;
    Ref<KM_BattleIconNotif> m_BattleIconNotif;
    // True between pointer enter and exit; being disabled clears it as well, since no exit event
    // may follow.
    bool isMouseHover = false;
};

/// The two rows of relic icons, the player's and the enemy's.
class KM_RelicUIManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void OnPlayerRelicCountChange();
    void OnEnemyRelicCountChange();
    // Static, so it can touch only the side it is given.
    static void DisplayRelicIcons(std::vector<Ref<KM_RelicUI>>& activeUIList, KM_ObjectPooler& objectPooler,
                                  const KM_SO_RelicPersistents* relicPersistent);
    static Ref<KM_RelicUI> GetActiveUIByData(const std::vector<Ref<KM_RelicUI>>& activeUIList,
                                             const KM_SO_RelicData& relicData);

    // Either may be null, in which case that side is neither subscribed to nor drawn.
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* m_EnemyRelicPersistents = nullptr;
    Ref<SceneObject> m_RelicUIPrefab;
    KM_ObjectPooler m_PlayerRelicUIPooler;
    KM_ObjectPooler m_EnemyRelicUIPooler;
    Ref<SceneObject> m_PlayerRelicUIHolder;
    Ref<SceneObject> m_EnemyRelicUIHolder;
    // The icons on show, one for each distinct relic ID, in the order in which the relics first
    // appear.
    std::vector<Ref<KM_RelicUI>> m_PlayerActiveRelicUIList;
    std::vector<Ref<KM_RelicUI>> m_EnemyActiveRelicUIList;
};
