// The `content` command's check of everything that the base module's events and scenarios name.

#include "battle/flow/battle_data.h"
#include "battle/flow/boss.h"
#include "campaign/events/command_tag.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/scenarios/scenario.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/card_data.h"
#include "cards/relics/relic_data.h"
#include "content/images/image_database.h"
#include "content/loading/event_mod_manager.h"
#include "content/modules/modules_database.h"
#include "core/shell/localizer.h"
#include "drive/content.h"
#include "drive/player.h"
#include "drive/soul_loops.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"

#include <set>

namespace {

// Takes the first asset of the class, for databases that are expected to exist once. With none
// loaded, at() throws instead of giving a bad reference.
template <class T>
T& TheOnly() {
    return *Assets::All<T>().at(0);
}

/// Resolves the ids that one passage or scenario names, and blames it for those that lead nowhere.
class Resolver {
public:
    // The owner is the id of the passage or scenario, used to open each error message.
    explicit Resolver(std::string owner) : m_Owner(std::move(owner)) {}

    // Looks one step ahead: the passages named here are checked for existence but not entered, so
    // passages that lead back to each other cause no endless walk. CheckBaseModule visits each
    // loaded passage in its own turn.
    void Check(const KM_Event& event) const {
        Text(event.title);
        Text(event.dialog);
        Pictures(event);
        for (const std::string& tag : event.eventCommands) {
            // The form of the command and the card or relic inside it are checked apart, since a
            // tag can parse well and still name a preset that does not exist. Requirement tags
            // below get the second check alone.
            Expect(CommandTag::Parse(tag).status == CommandTag::Status::Valid, "command", tag);
            Preset(tag);
        }
        for (const KM_Event::EventChoice& choice : event.eventChoices) {
            Text(choice.choiceDialog);
            for (const std::string& tag : choice.requirementTags) Preset(tag);
            for (const KM_Event::TargetEvent& outcome : choice.targetEvents) Passage(outcome.targetEventId);
        }
        if (event.battle) {
            const std::string& id = event.battle->_battleID;
            // An empty id and "random" name no particular battle, so there is nothing to look up
            // for them.
            Expect(id.empty() || id == "random" || Assets::Find<KM_SO_BattleData>(id), "battle", id);
            Passages({event.battle->_winID, event.battle->_loseID});
        }
        if (event.shop) Passages({event.shop->_buyID, event.shop->_noBuyID});
    }

    // Needs the passages loaded as well as the scenarios, because sectors name passages for their
    // bosses, elites, ends and pinned events.
    void Check(const KM_Scenario& scenario) const {
        Text(scenario.title);
        Text(scenario.desc);
        Expect(TheOnly<KM_SO_MapNodeConfigurationDatabase>().GetMapNodeConfigDataByID(scenario.config_id),
               "map configuration", scenario.config_id);
        for (const KM_Scenario::KM_SectorData& sector : scenario.sectorDataList) {
            Expect(TheOnly<KM_SO_BossDatabase>().GetBossDataByID(sector.bossID), "boss", sector.bossID);
            Passages(sector.bossEventIds);
            Passages(sector.eliteEventIds);
            Passage(sector.sectorEndEventId);
            for (const auto& pinned : sector.customEventList) Passage(pinned.event_id);
        }
        for (const auto& entry : scenario.sectorEnemyRelicList)
            for (const auto& relic : entry.enemyRelicDataList)
                Expect(Assets::Find<KM_SO_RelicData>(relic.enemyRelicID), "relic", relic.enemyRelicID);
    }

private:
    // Logs and carries on, so one run reports all the broken ids of an owner. Where an empty id is
    // allowed, the caller has to say so in the condition, as Passage and Text do.
    void Expect(bool exists, const char* what, const std::string& id) const {
        if (!exists) Log::Error("{} names the {} \"{}\", which does not exist", m_Owner, what, id);
    }

    /// An empty id leads back to the map.
    void Passage(const std::string& id) const {
        Expect(id.empty() || EvenDataManager::Instance()->CheckIfEventWithSameIDExist(id), "passage", id);
    }

    void Passages(const std::vector<std::string>& ids) const {
        for (const std::string& id : ids) Passage(id);
    }

