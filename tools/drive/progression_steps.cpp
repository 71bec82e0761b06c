// Script steps that stand in for hours of play.

#include "battle/flow/practice_battle.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/shell/change_screen.h"
#include "core/shell/windows_manager.h"
#include "drive/script.h"
#include "progression/buffs/buff_bonus_ui.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_manager.h"
#include "progression/selection/commander_selection_ui.h"

namespace {

// Word 0 is the level and word 1 the ascension level. Experience is stored as a running total, so
// level 5 is written as the total needed for level 4. Fractions are dropped: "4.7" counts as 4.
void MakeVeteran(Script& script, const Script::Words& words) {
    // The stand-in run lives in the running game, so a script may begin with this step.
    script.Hands();
    // Has to come before the lookup below, which takes the commander's ID from the current run.
    PracticeBattle{}.Prepare();
    const KM_SO_CommanderManager* curve = KM_SenceScripableDataSaver::Instance()->m_CommanderManager;
    auto* stats = KM_SaveDataContainer::Profile().FindCommander(KM_SaveDataContainer::Run().commanderID);
    // Script::Run catches this and puts the script's name and line number in front.
    if (!stats) throw std::runtime_error("the profile knows no " + KM_SaveDataContainer::Run().commanderID);
    stats->_commmanderEXP = curve->GetTotalExpNeededForLevel(TruncateToInt(words.Number(0)) - 1);
    stats->_commanderAscensionLevel = TruncateToInt(words.Number(1));
}

// Does not call Hands() itself, so it relies on an earlier step having brought the game up.
void OpenSelection(Script&, const Script::Words&) {
    KM_WindowsManager::Instance()
        ->CloneWindow<KM_CommanderSelectionUI>(KM_WindowType::MainMenuPrefab::CommanderSelectionUI)
        ->InitCommander(KM_SenceScripableDataSaver::Instance()->commanderDatabase->GetAllCommanderData());
}

void OfferBuffs(Script&, const Script::Words&) {
    KM_WindowsManager::Instance()
        ->CloneWindow<KM_BuffBonusUI>(KM_WindowType::WorldMapPrefab::BuffBonusUI)
        ->ShowBuffBonusUI();
}

/// Fills the run's deck to its limit with the basic soldier, so that the next card taken asks for a discard.
void FillDeck(Script&, const Script::Words&) {
    // Both the squad database and the deck limit are read from the map, so the world map has to be
    // there already.
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    KM_GameData& run = KM_SaveDataContainer::Run();
    // The loop counts the cards already held: with a limit of 30 and 12 cards in the deck it adds
    // 18, and a deck at or over the limit is left alone.
    const auto* squad = map->squadDatabase->GetCardDataById<KM_SO_SquadData>("SquadID_AD_T1_002_1_0");
    while (run.GetDeckCardAmount() < map->gameParameters->STARTING_MAX_INVENTORY_DECK) run.AddSquad(squad, 0);
}

// Only the exact word "won" makes a victory; any other word is a defeat, and a missing one throws.
// The result and the figures are written before the scene change, so that they are in place when
// the game-over scene loads.
void FinishRun(Script&, const Script::Words& words) {
    KM_GameData& run = KM_SaveDataContainer::Run();
    run.isCampaignWin = words[0] == "won";
    run.m_WinBattleAmount_Count = 12;
    run.m_PlayTime = 1800;
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::GAMEOVER);
}

}  // namespace

// These run while the program's statics are set up, so the names are known before Script::Run
// looks for them. Their order does not matter.
REGISTER_SCRIPT_STEP("veteran", MakeVeteran);
REGISTER_SCRIPT_STEP("commanders", OpenSelection);
REGISTER_SCRIPT_STEP("buffs", OfferBuffs);
REGISTER_SCRIPT_STEP("finish-run", FinishRun);
REGISTER_SCRIPT_STEP("full-deck", FillDeck);
