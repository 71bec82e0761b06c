/*
 * Puts tooltips away and sets up relic icons that show their own.
 */
#include "progression/selection/pickers.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/relic_icon_script.h"
#include "cards/relics/relic_data.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"

void HideAllTooltips() {
    // With no tooltip manager around there is nothing to hide, so this can be called at any time.
    if (const auto tooltips = KM_TooltipManager::Existing()) tooltips->HideTooltips();
}

void ShowRelicWithTooltip(Ref<KM_RelicIconScript> icon, KM_SO_RelicData* relic) {
    const KM_SO_ImageDatabase* images = ScripableDataSaver::Instance()->imageDatabase;
    icon->InitRelic(relic->isMod ? images->GetRelicSpriteByID(relic->RelicIconSpriteImageID()) : relic->RelicIcon(),
                    relic, 1);
    // Runs later, on hover, so icon and relic are captured by value and the relic data must
    // outlive the icon.
    icon->_mouseEnterAction = [icon, relic] {
        const auto tooltips = KM_TooltipManager::Instance();
        tooltips->HideTooltips();
        tooltips->SetRelicComponent(icon);
        tooltips->ShowTooltipRelic(relic, false);
    };
    icon->_mouseExitAction = HideAllTooltips;
}
