/*
 * Shows the player's and the enemy's relics as two rows of pooled icons, with copies of a relic
 * sharing one icon and a count badge. Both sides run through the same rebuild, on the first frame
 * and on each change of their relic count. The rebuild links icon and controller both ways: the
 * controller plays animations on the icon, and the icon hands the controller to the tooltip.
 * Hovering only sets a flag, and the tooltip itself is refreshed frame by frame.
 */
#include "battle_ui/hud/relic_ui.h"

#include "battle_ui/hud/battle_icon_notif.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_RelicUI);
REGISTER_TYPE(KM_RelicUIManager);

namespace {

constexpr int kPooledIcons = 2;

}  // namespace

void KM_RelicUI::Describe(Fields& fields) {
    fields.Required("imageDatabase", imageDatabase).Required("m_RelicImage", m_RelicImage);
    fields.Required("m_RelicCountBg", m_RelicCountBg).Required("m_RelicCountTMP", m_RelicCountTMP);
    fields.Required("m_BattleIconNotif", m_BattleIconNotif);
}

// Leaves the controller to SetRelicController, which the manager calls right after. The badge
// starts hidden because a pooled icon may still show the count of its former relic;
// UpdateTextCount brings it back for copies.
void KM_RelicUI::Init(KM_SO_RelicData* relicData) {
    m_RelicData = relicData;
    Object()->SetName(relicData->RelicName());
    // Mod relics name their picture by an ID that is looked up in the image database, while the
    // others carry the sprite themselves.
    m_RelicImage->sprite = relicData->isMod ? imageDatabase->GetRelicSpriteByID(relicData->RelicIconSpriteImageID())
                                            : relicData->RelicIcon();
    SetActive(true);
    m_RelicCountBg->SetActive(false);
}

void KM_RelicUI::UpdateTextCount(int count) {
    m_RelicCountBg->SetActive(true);
    m_RelicCountTMP->SetText(std::to_string(count));
}

void KM_RelicUI::PlayRelicActivationAnim() {
    m_BattleIconNotif->PlayAnim(m_RelicImage, true);
}

void KM_RelicUI::PlayRelicDeactivationAnim() {
    m_BattleIconNotif->PlayAnim(m_RelicImage, false);
}

void KM_RelicUI::OnPointerEnter(const PointerEvent&) {
    isMouseHover = true;
}

void KM_RelicUI::OnPointerExit(const PointerEvent&) {
    isMouseHover = false;
    KM_TooltipManager::Instance()->HideTooltips();
}

// Asking for the tooltip again in every hovered frame keeps its text current while the relic's
// counters change.
void KM_RelicUI::OnLateFrame() {
    if (isMouseHover) KM_TooltipManager::Instance()->ShowTooltipRelic(m_RelicData, false, m_RelicController.get());
}

void KM_RelicUI::OnDisabled() {
    // Else a tooltip shown while the pointer rested on it would stay when the icon goes away.
    const Ref<KM_TooltipManager> tooltips = KM_TooltipManager::Existing();
    // The exchange clears the flag, so a reused icon doesn't start out hovered. An icon that
    // wasn't hovered leaves the tooltip alone, as it may belong to something else. The manager is
    // looked up with a null check because it may be gone already.
    if (std::exchange(isMouseHover, false) && tooltips) tooltips->HideTooltips();
}

void KM_RelicUIManager::Describe(Fields& fields) {
    fields.Required("m_RelicUIPrefab", m_RelicUIPrefab);
    fields.Required("m_PlayerRelicUIHolder", m_PlayerRelicUIHolder)
        .Required("m_EnemyRelicUIHolder", m_EnemyRelicUIHolder);
}

// Fetches both relic lists here because OnEnabled subscribes to them, and fills the pools before
// the first rebuild asks for icons.
void KM_RelicUIManager::OnCreated() {
    m_PlayerRelicPersistents = KM_SenceScripableDataSaver::Instance()->m_PlayerRelicPersistents;
    m_EnemyRelicPersistents = KM_SenceScripableDataSaver::Instance()->m_EnemyRelicPersistents;
    m_PlayerRelicUIPooler.PoolObject(m_RelicUIPrefab, m_PlayerRelicUIHolder, kPooledIcons);
    m_EnemyRelicUIPooler.PoolObject(m_RelicUIPrefab, m_EnemyRelicUIHolder, kPooledIcons);
}

