/*
 * Keeps a row of perk icons in step with the list of active perks. The manager rebuilds the whole
 * row on its first frame and whenever the perk count changes, taking icons from a pool and filling
 * them from the controllers. It also hooks each controller to its icon, so that later activations
 * and countdown ticks reach the icon straight from the controller, without passing through the
 * manager.
 */
#include "battle_ui/hud/perk_ui.h"

#include "battle_ui/hud/battle_icon_notif.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "cards/perks/perk_controller.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_persistent.h"
#include "core/shell/localizer.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_PerkUI);
REGISTER_TYPE(KM_PerkUIManager);

namespace {

constexpr int kPooledIcons = 2;

// A missing translation falls back to the text stored with the perk, visibly marked: a stored
// "Swift" shows as "Swift[?]".
std::string OrMarked(const std::string& translation, const std::string& stored) {
    return translation.empty() ? stored + "[?]" : translation;
}

// Assigning replaces whatever callback the controller held, so after a rebuild it drives its
// newest icon. The callbacks test the reference because the controller may outlive the icon.
void Connect(KM_PerkController& controller, Ref<KM_PerkUI> icon) {
    controller.PerkActivationAnim = [icon] {
        if (icon) icon->PlayPerkActivationAnim();
    };
    controller.PerkDeactivationAnim = [icon] {
        if (icon) icon->PlayPerkDeactivationAnim();
    };
    controller.UpdateTickAct = [icon](float countdown, float fullTick) {
        if (icon) icon->UpdatePerkTimer(countdown, fullTick);
    };
}

}  // namespace

void KM_PerkUI::Describe(Fields& fields) {
    fields.Required("m_PerkImage", m_PerkImage).Required("m_PerkTimerImage", m_PerkTimerImage);
    fields.Required("m_BattleIconNotif", m_BattleIconNotif);
    fields("m_CounterText", m_CounterText);
}

void KM_PerkUI::Init(KM_SO_PerkData* perkData, bool isInvoked) {
    m_PerkData = perkData;
    Object()->SetName(perkData->PerkName());
    if (perkData->PerkIcon()) {
        m_PerkImage->sprite = perkData->PerkIcon();
        m_BattleIconNotif->Init(m_PerkImage, isInvoked);
    }
    // A pooled icon would otherwise show the countdown of the perk it showed before.
    UpdatePerkTimer(0, 0);
    // Activated last, when name, picture and timer already belong to the new perk.
    SetActive(true);
}

void KM_PerkUI::PlayPerkActivationAnim() {
    m_BattleIconNotif->PlayAnim(m_PerkImage, true);
}

void KM_PerkUI::PlayPerkDeactivationAnim() {
    m_BattleIconNotif->PlayAnim(m_PerkImage, false);
}

// The fill is the share of the interval that `currentUpdateTick` makes up: 3 of 12 fills a
// quarter. A maximum of zero empties the overlay instead of dividing by zero.
void KM_PerkUI::UpdatePerkTimer(float currentUpdateTick, float maxUpdateTick) {
    m_PerkTimerImage->fillAmount = maxUpdateTick > 0 ? currentUpdateTick / maxUpdateTick : 0;
}

void KM_PerkUI::OnPointerEnter(const PointerEvent&) {
    const std::string& id = m_PerkData->PerkID();
    const KM_TooltipTextContent text{OrMarked(KM_Localizer::GetPerkName(id), m_PerkData->PerkName()),
                                     OrMarked(KM_Localizer::GetPerkDescription(id), m_PerkData->PerkDesc())};
    KM_TooltipManager::Instance()->ShowTooltips({text});
}

void KM_PerkUI::OnPointerExit(const PointerEvent&) {
    KM_TooltipManager::Instance()->HideTooltips();
}

void KM_PerkUIManager::Describe(Fields& fields) {
    fields("m_PerkPersistent", m_PerkPersistent);
    fields.Required("m_PerkUIPrefab", m_PerkUIPrefab).Required("m_PerkUIHolder", m_PerkUIHolder);
}

void KM_PerkUIManager::OnCreated() {
    m_PerkUIPooler.PoolObject(m_PerkUIPrefab, m_PerkUIHolder, kPooledIcons);
}

// Paired with OnDisabled, so a disabled manager gets no count changes. The perk list is optional;
// without one the row stays empty.
void KM_PerkUIManager::OnEnabled() {
    if (m_PerkPersistent) m_PerkPersistent->m_OnPerkCountChange.Add(this, &KM_PerkUIManager::OnPerkCountChange);
}

void KM_PerkUIManager::OnFirstFrame() {
    DisplayPerkIcons();
}

void KM_PerkUIManager::OnDisabled() {
    if (m_PerkPersistent) m_PerkPersistent->m_OnPerkCountChange.RemoveAll(this);
}

// Switches the holder and leaves the icons' own active flags alone, so the same row comes back
// when it is shown again.
void KM_PerkUIManager::SetVisibility(bool value) {
    m_PerkUIHolder->SetActive(value);
}

void KM_PerkUIManager::DisplayPerkIcons() {
    if (!m_PerkPersistent) return;
    // Deactivating is the only sign given here that an icon is free again, so it must happen
    // before new ones are requested below.
    for (const Ref<KM_PerkUI>& icon : m_ActivePerkUIList) icon->SetActive(false);
    m_ActivePerkUIList.clear();

    for (const std::shared_ptr<KM_PerkController>& controller : m_PerkPersistent->ActivePerks()) {
        const Ref<KM_PerkUI> icon = m_ActivePerkUIList.emplace_back(m_PerkUIPooler.GetPooled<KM_PerkUI>());
        icon->Object()->SetLocalScale(Vec3(1));
        icon->Init(controller->PerkData(), controller->IsPerkEffectInvoked());
        Connect(*controller, icon);
    }
}
