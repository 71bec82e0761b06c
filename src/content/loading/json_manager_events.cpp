/*
 * Turns the passages of module documents into events and puts them into the shared event pool.
 * Content documents are first collected in a list; the starter lists of the title document then
 * decide what is built. Resolving a starter builds it and, by recursion, the passages its battle,
 * shop and choices lead to. A set of handled ids ends cycles, and a depth counter moves the rest
 * of a long chain to a queue. Content must therefore be loaded before titles. The functions at the
 * end change passages that are already in the pool.
 */
#include "campaign/events/even_data_manager.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_entry.h"
#include "content/loading/starter_lists.h"
#include "content/modules/file_directory_manager.h"

namespace {

// Passages further down a chain are built once the chain above them is done, so no chain can exhaust the stack.
constexpr int kLongestChain = 64;

EventPool& Pool() {
    return *EvenDataManager::Instance();
}

// Throws std::logic_error for an unknown id, which the BadEntry handler in this code does not
// catch. The local pointer ends on return, so the reference is good only while the pool keeps the
// passage.
KM_Event& LiveEvent(const std::string& eventID) {
    if (const std::shared_ptr<KM_Event> event = Pool().GetEventWithIDFromPool_All(eventID)) return *event;
    throw std::logic_error("there is no passage \"" + eventID + "\" to change");
}

// Every name other than "anim" counts as static. ReadEvent checks the name beforehand, while the
// portrait change further down relies on this fallback.
KM_Event::PortraitType PortraitTypeNamed(const std::string& name) {
    return name == "anim" ? KM_Event::PortraitType::ANIM : KM_Event::PortraitType::STATIC;
}

KM_Event::EventChoice ReadChoice(const ModuleEntry& entry) {
    KM_Event::EventChoice choice;
    choice.choiceID = entry.Text("choice_id");
    choice.requirementTags = entry.Texts("require");
    choice.choiceDialog = entry.TextReference("dialog");
    for (const Json& outcome : entry["target_events"].Items()) {
        if (!outcome.IsObject()) continue;  // Named at load; read as left out.
        choice.targetEvents.push_back(
            {outcome["target_event_id"].AsString(),
             ModuleEntry(outcome, &KM_SO_Module::event_content_Asset, "choice[].target_events[]").Whole("chance")});
    }
    return choice;
}

KM_Event ReadEvent(const std::string& eventId, const ModuleEntry& entry) {
    KM_Event event;
    event.event_id = eventId;
    event.tier = entry.Whole("tier");
    for (const std::string& id : entry.Texts("biome")) event.biome.push_back(KM_Biome::GetBiomeByID(id));
    event.eventImageString = entry.Text("eventImg");
    // The three sections are wrapped whether or not the module has them; the checks below decide
    // what is used.
    const ModuleEntry portrait(entry["portrait"]), battle(entry["battle"]), shop(entry["shop"]);
    if (const std::string& type = portrait.Text("type"); type == "static" || type == "anim") {
        event.AddPortrait(portrait.Text("image_id"), PortraitTypeNamed(type));
    }
    event.title = entry.TextReference("title");
    event.dialog = entry.TextReference("dialog");
    // Without a battle object the optional stays empty, which differs from a battle with empty
    // ids. The shop is handled the same way.
    if (entry["battle"].IsObject())
        event.battle = {battle.Text("battleID"), battle.Text("winID"), battle.Text("loseID")};
    if (entry["shop"].IsObject()) event.shop = {shop.Text("buy"), shop.Text("noBuy")};
    for (const Json& choice : entry["choice"].Items()) {
        if (choice.IsObject()) event.eventChoices.push_back(ReadChoice(ModuleEntry(choice)));
    }
    event.eventCommands = entry.Texts("command");
    return event;
}

/// The document that was read last has the say.
const Json* FindDefinition(const std::vector<Json>& documents, const std::string& eventId) {
    // Walks from the back: if the first and third of three documents define the same id, the third
    // is used. The returned pointer leads into the list, so no document may be added while it is
    // in use.
    for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
        if (const Json* node = (*document)["data"].Find(eventId)) return node;
    }
    return nullptr;
}

}  // namespace

void KM_JSONManager::ImportEvents(const std::string& eventContentText, const std::string& eventTitleText,
                                  bool isEditor) {
    Pool().InitBiomes();
    Pool().InitCampfireEvents();
    LoadEventFile_Base(eventContentText);
    LoadTitleFile_Base(eventTitleText);
    // In the game, just the passages that can be reached from a starter are built. The editor also
    // needs those that nothing leads to, so it resolves every id in every content document.
    if (!isEditor) return;
    for (const Json& document : contentJsonNodeList) {
        for (const Json::Member& member : document["data"].Members()) ResolveEvent(member.key);
    }
    LoadPostponedEvents();
}