void KM_RelicUIManager::OnEnabled() {
    if (m_PlayerRelicPersistents) {
        m_PlayerRelicPersistents->m_OnRelicCountChange.Add(this, &KM_RelicUIManager::OnPlayerRelicCountChange);
    }
    if (m_EnemyRelicPersistents) {
        m_EnemyRelicPersistents->m_OnRelicCountChange.Add(this, &KM_RelicUIManager::OnEnemyRelicCountChange);
    }
}

// Draws the relics that were already there before any change was announced.
void KM_RelicUIManager::OnFirstFrame() {
    OnPlayerRelicCountChange();
    OnEnemyRelicCountChange();
}

void KM_RelicUIManager::OnDisabled() {
    for (KM_SO_RelicPersistents* relics : {m_PlayerRelicPersistents, m_EnemyRelicPersistents}) {
        if (relics) relics->m_OnRelicCountChange.RemoveAll(this);
    }
}

void KM_RelicUIManager::OnPlayerRelicCountChange() {
    DisplayRelicIcons(m_PlayerActiveRelicUIList, m_PlayerRelicUIPooler, m_PlayerRelicPersistents);
}

void KM_RelicUIManager::OnEnemyRelicCountChange() {
    DisplayRelicIcons(m_EnemyActiveRelicUIList, m_EnemyRelicUIPooler, m_EnemyRelicPersistents);
}

// Rebuilds one side's row from nothing; a side without a relic list is skipped. For relics A, B, A
// the first two controllers each take an icon, and the third finds A's icon and turns on its
// badge, so two icons show.
void KM_RelicUIManager::DisplayRelicIcons(std::vector<Ref<KM_RelicUI>>& activeUIList, KM_ObjectPooler& objectPooler,
                                          const KM_SO_RelicPersistents* relicPersistent) {
    if (!relicPersistent) return;
    // The old icons must be let go before the loop takes new ones, and the list must be empty, or
    // the search for copies would find icons of the previous row.
    for (const Ref<KM_RelicUI>& icon : activeUIList) icon->SetActive(false);
    activeUIList.clear();

    for (const std::shared_ptr<KM_RelicController>& controller : relicPersistent->ActiveRelics()) {
        KM_SO_RelicData* relic = controller->RelicData();
        // Searches only the icons placed so far in this pass, so the first copy always opens the
        // icon and later ones join it.
        Ref<KM_RelicUI> icon = GetActiveUIByData(activeUIList, *relic);
        if (icon) {
            icon->UpdateTextCount(relicPersistent->GetSimilarRelicCount(relic));
        } else {
            icon = activeUIList.emplace_back(objectPooler.GetPooled<KM_RelicUI>());
            icon->Init(relic);
            controller->RelicActivationAnim = [icon] {
                if (icon) icon->PlayRelicActivationAnim();
            };
            controller->RelicDeactivationAnim = [icon] {
                if (icon) icon->PlayRelicDeactivationAnim();
            };
        }
        // Runs for copies too, so all controllers of a relic point at the shared icon. The icon in
        // turn keeps the last one it is given, and its tooltip reads that controller.
        controller->SetRelicUI(icon);
        icon->SetRelicController(controller);
    }
}

// Compares relic IDs rather than addresses, so two data objects with the same ID count as copies.
// Returns an empty reference when no icon matches.
Ref<KM_RelicUI> KM_RelicUIManager::GetActiveUIByData(const std::vector<Ref<KM_RelicUI>>& activeUIList,
                                                     const KM_SO_RelicData& relicData) {
    for (const Ref<KM_RelicUI>& icon : activeUIList) {
        if (icon->RelicData()->RelicID() == relicData.RelicID()) return icon;
    }
    return {};
}
