/*
 * Turns focus on a level mark into its highlight and whatever hover actions its owner has set.
 */
#include "progression/selection/level_up_rewards_icon_script.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_LevelUpRewardsIconScript);

void KM_LevelUpRewardsIconScript::Describe(Fields& fields) {
    fields.Required("unlockedIconImage", unlockedIconImage).Required("selectableComp", selectableComp);
    fields.Required("highlighterObject", highlighterObject);
}

// The icon is registered before the action runs, so a tooltip raised by the action can find it.
// Without an action, only the highlighter lights up.
void KM_LevelUpRewardsIconScript::OnSelect() {
    if (_mouseEnterAction) {
        KM_TooltipManager::Instance()->SetLevelUpRewardIconComponent(this);
        _mouseEnterAction();
    }
    highlighterObject->SetActive(true);
}

void KM_LevelUpRewardsIconScript::OnDeselect() {
    if (_mouseExitAction) _mouseExitAction();
    highlighterObject->SetActive(false);
}

void KM_LevelUpRewardsIconScript::ShowUnlockedIcon() {
    unlockedIconImage->SetActive(true);
}

void KM_LevelUpRewardsIconScript::HideUnlockedIcon() {
    unlockedIconImage->SetActive(false);
}