void KM_JSONManager::LoadEventFile_Base(const std::string& text) {
    // Nothing is built yet. The document is stored so that follow-ups can be found in any content
    // document read so far.
    contentJsonNodeList.push_back(OpenFile(text, KM_FileDirectoryManager::json_ContentPath));
}

void KM_JSONManager::LoadTitleFile_Base(const std::string& text) {
    const Json& document = OpenFile(text, KM_FileDirectoryManager::json_TitlePath);
    // Complaints raised while the starters are built concern passages, which are in the content
    // file, so its name replaces that of the title file first.
    m_FileName = ListedName(KM_FileDirectoryManager::json_ContentPath);
    for (const StarterList& list : kStarterLists) LoadEvent(document["data"][list.key], list.type);
}

void KM_JSONManager::LoadEvent(const Json& list, KM_EventType eventType) {
    for (const Json& item : list.Items()) {
        const std::string& id = item.AsString();
        // Must be read before ResolveEvent, which marks the id. An id that was already handled, as
        // an earlier starter or as another passage's follow-up, is listed with no biomes; a fresh
        // one brings its own.
        const bool wasHandled = loadedEventIDList.contains(id);
        ResolveEvent(id);
        LoadPostponedEvents();
        // A starter that names no passage is never offered, not even when it is listed a second time.
        if (const std::shared_ptr<KM_Event> event = Pool().GetEventWithIDFromPool_All(id)) {
            AddEventStarterID(id, eventType, wasHandled ? std::vector<KM_Biome::Biome>() : event->biome);
        }
    }
}

void KM_JSONManager::AddEventStarterID(const std::string& eventId, KM_EventType eventType,
                                       const std::vector<KM_Biome::Biome>& biomes) {
    using Campfire = EventPool::CampfireEventType;
    // Story and boss starters and campfire passages ignore the biomes; battle, shop and random
    // starters pass them on.
    switch (eventType) {
        case KM_EventType::STORY: return Pool().AddStoryEventStarterID(eventId);
        case KM_EventType::BOSS: return Pool().AddBossEventStarterID(eventId);
        case KM_EventType::BATTLE: return Pool().AddBattleEventStarterID(eventId, biomes);
        case KM_EventType::SHOP: return Pool().AddShopEventStarterID(eventId, biomes);
        case KM_EventType::RANDOM: return Pool().AddRandomEventStarterID(eventId, biomes);
        case KM_EventType::CAMPFIRE_REST: return Pool().AddCampfirePassage(eventId, Campfire::REST);
        case KM_EventType::CAMPFIRE_TRAIN: return Pool().AddCampfirePassage(eventId, Campfire::TRAIN);
        case KM_EventType::CAMPFIRE_STUDY: return Pool().AddCampfirePassage(eventId, Campfire::STUDY);
        case KM_EventType::CAMPFIRE_GATHER: return Pool().AddCampfirePassage(eventId, Campfire::GATHER);
        case KM_EventType::CAMPFIRE_SCAVENGE: return Pool().AddCampfirePassage(eventId, Campfire::SCAVENGE);
        default: return;
    }
}

// Returns false only when an id without a definition is asked for the first time. That id is
// marked too, so a second request returns true and the missing passage is reported once. A passage
// that was refused also yields true, because its definition exists.
bool KM_JSONManager::ResolveEvent(const std::string& eventId) {
    if (loadedEventIDList.contains(eventId)) return true;
    const Json* node = FindDefinition(contentJsonNodeList, eventId);
    // A starter is built at depth 0 and its follow-up at depth 1, so the 65th passage of an
    // unbroken chain is the first to be postponed. It is not marked as handled, otherwise the
    // later attempt would return at once without building it.
    if (node && m_EventDepth >= kLongestChain) {
        m_PostponedEvents.push_back(eventId);
        return true;
    }
    // Marked before it is built, so that cycles end.
    loadedEventIDList.insert(eventId);
    if (!node) return false;
    ++m_EventDepth;
    // Follow-ups are resolved inside this call, so they enter the pool before the passage that
    // leads to them.
    if (std::shared_ptr<KM_Event> event = LoadEventNode(eventId, *node)) {
        m_PassagesRead[m_ModuleName].insert(eventId);
        Pool().AddEventPassage(std::move(event));
    }
    --m_EventDepth;
    return true;
}

