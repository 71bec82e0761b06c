#pragma once

#include "content/loading/module_checker.h"

#include <map>
#include <set>

#include "campaign/events/event.h"
#include "content/modules/module_files.h"
#include "engine/data/json.h"

class KM_SO_BattleDataList;
class KM_SO_BossDatabase;
class KM_SO_CardData;
class KM_SO_CommanderDatabase;
class KM_SO_CardEffectsDatabase;
class KM_SO_Factions;
class KM_SO_ImageDatabase;
class KM_SO_ModulesDatabase;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_State;
class KM_SO_UnitDead;
class KM_SO_UtilityCardDatabase;
class KM_SO_CardDatabase;
class KM_SO_MapNodeConfigurationDatabase;
class KM_SO_Module;
class KM_SO_UnitAttack;
class KM_SO_UnitData;
class ModuleEntry;
struct ModuleFile;
enum class KM_EventType;
enum class KM_Allegiance;
enum class KM_CardType;
struct KM_Scenario;

/// Reads the files of modules into the content databases, and lets the editors change what has been read.
class KM_JSONManager final : public Component {
public:
    void Describe(Fields& fields) override;

    // Discovery.
    void ImportModules_Mod();
    void ImportNewModule(const std::string& modDataFilePath, const std::string& modFolderPath);

    // Whole files, given as their text.
    /// Call before each module.
    void InitImport(const std::string& moduleName = {});
    /// Also names the module's files as its descriptor lists them.
    void InitImport(const KM_SO_Module& module);
    /// Forgets the event files of earlier modules, in which later ones look up passages.
    void ClearContentJsonNode();
    /// Folder modules' files are parsed once for reading and checking; this lets go of them.
    void ForgetParsedFiles() { m_Parsed.Clear(); }
    /// The event files read since the last clear, in reading order.
    const std::vector<Json>& ContentJsonNodes() const { return contentJsonNodeList; }
    void LoadDialogFile_Base(const std::string& text, const std::string& moduleName);
    void ImportEvents(const std::string& eventContentText, const std::string& eventTitleText, bool isEditor);
    /// Outside the editors, a scenario that could not be played is left out.
    void LoadScenarioFile_Base(const std::string& text, bool isEditor = false);
    void LoadRelicFile_Base(const std::string& text);
    void LoadUtilityFile_Base(const std::string& text);
    void LoadSpellFile_Base(const std::string& text);
    void LoadSquadFile_Base(const std::string& text);

    // The "data" object of one file.
    void LoadScenario(const Json& data, bool isEditor = false);
    void LoadRelic(const Json& data);
    void LoadUtility(const Json& data);
    void LoadSpell(const Json& data);
    /// Player squads first, then enemy squads; the two share one space of ids.
    void LoadSquad(const Json& data);

    /// Names in the log each id of the module's files that points at nothing. Call once the whole load is in.
    void CheckModule(const KM_SO_Module& module);
    /// For an editor: what the load would name of `value` at `key` of the object at `place` ("choice[2]", "" for the
    /// entry) of the entry `entryId` of one of the module's files, in the words of its line after
    /// "module <name>, <file>, <entry>: "; empty when it would name nothing. `entry` is the entry as it would be
    /// written, with the value in place.
    std::string ValueProblem(const KM_SO_Module& module, std::string KM_SO_Module::*file, std::string_view place,
                             std::string_view key, const Json& value, const Json& entry,
                             const std::string& entryId) const;
    /// For an editor: all that the load would name of the values of one entry as it would be written, each in the
    /// words of its line after "module <name>, <file>, <entry>: ". `passages` is the event file as the edit would
    /// write it, looked through before those that were read.
    std::vector<std::string> EntryProblems(const KM_SO_Module& module, std::string KM_SO_Module::*file,
                                           const std::string& entryId, const Json& entry,
                                           const Json* passages = nullptr) const;

    // Single entries. Each is only built, not added to its database; null when the entry is unusable.
    std::shared_ptr<KM_Event> LoadEventNode(const std::string& eventId, const Json& node);
    std::shared_ptr<KM_Scenario> LoadScenarioNode(const std::string& scenarioID, const Json& node);
    KM_SO_RelicData* LoadRelicData(const std::string& relicID, const Json& node);
    /// The allegiance only chooses a squad's faction.
    KM_SO_CardData* LoadCardData(const std::string& cardID, const Json& node, KM_CardType cardType,
                                 KM_Allegiance allegiance);

    // Edits of a module's texts. They change the texts in memory only; the editor saves the file.
    void ModifyTextContent_Mod(const std::string& textContentID, const std::string& editedText,
                               const std::string& languageCode, const std::string& moduleName);
    void SwitchTextContent_Mod(const std::string& oldTextContentID, const std::string& newTextContentID,
                               const std::string& moduleName);
    void CopyTextContent_Mod(const std::string& oldTextContentID, const std::string& newTextContentID,
                             const std::string& moduleName);
    void RemoveTextContent_Mod(const std::string& textContentID, const std::string& moduleName);

