/*
 * Lets the player step through a commander's ascension levels and shows the relics that each one
 * brings. SaveSelectedCommander must come first, since it sets the range and the starting level;
 * ShowUI then reveals the selector. Each step goes through DisplayCommanderAscensionLevel, which
 * updates the chosen level, the relics for the new run and the icons together. The canvas group's
 * interactable flag also serves as the test for whether stepping is allowed.
 */
#include "progression/selection/ascension_selector.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/relic_icon_script.h"
#include "cards/relics/relic_data.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "engine/ui/ui.h"
#include "progression/commanders/ascension_data.h"
#include "progression/commanders/commander_data.h"
#include "progression/selection/pickers.h"

REGISTER_TYPE(KM_AscensionSelector);

void KM_AscensionSelector::Describe(Fields& fields) {
    fields.Required("m_CanvasGroup", m_CanvasGroup).Required("m_LevelText", m_LevelText);
    fields.Required("m_PrevLevelButton", m_PrevLevelButton).Required("m_NextLevelButton", m_NextLevelButton);
    fields.Required("m_UIHolder", m_UIHolder).Required("m_DescriptionPanel", m_DescriptionPanel);
    fields.Required("m_NoneRelicText", m_NoneRelicText).Required("m_RelicsUIHolder", m_RelicsUIHolder);
    fields.Required("m_RelicUIPrefab", m_RelicUIPrefab);
}

void KM_AscensionSelector::OnCreated() {
    m_AscensionData = KM_SenceScripableDataSaver::Instance()->m_AscensionData;
    // The pool has to be filled before a level is displayed, because the relic icons are drawn
    // from it.
    m_RelicUIPooler.PoolObject(m_RelicUIPrefab, m_RelicsUIHolder, 1);
    m_PrevLevelButton->onClick.Add(this, &KM_AscensionSelector::PrevLevel);
    m_NextLevelButton->onClick.Add(this, &KM_AscensionSelector::NextLevel);
}

void KM_AscensionSelector::SaveSelectedCommander(KM_SO_CommanderData* commander) {
    HideUI(true);
    const int reached = KM_SaveDataContainer::Profile().GetCommanderAscensionLevel(commander->commanderID);
    // A negative level counts as zero, which makes HasLevelsToChoose false and brings up the
    // description panel below.
    m_MaxLevel = std::max(0, reached);
    m_DescriptionPanel->SetActive(!HasLevelsToChoose());
    // Without this reset, a commander with no level reached would start its run with the level and
    // relics of the one picked before.
    if (reached <= 0) {
        m_CurrentLevel = 0;
        m_SelectedRelics.clear();
        return;
    }
    m_PrevLevelButton->SetActive(true);
    m_NextLevelButton->SetActive(true);
    DisplayCommanderAscensionLevel(m_MaxLevel);
}

void KM_AscensionSelector::ShowRelicTooltip() {
    // Only a relic on show has its tooltip shown, not the last one of a level left behind.
    if (!m_ActiveRelicsUI.empty()) m_ActiveRelicsUI.back()->ShowTooltip();
}

void KM_AscensionSelector::ShowUI() {
    SetVisible(true);
    m_UIHolder->SetActive(true);
}

void KM_AscensionSelector::HideUI(bool hideHolder) {
    SetVisible(false);
    if (hideHolder) m_UIHolder->SetActive(false);
}

void KM_AscensionSelector::StepLevel(int step) {
    // Level 0 is a choice too, hence the extra one: a highest level of 3 gives four choices, 0 to
    // 3.
    if (m_CanvasGroup->interactable) DisplayCommanderAscensionLevel(CycleIndex(m_CurrentLevel, step, m_MaxLevel + 1));
}

void KM_AscensionSelector::ControllerStepLevel(int step) {
    // StepLevel makes the same check, but without this one a hidden selector would still pop up a
    // relic tooltip.
    if (!m_CanvasGroup->interactable) return;
    StepLevel(step);
    ShowRelicTooltip();
}

void KM_AscensionSelector::DisplayCommanderAscensionLevel(int level) {
    m_CurrentLevel = level;
    m_LevelText->SetText(std::to_string(level));
    const auto* relics = m_AscensionData->GetRelicsByLevel(level);
    // The relics are copied, and a level without a list leaves the selection empty.
    m_SelectedRelics = relics ? *relics : std::vector<KM_SO_RelicData*>();
    DisplayCommanderRelicUIs(relics);
}

void KM_AscensionSelector::DisplayCommanderRelicUIs(const std::vector<KM_SO_RelicData*>* relics) {
    ClearRelicUIs();
    // The text depends on the list being absent, not on its length.
    m_NoneRelicText->SetActive(!relics);
    if (!relics) return;
    for (KM_SO_RelicData* relic : *relics) {
        const auto icon = m_RelicUIPooler.GetPooled<KM_RelicIconScript>();
        icon->InitRelic(relic->RelicIcon(), relic, 1);
        // Both pointer actions are set on each use, because a pooled icon may still carry those of
        // an earlier relic.
        icon->_mouseEnterAction = [icon, relic] {
            const auto tooltips = KM_TooltipManager::Instance();
            tooltips->SetRelicComponent(icon);
            tooltips->ShowTooltipRelic(relic, false);
        };
        icon->_mouseExitAction = HideAllTooltips;
        icon->SetActive(true);
        m_ActiveRelicsUI.push_back(icon);
    }
}

void KM_AscensionSelector::ClearRelicUIs() {
    for (const auto& icon : m_ActiveRelicsUI) icon->SetActive(false);
    m_ActiveRelicsUI.clear();
}

void KM_AscensionSelector::SetVisible(bool visible) {
    m_CanvasGroup->alpha = visible ? 1 : 0;
    // Setting alpha alone would leave an invisible selector that still takes clicks and steps.
    m_CanvasGroup->interactable = m_CanvasGroup->blocksPointer = visible;
}
