/*
 * Turns the "data" object of a scenario file into KM_Scenario objects and hands the usable ones to
 * ScenarioDataManager. LoadScenario walks the entries one at a time: LoadScenarioNode builds the
 * object, with ReadSector and ReadEnemyRelics filling its nested lists, and FindScenarioFault then
 * decides whether a run can use it. An entry that fails either step is reported through Complain
 * under its id and skipped, and the entries after it still load.
 */
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_entry.h"
#include "content/modules/file_directory_manager.h"
#include "engine/data/strings.h"

namespace {

KM_Scenario::KM_SectorData ReadSector(const ModuleEntry& entry) {
    KM_Scenario::KM_SectorData sector;
    sector.sectorDataID = entry.Text("sector_data_id");
    sector.bossID = entry.Text("bossID");
    for (const std::string& id : entry.Texts("biome")) {
        const KM_Biome::Biome biome = KM_Biome::GetBiomeByID(id);
        // Compares the biome read, not its text, so a biome listed again is dropped and the first
        // mention keeps its place.
        if (std::ranges::count(sector.biomeList, biome) == 0) sector.biomeList.push_back(biome);
    }
    for (const Json& node : entry["custom_event"].Items()) {
        if (!node.IsObject()) continue;  // Named at load; read as left out.
        const ModuleEntry event(node, &KM_SO_Module::scenarioAsset, "sector_data[].custom_event[]");
        sector.customEventList.push_back({event.Whole("index"), event.Whole("sector"), event.Text("target_event_id"),
                                          event.Texts("target_commanders")});
    }
    sector.eliteEventIds = entry.Texts("elite_event");
    sector.bossEventIds = entry.Texts("boss_event");
    sector.sectorEndEventId = entry.Text("sector_end_event");
    return sector;
}

KM_Scenario::KM_SectorEnemyRelic ReadEnemyRelics(const ModuleEntry& entry) {
    KM_Scenario::KM_SectorEnemyRelic relics;
    relics.sectorNum = entry.Whole("sector");
    for (const Json& node : entry["relic_data"].Items()) {
        if (!node.IsObject()) continue;  // Named at load; read as left out.
        const ModuleEntry relic(node, &KM_SO_Module::scenarioAsset, "enemy_relic[].relic_data[]");
        // Each is a relic given to the enemy, so a slip of the keys must not hand it out millions of times.
        relics.enemyRelicDataList.push_back({relic.Whole("amount"), relic.Text("relicID")});
    }
    return relics;
}

}  // namespace

void KM_JSONManager::LoadScenarioFile_Base(const std::string& text, bool isEditor) {
    LoadScenario(OpenFile(text, KM_FileDirectoryManager::json_ScenarioPath)["data"], isEditor);
}

void KM_JSONManager::LoadScenario(const Json& data, bool isEditor) {
    for (const auto& [id, node] : data.Members()) {
        std::shared_ptr<KM_Scenario> scenario = LoadScenarioNode(id, node);
        // LoadScenarioNode has complained already when it returns null.
        if (!scenario) continue;
        // A run cannot be played on a scenario whose map or sectors the world map cannot build; the editor keeps it.
        const std::string fault = isEditor ? "" : FindScenarioFault(*scenario);
        if (fault.empty()) {
            // The move empties `scenario`, so the fault check has to come before it.
            ScenarioDataManager::Instance()->AddNewScenario(std::move(scenario));
        } else {
            Complain(id, fault);
        }
    }
}

// The try block spans the whole body, so a BadEntry thrown at any depth of the reading drops the
// half-built scenario, and the caller gets null in its place.
std::shared_ptr<KM_Scenario> KM_JSONManager::LoadScenarioNode(const std::string& scenarioID, const Json& node) try {
    const ModuleEntry entry(node);
    auto scenario = std::make_shared<KM_Scenario>();
    scenario->scenario_id = scenarioID;
    scenario->config_id = entry.Text("configID");
    scenario->title = entry.TextReference("title");
    scenario->desc = entry.TextReference("desc");
    // Any text but exactly "ENDLESS", a missing key included, makes a campaign.
    scenario->gameMode = entry.Text("gamemode") == "ENDLESS" ? KM_GameMode::ENDLESS : KM_GameMode::CAMPAIGN;
    // No sector is skipped here, so places in sectorDataList match places in the file, which the
    // sector number in FindScenarioFault's message relies on.
    for (const Json& sector : entry["sector_data"].Items())
        scenario->sectorDataList.push_back(ReadSector(ModuleEntry(sector)));
    for (const Json& relics : entry["enemy_relic"].Items()) {
        if (relics.IsObject())
            scenario->sectorEnemyRelicList.push_back(
                ReadEnemyRelics(ModuleEntry(relics, &KM_SO_Module::scenarioAsset, "enemy_relic[]")));
    }
    // Has to follow the loop above, since it sorts only what is in the list by then.
    scenario->SortEnemyRelicData();
    return scenario;
} catch (const BadEntry& fault) {
    Complain(scenarioID, fault.what());
    return nullptr;
}

// Returns the first fault found, worded for Complain, or an empty string when the scenario can be
// played.
std::string KM_JSONManager::FindScenarioFault(const KM_Scenario& scenario) const {
    // The presets must be in the list before the lookup below, or a "configID" that names one
    // would count as unknown.
    mapConfigurations->AddPresetMapNodeConfigsToConfigList();
    if (!mapConfigurations->CheckIfSameIdExist(scenario.config_id))
        return "\"configID\" names no map configuration \"" + scenario.config_id + "\", so the scenario is left out";
    if (scenario.sectorDataList.empty()) return "it has no \"sector_data\", so the scenario is left out";
    for (int i = 0; i < Count(scenario.sectorDataList); ++i) {
        const KM_Scenario::KM_SectorData& sector = scenario.sectorDataList[i];
        std::vector<std::string> missing;
        if (sector.biomeList.empty()) missing.emplace_back("\"biome\"");
        if (sector.bossID.empty()) missing.emplace_back("\"bossID\"");
        if (sector.eliteEventIds.empty()) missing.emplace_back("\"elite_event\"");
        if (sector.bossEventIds.empty()) missing.emplace_back("\"boss_event\"");
        if (missing.empty()) continue;
        // Sets the last name apart for the "or": with biome, bossID and boss_event missing, the
        // text reads "biome", "bossID" or "boss_event". With one missing, the list is empty after
        // the pop and the name stands alone.
        const std::string last = missing.back();
        missing.pop_back();
        return fmt::format("\"sector_data[{}]\" has no {}{}, which every sector needs, so the scenario is left out",
                           i + 1, Join(missing, ", "), missing.empty() ? last : " or " + last);
    }
    return {};
}