    // Edits of a passage in the run-time pool.
    void ModifyEventDialogTextContentInDatabase_Term(const std::string& eventID, const std::string& key);
    void ModifyEventTitleTextContentInDatabase_Term(const std::string& eventID, const std::string& key);
    void ModifyEventDialogTextContentInDatabase_Mod(const std::string& eventID, const std::string& key);
    void ModifyEventTitleTextContentInDatabase_Mod(const std::string& eventID, const std::string& key);
    void ModifyCommandInDatabase(const std::string& eventID, const std::vector<std::string>& commands);
    void ModifyChoiceRequirementInDatabase(const std::string& eventID, const std::string& eventChoiceID,
                                           const std::vector<std::string>& requirements);
    void ModifyBattleAndShopEventInDatabase(const std::string& eventID,
                                            const std::optional<KM_Event::Battle>& eventBattle,
                                            const std::optional<KM_Event::Shop>& eventShop);
    /// An empty image id removes the portrait. `imageType` is "static" or "anim".
    void ModifyCharaPortraitImageInDatabase(const std::string& eventID, const std::string& imageType,
                                            const std::string& imageID);
    void ModifyEventImageInDatabase(const std::string& eventID, const std::string& imageID);

private:
    /// What the game and the loaded modules hold, for looking up what the module names.
    ContentHoldings HoldingsFor(const KM_SO_Module& module) const;
    /// The file's whole document, or null after a complaint; good until the next call. Later complaints name this
    /// file.
    const Json& OpenFile(const std::string& text, const char* fileName);
    /// The name under which the current module lists the file of that standard name.
    std::string ListedName(const char* fileName) const;
    void Complain(const std::string& entry, const std::string& problem) const;
    /// With `makesMissing`, a listed file that does not exist is made from the empty template. A list that the
    /// descriptor did not have (`isListed` false) names the standard file, which is made in silence.
    void ReadListedFiles(KM_SO_Module& module, const ModuleFile& file, const Json& lists, bool makesMissing,
                         bool isListed);

    void LoadEventFile_Base(const std::string& text);
    void LoadTitleFile_Base(const std::string& text);
    void LoadEvent(const Json& list, KM_EventType eventType);
    void AddEventStarterID(const std::string& eventId, KM_EventType eventType,
                           const std::vector<KM_Biome::Biome>& biomes);
    /// Loads the passage unless this import has handled it. False when no file defines it.
    bool ResolveEvent(const std::string& eventId);
    void ResolveFollowUp(const std::string& eventId, const char* kind, const std::string& from);
    void LoadPostponedEvents();

    /// Why a run of this scenario could not be played; empty when it can.
    std::string FindScenarioFault(const KM_Scenario& scenario) const;

    void LoadCards(const Json& cards, KM_CardType cardType, KM_Allegiance allegiance, KM_SO_CardDatabase& database);
    void ReadCommonCardKeys(KM_SO_CardData& card, const ModuleEntry& entry) const;
    KM_SO_CardData* ReadSpell(const ModuleEntry& entry) const;
    KM_SO_CardData* ReadSquad(const ModuleEntry& entry, KM_Allegiance allegiance) const;
    KM_SO_UnitAttack* ReadAttack(const ModuleEntry& entry) const;
    void ReadUnitLook(KM_SO_UnitData& unit, const ModuleEntry& entry) const;

    ParsedFiles m_Parsed;
    /// A folder module's files are kept parsed until it is checked.
    bool m_KeepsParsed = false;
    Json m_Opened;
    /// The files of json/ that the lines of the module's missing files have named as meant.
    std::set<std::string> m_Meant;

    KM_SO_MapNodeConfigurationDatabase* mapConfigurations = nullptr;
    KM_SO_ModulesDatabase* moduleDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityCardDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_ImageDatabase* imageDatabase = nullptr;
    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
    KM_SO_Factions* ashenDominionFaction = nullptr;  ///< Of player squads.
    KM_SO_Factions* lanternAccordFaction = nullptr;  ///< Of enemy squads.
    KM_SO_UnitDead* unitDeadCommon = nullptr;
    KM_SO_State* unitBehavior = nullptr;
    KM_SO_BossDatabase* bossDatabase = nullptr;
    KM_SO_BattleDataList* battleDatabase = nullptr;
    KM_SO_CommanderDatabase* commanderDatabase = nullptr;
    std::vector<Json> contentJsonNodeList;
    /// "card/", "relic/" or "passage/" and the id of each entry refused since the last clear, already named.
    std::set<std::string> m_Refused;
    std::set<std::string> loadedEventIDList;
    /// By module: the passages built from its own or an earlier module's files during its import.
    std::map<std::string, std::set<std::string>> m_PassagesRead;
    /// By module: the standard names of its files that could not be parsed in this load.
    std::map<std::string, std::set<std::string>> m_BrokenFiles;
    /// Passages at the end of a chain too long to follow in one go.
    std::vector<std::string> m_PostponedEvents;
    int m_EventDepth = 0;
    std::string m_ModuleName;
    std::string m_FileName;
    /// The listed names of the current module's files, by their standard names.
    std::map<std::string, std::string> m_ListedNames;
};
