/*
 * Binds the members of two holder components to named fields, so that shared databases, settings
 * and runtime sets can be filled in from outside and reached through one object. There is no other
 * logic here: each Describe is a plain list of name and member pairs. The two holders are filled
 * separately, even where both have a member of the same name, such as squadDatabase or
 * relicDatabase. A new member stays unbound until it gets a line in the Describe of its own class.
 */
#include "core/data_holders.h"

#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_data.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle/flow/boss.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enrage_pattern.h"
#include "battle/flow/state.h"
#include "battle/lanes/signpost_runtime_sets.h"
#include "battle/map/map_database.h"
#include "battle/map/model_data.h"
#include "battle/map/theme_data.h"
#include "battle/units/runtime_sets.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/widgets/card_ui_settings.h"
#include "campaign/events/event_tag_manager.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/nodes/node_tier_manager.h"
#include "campaign/scenarios/scenario_data_container.h"
#include "campaign/scenarios/scenario_database.h"
#include "cards/data/card_database.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "content/images/image_database.h"
#include "content/modules/modules_database.h"
#include "core/game_parameters.h"
#include "core/save/initiate_game_data_manager.h"
#include "core/save/persistents.h"
#include "core/save/version_control.h"
#include "core/shell/audio_data.h"
#include "core/shell/settings.h"
#include "engine/animation/skeleton.h"
#include "progression/achievements/achievement_database.h"
#include "progression/buffs/buff_bonus_item.h"
#include "progression/commanders/ascension_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_manager.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/rewards/reward_result_manager.h"

REGISTER_TYPE(KM_SenceScripableDataSaver);
REGISTER_TYPE(ScripableDataSaver);

// The text is the name under which the data is looked up, and it often differs from the member's
// name. Renaming a member is free, but changing a text breaks the match with data stored under the
// old one. Every entry is required, so data for this component has to supply them all.
void KM_SenceScripableDataSaver::Describe(Fields& fields) {
    fields.Required("_moduleDatabase", moduleDatabase);
    fields.Required("_commanderDatabase", commanderDatabase);
    fields.Required("_commanderSkinDatabase", commanderSkinDatabase);
    fields.Required("_squadDatabase", squadDatabase);
    fields.Required("_spellDatabase", spellDatabase);
    fields.Required("_utilityDatabase", utilityDatabase);
    fields.Required("_relicDatabase", relicDatabase);
    fields.Required("_scenarioDatabase", scenarioDatabase);
    fields.Required("_imageDatabase", imageDatabase);
    fields.Required("_mapNodeConfigurationDatabase", mapNodeConfigurationDatabase);
    fields.Required("_persistents", persistents);
    // Relic and stats holders come in pairs, one for the player and one for the enemy. The two
    // lines of a pair differ by a single word, so check that name and member agree on the side
    // when editing them.
    fields.Required("_m_PlayerRelicPersistents", m_PlayerRelicPersistents);
    fields.Required("_m_EnemyRelicPersistents", m_EnemyRelicPersistents);
    fields.Required("_m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    fields.Required("_m_EnemyGlobalStatsMod", m_EnemyGlobalStatsMod);
    fields.Required("_m_ScenarioDataContainer", m_ScenarioDataContainer);
    fields.Required("_gameParameters", gameParameters);
    fields.Required("_initiateGameDataManager", initiateGameDataManager);
    fields.Required("_versionControl", versionControl);
    fields.Required("_so_settings", so_settings);
    fields.Required("_m_AscensionData", m_AscensionData);
    fields.Required("_m_CommanderManager", m_CommanderManager);
    fields.Required("_m_AudioData", m_AudioData);
    fields.Required("_m_AchievementDatabase", m_AchievementDatabase);
    // The field name starts with a capital after the underscore while the member doesn't. Keep the
    // spelling exactly as it is.
    fields.Required("_BuffBonusItem", buffBonusItem);
    fields.Required("_bossDatabase", bossDatabase);
    fields.Required("_enemyArmyDataDatabase", enemyArmyDataDatabase);
    fields.Required("_battleDatabase", battleDatabase);
    fields.Required("_nodeTierManager", nodeTierManager);
    fields.Required("_rewardResultManager", rewardResultManager);
    // From here on the names drop the leading underscore, apart from _RuntimeSetsDatabase. There
    // is no rule that derives a name from its member, so copy the exact text when looking one up.
    fields.Required("BattleSceneDebugger", m_BattleSceneDebugger);
    fields.Required("UnitRuntimeSets", m_UnitRuntimeSets);
    fields.Required("PlayerResource", m_PlayerResource);
    fields.Required("_RuntimeSetsDatabase", m_RuntimeSetsDatabase);
    // The initial, battling and paused states are bound as three separate fields, so each needs
    // its own entry in the data.
    fields.Required("m_InitialState", m_InitialState);
    fields.Required("m_BattlingState", m_BattlingState);
    fields.Required("m_BattlePausedState", m_BattlePausedState);
    fields.Required("m_EnragePattern", m_EnragePattern);
    fields.Required("m_BuildingRuntimeSets", m_BuildingRuntimeSets);
    fields.Required("m_MapDatabase", m_MapDatabase);
    fields.Required("m_EntitiesToSpawnDatabase", m_EntitiesToSpawnDatabase);
    fields.Required("m_ThemeDatabase", m_ThemeDatabase);
    fields.Required("m_SignpostRuntimeSets", m_SignpostRuntimeSets);
    // Here the prefix is on the field name and not on the member, the reverse of UnitRuntimeSets
    // above.
    fields.Required("m_PlayerBuildingRuntimeSets", PlayerBuildingRuntimeSets);
}

void ScripableDataSaver::Describe(Fields& fields) {
    // This override replaces the base version, so the base has to be called for its own fields to
    // be described as well. It goes first, which puts them ahead of the ones below.
    MyTools_GenericSingleton::Describe(fields);
    // The names here start with m_ where the other holder mostly uses an underscore, as in
    // m_imageDatabase and _imageDatabase. Entries can't be copied from one holder's data to the
    // other's without renaming them.
    fields.Required("m_imageDatabase", imageDatabase);
    fields.Required("m_commanderSkinDatabase", commanderSkinDatabase);
    fields.Required("m_eventTagManager", eventTagManager);
    fields.Required("m_SO_Settings", SO_Settings);
    fields.Required("m_PlayerStatsMod", PlayerStatsMod);
    fields.Required("m_EnemyStatsMod", EnemyStatsMod);
    fields.Required("m_CardSprites", CardSprites);
    // A separate field from m_SO_Settings above, with its own member. Both have to be filled.
    fields.Required("m_Settings", Settings);
    fields.Required("m_gameParameters", gameParameters);
    fields.Required("m_commanderManager", commanderManager);
    fields.Required("m_squadDatabase", squadDatabase);
    fields.Required("m_spellDatabase", spellDatabase);
    fields.Required("m_utilityDatabase", utilityDatabase);
    fields.Required("m_relicDatabase", relicDatabase);
    fields.Required("m_RelicPersistents", RelicPersistents);
    fields.Required("m_shopSkeletonDataAsset", shopSkeletonDataAsset);
}
