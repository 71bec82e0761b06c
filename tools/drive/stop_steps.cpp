// Script steps that open the stops of the world map without the walk there.

#include "battle/flow/battle_data.h"
#include "battle/flow/enemy_army_data.h"
#include "campaign/stops/world_map_enemy_info_ui.h"
#include "campaign/world_map/world_map.h"
#include "cards/relics/relic_database.h"
#include "core/data_holders.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/window_type.h"
#include "core/shell/windows_manager.h"
#include "drive/script.h"

namespace {

void Scout(Script& script, const Script::Words&) {
    // Called for its effect alone, as the result is dropped, and before the singletons below are
    // dereferenced.
    script.Hands();
    const KM_SenceScripableDataSaver& data = *KM_SenceScripableDataSaver::Instance();
    const KM_SO_BattleData& battle = *data.battleDatabase->DataList().at(0);
    const RelicList& relics = data.relicDatabase->enemyRelicListDatabase;
    const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_WorldMapEnemyInfoUI>(
        KM_WindowType::WorldMapPrefab::WorldMapEnemyInfoUI);
    window->AssignEnemySquad(battle.GetRandomArmyData(0)->SquadList());
    // Needs at least two relics in the enemy list. The first is given twice, so the window also
    // has to deal with a duplicate.
    window->AssignEnemyRelic({relics.at(0), relics.at(1), relics.at(0)});
    window->AssignObjective(battle.ObjectiveList());
    // Shown last, once squad, relics and objectives are assigned.
    window->Show();
}

// The souls are replaced, not added to, and a fraction is cut off: 99.9 gives 99. They are set
// before the shop opens, so it opens on the new amount.
void OpenShop(Script&, const Script::Words& words) {
    KM_SaveDataContainer::Run().souls = TruncateToInt(words.Number(0));
    KM_WorldMap::Instance()->OpenShop();
}

void OpenCampfire(Script&, const Script::Words&) {
    KM_WorldMap& map = *KM_WorldMap::Instance();
    // The current event is ended before the rest opens, which OpenShop above does not do.
    map.EndEvent();
    map.OpenRest();
}

}  // namespace

REGISTER_SCRIPT_STEP("scout", Scout);
REGISTER_SCRIPT_STEP("shop", OpenShop);
REGISTER_SCRIPT_STEP("campfire", OpenCampfire);
