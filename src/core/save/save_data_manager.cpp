/*
 * Builds run and profile records and moves them to and from storage as JSON text under string
 * keys. `CreateNewSaveData` copies the configuration into a record, then has the initiate manager
 * add commander, deck and relics. Saving goes through `Store`, which stamps the application's
 * version. Loading goes through `Fetch`, after which that stamp is held against the last stable
 * version to decide whether the record is returned, saved again or deleted. A record in memory is
 * separate from its stored text, so changes last only once it is saved.
 */
#include "core/save/save_data_manager.h"

#include "campaign/scenarios/game_mode.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "core/save/initiate_game_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/application.h"
#include "engine/data/numbers.h"
#include "engine/data/serializer.h"
#include "engine/data/strings.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_skin_database.h"

namespace {

constexpr const char* PROFILE_KEY = "GlobalData";
// `RunKey` ends in a number, so no index can produce this key.
constexpr const char* DEBUG_RUN_KEY = "saveData_DEBUG";

// Index 2 gives `saveData_2`. Creating, loading and deleting all build the key here; with another
// format, runs already stored would no longer be found.
std::string RunKey(int saveDataIndex) {
    return "saveData_" + std::to_string(saveDataIndex);
}

const std::string& ApplicationVersion() {
    return Application::Options().version;
}

/// Empty, and so lower than any other, unless the text is two to four dotted numbers.
std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number || *number < 0) return {};
        numbers.push_back(*number);
    }
    // "1.4.2" becomes {1, 4, 2}, while "7" has too few numbers and becomes empty.
    if (numbers.size() < 2 || numbers.size() > 4) return {};
    return numbers;
}

// Takes the record by mutable reference because the stamp goes into the caller's object as well as
// into the stored text.
template <class Record>
void Store(const std::string& key, Record& record) {
    record.versionNumber = ApplicationVersion();
    GameData::Storage::Set(key, ToJson(record).Dump());
}

// Null means that the key is absent, the text does not parse, or its root is not an object.
template <class Record>
std::shared_ptr<Record> Fetch(const std::string& key) {
    if (!GameData::Storage::HasKey(key)) return nullptr;
    const std::optional<Json> json = Json::Parse(GameData::Storage::GetString(key));
    if (!json || !json->IsObject()) return nullptr;
    // A member that no longer reads, such as the name of a removed asset, keeps its default and spares the rest.
    auto record = std::make_shared<Record>();
    FromJson(*json, *record);
    return record;
}

// `CompareVersion` lets an empty version pass, so a record without a stamp has to be turned down
// here first.
bool IsAccepted(const std::string& version, const std::string& lastStableVersion) {
    return !version.empty() && KM_SaveDataManager::CompareVersion(version, lastStableVersion);
}

// The count before each push is the module's position, so ids "a" and "b" become {0, "a"} and {1,
// "b"}.
std::vector<KM_GameData::ModuleData> Ordered(const std::vector<std::string>& moduleIds) {
    std::vector<KM_GameData::ModuleData> modules;
    for (const std::string& id : moduleIds) modules.push_back({Count(modules), id});
    return modules;
}

// Endless mode draws its sector from the run's seed, so the same seed and sector count pick the
// same one. Other modes start at 1.
int FirstSectorDataIndex(const KM_SaveDataManager::SaveDataConfiguration& configuration) {
    if (configuration.gameMode != KM_GameMode::ENDLESS) return 1;
    return RandomGenerator(configuration.seed).Range(1, configuration.scenarioSectorDataCount + 1);
}

void UnlockForDrafting(KM_GameData& run, const KM_SaveDataManager::SaveDataConfiguration& configuration) {
    for (const KM_SO_CardData* card : configuration.unlockedCardList) {
        // Must come before `typeid`, which throws `std::bad_typeid` for a dereferenced null
        // pointer.
        if (!card) continue;
        if (typeid(*card) == typeid(KM_SO_SquadData)) run.m_UnlockedDraftableSquadCardId.push_back(card->CardID());
        if (typeid(*card) == typeid(KM_SO_SpellData)) run.m_UnlockedDraftableSpellCardId.push_back(card->CardID());
        if (typeid(*card) == typeid(KM_SO_UtilityCardData))
            run.m_UnlockedDraftableUtilityCardId.push_back(card->CardID());
    }
    for (const KM_SO_RelicData* relic : configuration.unlockedRelicList)
        if (relic) run.m_UnlockedDraftableRelicCardId.push_back(relic->RelicID());
}

// A skin already in the profile keeps its unlock flag; the database's default applies only to
// entries added here. A commander without a skin list is left as it is.
void AddMissingSkins(KM_GlobalData::CommanderStats& stats, const KM_SO_CommanderSkinDatabase& skinData) {
    const auto& allSkins = skinData.baseCommanderSkinList;
    const auto skins =
        std::ranges::find(allSkins, stats._commanderID, &KM_SO_CommanderSkinDatabase::CommanderSkin::commanderID);
    if (skins == allSkins.end()) return;
    for (const KM_CommanderVisual& skin : skins->commanderVisualList)
        if (!stats.FindSkin(skin.skinTranslationID))
            stats._heroSkipStats.push_back({skin.skinTranslationID, skin.defaultUnlockSkin});
}

}  // namespace

bool KM_SaveDataManager::CompareVersion(const std::string& savedataVersionNumber,
                                        const std::string& lastStableVersionNumber) {
    if (savedataVersionNumber.empty() || lastStableVersionNumber.empty()) return true;
    // Vectors compare number by number, so 1.10 ranks above 1.9, which a comparison of the texts
    // would reverse. When one is the start of the other the shorter ranks lower: 1.2 is below
    // 1.2.0.
    return ParseVersion(savedataVersionNumber) >= ParseVersion(lastStableVersionNumber);
}