    // Tags without "_Preset_" name no asset and pass. The id is sought among cards and relics
    // alike, and one match is enough.
    void Preset(const std::string& tag) const {
        if (!Contains(tag, "_Preset_")) return;
        const std::string id = PresetId(tag);
        Expect(Assets::Find<KM_SO_CardData>(id) || Assets::Find<KM_SO_RelicData>(id), "card or relic", id);
    }

    // Asks for the English text in the pool that LoadBaseModule fills. A key whose English text is
    // blank fails just like a key that is absent.
    void Text(const KM_TextContentIdentifier& text) const {
        const std::string& key = text.m_TranslationKey;
        Expect(key.empty() ||
                   !KM_Localizer::GetTextContentFromPoolAllByLanguage(key, KM_TextContentIdentifier::MOD, "en").empty(),
               "text", key);
    }

    void Pictures(const KM_Event& event) const {
        const auto& images = TheOnly<KM_SO_ImageDatabase>();
        const std::string& picture = event.eventImageString;
        Expect(picture.empty() || images.GetEventSpriteByID(picture), "picture", picture);

        if (!event.eventPortrait || event.eventPortrait->portraitID == KM_Event::Portrait::CURRENT_COMMANDER) return;
        const std::string& id = event.eventPortrait->portraitID;
        // The two kinds live apart: an id that exists as a still portrait does not satisfy a
        // passage that asks for an animated one.
        if (event.eventPortrait->portraitType == KM_Event::PortraitType::ANIM)
            Expect(images.GetSkeletonDataByID(id), "animated portrait", id);
        else
            Expect(images.GetPortraitSpriteByID(id), "portrait", id);
    }

    std::string m_Owner;
};

// Fills the managers and the text pool that the checks below read, so it has to run before any
// Resolver.
void LoadBaseModule() {
    const auto loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
    // Drops the warnings gathered so far, so that those taken after the load belong to the load
    // and are not blamed on the module wrongly.
    Log::TakeWarnings();
    loader->ClearDatabases();
    loader->LoadModules_Base({loader->SO_ModulesDatabase->basegameModule}, true, true, true, false);
    // Comes after the modules are loaded, and before Resolver looks for any text.
    KM_Localizer::PopulateTextContentPool();
    for (const std::string& warning : Log::TakeWarnings()) Log::Error("the base module: {}", warning);
}

// Loads first, then resolves passages and scenarios, and sets its figures last. Broken ids are
// logged without stopping it, so the figures are set even when some were found.
void CheckBaseModule(Player&, Json& figures) {
    LoadBaseModule();
    const EventPool& events = *EvenDataManager::Instance();
    // A set, so a portrait shown in five passages counts once.
    std::set<std::string> portraits;
    for (const auto& passage : events.allEventPassages) {
        Resolver(passage->event_id).Check(*passage);
        const std::optional<KM_Event::Portrait>& portrait = passage->eventPortrait;
        if (portrait && portrait->portraitID != KM_Event::Portrait::CURRENT_COMMANDER)
            portraits.insert(portrait->portraitID);
    }
    for (const auto& scenario : ScenarioDataManager::Instance()->scenarioList)
        Resolver(scenario->scenario_id).Check(*scenario);
    // Counts the random passages, which is a different list from the one walked above.
    figures.Set("events", Count(events.GetAllRandomEventPassagesID()));
    // The different faces and things that the passages show, the commander aside.
    figures.Set("portraits", Count(portraits));
}

/// A passage of ours that pays back more than it takes is a way to farm souls, so it fails the content.
/// Runs after the check above, which loads the base module.
void CheckSoulLoops(Player&, Json& figures) {
    // Reads the passages that LoadBaseModule left in the manager and loads nothing itself.
    const std::vector<std::string> loops = FindSoulLoops(EvenDataManager::Instance()->allEventPassages);
    for (const std::string& loop : loops) Log::Error("the base module: {}", loop);
    figures.Set("soul_loops", Count(loops));
}

}  // namespace

// Keep this line ahead of the next one, as the soul loops are sought in what this check loads.
REGISTER_CONTENT_CHECK(CheckBaseModule);
REGISTER_CONTENT_CHECK(CheckSoulLoops);