void KM_JSONManager::LoadPostponedEvents() {
    while (!m_PostponedEvents.empty()) {
        // The exchange empties the queue before the loop starts, so ids postponed during the loop
        // go into a new batch and do not disturb the one being walked. Each batch starts again at
        // depth 0: a single chain of 150 passages is built in runs of 64, 64 and 22. An id queued
        // twice is built once, thanks to the set of handled ids.
        for (const std::string& id : std::exchange(m_PostponedEvents, {})) ResolveEvent(id);
    }
}

void KM_JSONManager::ResolveFollowUp(const std::string& eventId, const char* kind, const std::string& from) {
    // An empty id means that nothing follows, which is no error.
    if (eventId.empty() || ResolveEvent(eventId)) return;
    Complain(from, fmt::format("KEY {} FOR {} AT {} DOES NOT EXIST!", eventId, kind, from));
}

std::shared_ptr<KM_Event> KM_JSONManager::LoadEventNode(const std::string& eventId, const Json& node) {
    std::shared_ptr<KM_Event> event;
    // The try block covers the reading of this passage alone. Follow-ups are resolved after it and
    // handle their own refusals, so a bad follow-up does not discard the passage that names it.
    try {
        event = std::make_shared<KM_Event>(ReadEvent(eventId, ModuleEntry(node, &KM_SO_Module::event_content_Asset)));
    } catch (const BadEntry& fault) {
        m_Refused.insert("passage/" + eventId);
        Complain(eventId, fault.what());
        return nullptr;
    }
    // A missing battle or shop is replaced by a default one, so that one loop can go through all
    // four ids.
    const KM_Event::Battle battle = event->battle.value_or(KM_Event::Battle());
    const KM_Event::Shop shop = event->shop.value_or(KM_Event::Shop());
    for (const std::string& id : {battle._winID, battle._loseID, shop._buyID, shop._noBuyID})
        ResolveFollowUp(id, "BATTLE RESULT", eventId);
    for (const KM_Event::EventChoice& choice : event->eventChoices) {
        for (const KM_Event::TargetEvent& outcome : choice.targetEvents)
            ResolveFollowUp(outcome.targetEventId, "CHOICE", eventId);
    }
    return event;
}

void KM_JSONManager::ModifyEventDialogTextContentInDatabase_Term(const std::string& eventID, const std::string& key) {
    LiveEvent(eventID).dialog = {KM_TextContentIdentifier::TERM, key};
}

void KM_JSONManager::ModifyEventTitleTextContentInDatabase_Term(const std::string& eventID, const std::string& key) {
    LiveEvent(eventID).title = {KM_TextContentIdentifier::TERM, key};
}

void KM_JSONManager::ModifyEventDialogTextContentInDatabase_Mod(const std::string& eventID, const std::string& key) {
    LiveEvent(eventID).dialog = {KM_TextContentIdentifier::MOD, key};
}

void KM_JSONManager::ModifyEventTitleTextContentInDatabase_Mod(const std::string& eventID, const std::string& key) {
    LiveEvent(eventID).title = {KM_TextContentIdentifier::MOD, key};
}

void KM_JSONManager::ModifyCommandInDatabase(const std::string& eventID, const std::vector<std::string>& commands) {
    LiveEvent(eventID).ChangeCommands(commands);
}

void KM_JSONManager::ModifyChoiceRequirementInDatabase(const std::string& eventID, const std::string& eventChoiceID,
                                                       const std::vector<std::string>& requirements) {
    LiveEvent(eventID).ChangeEventChoiceRequirements(eventChoiceID, requirements);
}

void KM_JSONManager::ModifyBattleAndShopEventInDatabase(const std::string& eventID,
                                                        const std::optional<KM_Event::Battle>& eventBattle,
                                                        const std::optional<KM_Event::Shop>& eventShop) {
    // Both parts are passed on at every call, even when one is nullopt, so a caller must supply
    // the battle and the shop together.
    LiveEvent(eventID).ModifyEventBattle(eventBattle);
    LiveEvent(eventID).ModifyEventShop(eventShop);
}

void KM_JSONManager::ModifyCharaPortraitImageInDatabase(const std::string& eventID, const std::string& imageType,
                                                        const std::string& imageID) {
    // An empty image id is the request to remove the portrait; the type is then ignored.
    if (imageID.empty()) return LiveEvent(eventID).RemovePortrait();
    LiveEvent(eventID).AddPortrait(imageID, PortraitTypeNamed(imageType));
}

void KM_JSONManager::ModifyEventImageInDatabase(const std::string& eventID, const std::string& imageID) {
    LiveEvent(eventID).AddEventImage(imageID);
}