std::shared_ptr<KM_GlobalData> KM_SaveDataManager::CreateNewGlobalData(KM_SO_CommanderDatabase* commanderData,
                                                                       KM_SO_CommanderSkinDatabase* skinData) {
    auto profile = std::make_shared<KM_GlobalData>();
    profile->versionNumber = ApplicationVersion();
    // On an empty profile this adds every commander, so new and older profiles get their entries
    // by the same rules.
    AddMissingEntries(*profile, commanderData, skinData);
    return profile;
}

void KM_SaveDataManager::AddMissingEntries(KM_GlobalData& globalData, KM_SO_CommanderDatabase* commanderData,
                                           KM_SO_CommanderSkinDatabase* skinData) {
    for (const KM_SO_CommanderData* commander : commanderData->GetAllCommanderData()) {
        const std::string& id = commander->commanderID;
        if (!globalData.FindCommander(id))
            globalData.m_CommanderSaveData.push_back({._commanderID = id, ._unlock = id == FIRST_COMMANDER_ID});
        // Looked up afresh, since the push may have moved the entries in memory.
        AddMissingSkins(*globalData.FindCommander(id), *skinData);
    }
}

std::shared_ptr<KM_GameData> KM_SaveDataManager::CreateNewSaveData(const SaveDataConfiguration& configuration) {
    auto run = std::make_shared<KM_GameData>();
    run->saveDataName = configuration.saveDataIndex < 0 ? DEBUG_RUN_KEY : RunKey(configuration.saveDataIndex);
    // `Store` stamps `versionNumber` again at each save but leaves `originalVersionNumber`, which
    // keeps the version that made the run.
    run->originalVersionNumber = run->versionNumber = ApplicationVersion();
    run->randomSeed = configuration.seed;
    run->showTutorial = configuration.showTutorial;
    run->currentScenarioID = configuration.scenarioID;
    run->currentScenarioTitleTextContent = configuration.scenarioTitleTextContent;
    run->gameMode = configuration.gameMode;
    run->mapNodeConfigurationData = configuration.mapNodeConfigData;
    run->commanderSkinID = configuration.commanderSkinID;
    run->ascensionLevel = configuration.ascensionLevel;
    run->worldLevel = configuration.worldLevel;
    run->dlcModuleList = Ordered(configuration.dlcModuleIDList);
    run->modModuleList = Ordered(configuration.modModuleIDList);
    run->currentSectorDataIndex = FirstSectorDataIndex(configuration);
    UnlockForDrafting(*run, configuration);
    // Comes after the seed and tutorial flag are set, because `Init` reads both. It throws for an
    // unknown commander, and then no run is returned.
    configuration.initiateGameDataManager->Init(*run, configuration.commanderID, configuration.starterDeck,
                                                configuration.starterRelicList);
    return run;
}

void KM_SaveDataManager::SaveGlobalData(const std::shared_ptr<KM_GlobalData>& globalData) {
    if (!globalData) throw std::invalid_argument("There is no profile to save");
    Store(PROFILE_KEY, *globalData);
}

// The key is the run's own name and not a slot index, so a debug run is saved under its debug key.
void KM_SaveDataManager::SaveGameData(const std::shared_ptr<KM_GameData>& gameData) {
    if (!gameData) throw std::invalid_argument("There is no run to save");
    Store(gameData->saveDataName, *gameData);
}

std::shared_ptr<KM_GlobalData> KM_SaveDataManager::LoadGlobalData(bool deleteGlobalDataOnError,
                                                                  const std::string& lastStableVersion) {
    auto profile = Fetch<KM_GlobalData>(PROFILE_KEY);
    // A null profile is passed on at once, so an absent or damaged one neither triggers the wipe
    // nor gets saved.
    if (!profile || IsAccepted(profile->versionNumber, lastStableVersion)) return profile;
    if (deleteGlobalDataOnError) {
        // Runs are kept in the same storage, so they go too.
        GameData::Storage::DeleteAll();
        return nullptr;
    }
    // Saving replaces the old stamp with the application's version, in the returned profile as
    // well.
    SaveGlobalData(profile);
    return profile;
}

std::shared_ptr<KM_GameData> KM_SaveDataManager::LoadGameData(int saveDataIndex, bool deleteSaveDataOnError,
                                                              const std::string& lastStableVersion) {
    auto run = Fetch<KM_GameData>(RunKey(saveDataIndex));
    if (!run || IsAccepted(run->versionNumber, lastStableVersion)) return run;
    if (deleteSaveDataOnError) {
        DeleteGameDataByIndex(saveDataIndex);
        return nullptr;
    }
    // An older run keeps its old stamp until it is next saved. With 1.2.0 as the stable version, a
    // run from 1.1.0 is returned, whereas one without a stamp gives null but stays in storage.
    return run->versionNumber.empty() ? nullptr : run;
}

// Takes the full storage key, the same text as a run's `saveDataName`.
void KM_SaveDataManager::DeleteGameDataByName(const std::string& name) {
    GameData::Storage::DeleteKey(name);
}

// Does not reach a debug run: index -1 gives `saveData_-1`, which is not the debug key. Delete
// that one by name.
void KM_SaveDataManager::DeleteGameDataByIndex(int saveDataIndex) {
    DeleteGameDataByName(RunKey(saveDataIndex));
}
