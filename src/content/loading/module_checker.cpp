// Names, once, every id in a module that points at nothing and every value that is none of those allowed.

#include "content/loading/module_checker.h"

#include <fmt/format.h>

#include <map>

#include "battle/combat/attack.h"
#include "battle/flow/battle_data.h"
#include "battle/flow/boss.h"
#include "battle/units/ability.h"
#include "battle/units/unit_data.h"
#include "campaign/events/command_tag.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event.h"
#include "campaign/events/event_tag_list.h"
#include "campaign/nodes/map_node_configuration_data.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/scenarios/biome.h"
#include "cards/data/card_data.h"
#include "cards/data/card_database.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/squad_database.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_data.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_effect.h"
#include "cards/spells/spell_effect.h"
#include "content/images/image_database.h"
#include "content/loading/module_rules.h"
#include "content/loading/starter_lists.h"
#include "content/modules/file_directory_manager.h"
#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "core/shell/languages.h"
#include "core/shell/localizer.h"
#include "engine/data/enums.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

namespace {

using Layout = KM_FileDirectoryManager;

/// The game's holdings, and the top-level entry that the value stands in.
struct Context {
    // Both members are references, so a Context is good only while the holdings and the entry
    // live. It is built on the stack for one entry and passed down, not kept.
    const ContentHoldings& game;
    // This is the whole entry, however deep the checked value stands in it. Rules that compare
    // distant keys start from here: a pinned passage reads "gamemode" and "sector_data" from it,
    // for example.
    const Json& entry;
};

/// What one key names. `holds` decides for a single value; `problem`, when set, words the complaint itself.
struct Rule {
    // Changes how a failed `holds` is reported. Id gives "names no relic ...", with a hint where
    // one is found; Choice gives "is ..., not DIRECT or PARABOLIC" and looks for no hint.
    enum class Style { Id, Choice };
    // A noun that goes into the messages as it stands. SiblingKind also picks "a" or "an" by its
    // first letter.
    const char* what;
    // May stay null only where `problem` is set, as ProblemOf asks `problem` first. SiblingKind
    // and CommandProblem call `holds` directly, so the rules that they reach need it in any case.
    bool (*holds)(const Context&, const std::string&) = nullptr;
    Style style = Style::Id;
    // Gets the value itself and not its text, so it can judge objects too. It returns the whole
    // complaint, or an empty string when there is nothing to say, and it has to add its own hint.
    std::string (*problem)(const Context&, const Json&) = nullptr;
    /// Where the module keeps pictures of this kind, for ids that name one.
    const char* pictures = nullptr;
    /// Every id that there is, where the game can list them, for an id that differs from one only in letter case.
    std::vector<std::string> (*ids)(const Context&) = nullptr;
};

/// What more to say of an id that names nothing of the kind that `wanted` names: ": it is a boss", ": there is
/// "ho_lamp", but ids differ in letter case", or empty.
std::string Hint(const Rule& wanted, const Context& c, const std::string& id);
// The functions below word their complaints with rules that are defined only after them, and those
// rules in turn point at these functions. The declarations break that circle; without `extern`, a
// const Rule here would be a definition of its own.
const Rule& CardRuleOf(KM_CardType type);
extern const Rule kRelic;
extern const Rule kModuleText;
extern const Rule kGameText;
extern const Rule kPassage;

/// What each content file's entries are checked for besides the rules of their keys.
struct FileChecks {
    // The member pointer also serves as the identity of the file's kind: rules, own names and
    // special cases are chosen by comparing it.
    std::string KM_SO_Module::*text;
    /// What the id of each entry names, or what the entry as a whole must be.
    const Rule* entryName = nullptr;
    /// Entries that this load left out, and that so cannot matter, are not looked at.
    bool (*isLoaded)(const ContentHoldings& game, const std::string& id) = nullptr;
};

/// A picture that is there but named otherwise (its extension is not ".png" in lower case, or the id holds it):
/// ": images/... is there, ...".
std::string UnreadPicture(const Context& c, const char* folder, const std::string& id) {
    // A rule without pictures passes no folder, and a module without a folder on disk has nothing
    // to list. Both get no hint.
    if (!folder || c.game.moduleFolder.empty()) return {};
    // For the id "lamp.PNG", ToLower lets the ending match, and the file has to exist under the id
    // as written. The last four characters of the id go into the message, so it quotes ".PNG" and
    // not ".png".
    if (ToLower(id).ends_with(".png") && Files::Exists(c.game.moduleFolder + "/" + folder + "/" + id))
        return fmt::format(": {}/{} is there, but a picture's id is its file name without \"{}\"", folder, id,
                           id.substr(id.size() - 4));
    for (const std::string& name : Files::ListFiles(c.game.moduleFolder + "/" + folder)) {
        // For the id "lamp", the file "lamp.PNG" passes: 8 characters are 4 + 4, it starts with
        // "lamp.", and its ending is ".png" only once lowered. The length test keeps out longer
        // names such as "lamp.old.PNG".
        if (name.size() == id.size() + 4 && name.starts_with(id + ".") && ToLower(name.substr(id.size())) == ".png" &&
            !name.ends_with(".png")) {
            return fmt::format(
                ": {}/{} is there, but only pictures whose names end in \".png\", in lower case, are read", folder,
                name);
        }
    }
    // The picture is in the module, but in the folder of another kind, or one whose name differs in letter case.
    const std::string images = c.game.moduleFolder + "/" + Layout::image_folderPath;
    // The last resort searches the whole image tree for a file named exactly id + ".png". Files
    // under the wanted folder, at any depth, are passed over, so the hint names only a picture
    // that stands elsewhere.
    for (const std::string& file :
         Files::Exists(images) ? Files::ListTree(images, ".png") : std::vector<std::string>()) {
        const std::string path = std::string(Layout::image_folderPath) + "/" + file;
        if (path.substr(path.rfind('/') + 1) == id + ".png" && !path.starts_with(std::string(folder) + "/"))
            return fmt::format(": {} is there, but the game reads these pictures only from {}/", path, folder);
    }
    return {};
}

/// A picture of that id that the module holds but the game refused: the line that refused it stands for the id.
bool WasPictureRefused(const Context& c, const char* folder, const std::string& id) {
    // This tests only that the file is there. It means "refused" because the callers ask after the
    // image lookup has failed.
    return folder && !c.game.moduleFolder.empty() &&
           Files::Exists(c.game.moduleFolder + "/" + folder + "/" + id + ".png");
}

/// A unit without a head's back keeps showing its front; without the front, its head is not drawn from there.
const char* WithoutSide(std::string_view picture) {
    return picture == "headBack.png" ? "so its units always show their front" : "so that side is not drawn";
}

/// A head folder's pictures are read only under their two exact names.
std::string HeadProblem(const Context& c, const Json& value) {
    // A head is a folder with two pictures, so one lookup cannot settle it. With at least one side
    // loaded, the complaint is about the other side or a misnamed file; with none loaded, the head
    // itself counts as missing.
    const std::string& id = value.AsString();
    const std::string folder = std::string(Layout::image_headSpritePath) + "/" + id;
    std::string unread;
    const char* unreadSide = nullptr;
    for (const std::string& name : c.game.moduleFolder.empty() ? std::vector<std::string>()
                                                               : Files::ListFiles(c.game.moduleFolder + "/" + folder)) {
        for (const char* wanted : {"headFront.png", "headBack.png"}) {
            // Catches names that differ only in letter case, such as "headfront.png". A later
            // match overwrites an earlier one, so one misnamed file is reported for a head.
            if (ToLower(name) == ToLower(wanted) && name != wanted) {
                unread = fmt::format("{}/{} is not read, as the game reads only {}", folder, name, wanted);
                unreadSide = wanted;
            }
        }
    }
    // The image database is asked, not the folder, so a head that does not come from the module is
    // found as well.
    const bool hasFront = c.game.images->GetHeadFrontSpriteByID(id) != nullptr;
    const bool hasBack = c.game.images->GetHeadBackSpriteByID(id) != nullptr;
    if (hasFront || hasBack) {
        if (unreadSide) return fmt::format("names the head \"{}\", whose {}, {}", id, unread, WithoutSide(unreadSide));
        // Only the module's own heads are looked at; a side that is there but refused has its line already.
        const char* lacking = hasFront ? "headBack.png" : "headFront.png";
        const std::string side = folder + "/" + lacking;
        // Silent when both sides are loaded, when there is no module folder, when the module has
        // no folder for this head, or when the picture is there but was not loaded. What is left
        // is a module's head with one side absent.
        if (hasFront == hasBack || c.game.moduleFolder.empty() || !Files::Exists(c.game.moduleFolder + "/" + folder) ||
            Files::Exists(c.game.moduleFolder + "/" + side))
            return {};
        return fmt::format("names the head \"{}\", which has no {}, {}", id, side, WithoutSide(lacking));
    }
    // No side was loaded. If a misnamed picture was seen on the way, it is added as the likely
    // reason.
    return fmt::format("names no head \"{}\"{}", id, unread.empty() ? "" : ": " + unread);
}

/// A whole number as its key's rule reads it; none when the rule names it, as its own line stands for it.
std::optional<int> ReadWhole(const Json& value, const NumberRule& rule) {
    // The callers take "none" as a reason to stay silent, so a number with a problem of its own
    // does not draw a second complaint about what it refers to.
    const NumberReading reading = ReadNumber(value, rule);
    if (!reading.problem.empty()) return std::nullopt;
    return static_cast<int>(reading.value);
}

/// The object at a place of an entry as a line writes it ("choice[2].target_events[1]"); null when there is none.
const Json& ObjectAt(const Json& entry, std::string_view place) {
    // Static because the function returns a reference; a local null value would be gone by the
    // time the caller reads it.
    static const Json kNone;
    const Json* object = &entry;
    // An empty place has no segments, so the loop is skipped and the entry itself is returned.
    for (const std::string& segment : place.empty() ? std::vector<std::string>() : Split(std::string(place), '.')) {
        // Traced for "choice[2]": the bracket is at 6, the key is "choice", and the 9 - 6 - 2 = 1
        // character from 7 on is "2", so Items()[1] is taken. A segment without a bracket is used
        // whole as the key.
        const size_t open = segment.find('[');
        object = &(*object)[segment.substr(0, open)];
        if (open == std::string::npos) continue;
        const std::optional<int> index = ParseInt(segment.substr(open + 1, segment.size() - open - 2));
        // Places count from 1, so 0, a number past the end and text that is no number all lead to
        // the null value.
        if (!index || *index < 1 || *index > Count(object->Items())) return kNone;
        object = &object->Items()[*index - 1];
    }
    return *object;
}

/// A refused entry has been named once already; what names it need not say so again.
bool WasRefused(const Context& c, const char* kind, const std::string& id) {
    // The set holds the kind and the id as one string, such as "relic/" + id, so `kind` has to
    // bring its slash along.
    return c.game.refused->contains(kind + id);
}

/// The line that named a lost file stands for every id it would have held.
bool IsLost(const Context& c, const char* fileName) {
    return c.game.lostFiles.contains(fileName);
}

// Every loaded group of texts counts, whichever module it came from. A lost text file answers yes
// for each key, which keeps one lost file from causing a complaint for each text that it held.
bool HasModuleText(const Context& c, const std::string& key) {
    if (IsLost(c, Layout::json_DialogPath)) return true;
    for (const KM_Localizer::TextContentGroup& group : KM_Localizer::textContentNodeGroupList()) {
        if (group.textContentNodeGroup["data"].Has(key)) return true;
    }
    return false;
}

// Asks whether a passage is written anywhere in the event documents, not whether a run loads it.
// LoadedPassageProblem needs the difference to tell an unreachable passage from an unknown id.
bool IsDefinedPassage(const Context& c, const std::string& id) {
    if (IsLost(c, Layout::json_ContentPath)) return true;
    return std::ranges::any_of(*c.game.eventDocuments, [&](const Json& document) { return document["data"].Has(id); });
}

// Answers whether a complaint about the id would be new. Ids that were refused, or that a lost
// file of this type may have held, count as there; only then is the database of the type asked.
bool HasCard(const Context& c, KM_CardType type, const std::string& id) {
    // The key holds no card type, so an id refused as one type of card counts as there for the
    // other types too.
    if (WasRefused(c, "card/", id)) return true;
    if (type == KM_CardType::SQUAD && IsLost(c, Layout::json_SquadDataPath)) return true;
    if (type == KM_CardType::SPELL && IsLost(c, Layout::json_SpellDataPath)) return true;
    if (type == KM_CardType::UTILITY && IsLost(c, Layout::json_UtilityDataPath)) return true;
    switch (type) {
        case KM_CardType::SQUAD: return c.game.squads->GetCardDataById(id) != nullptr;
        case KM_CardType::SPELL: return c.game.spells->GetCardDataById(id) != nullptr;
        case KM_CardType::UTILITY: return c.game.utilities->GetCardDataById(id) != nullptr;
        default: return false;
    }
}

// Stands as the `holds` of kRelic directly, so its parameters have to keep the form that Rule
// expects.
bool HasPlayerRelic(const Context& c, const std::string& id) {
    return WasRefused(c, "relic/", id) || IsLost(c, Layout::json_RelicDataPath) ||
           c.game.relics->GetRelicDataByID_Player(id) != nullptr;
}

const char* CardKindName(KM_CardType type) {
    switch (type) {
        case KM_CardType::SQUAD: return "squad card";
        case KM_CardType::SPELL: return "spell card";
        case KM_CardType::UTILITY: return "utility card";
        default: return "card";
    }
}

// Any type other than squad and spell gets the utility cards, ALL included.
const KM_SO_CardDatabase* CardsOf(const Context& c, KM_CardType type) {
    if (type == KM_CardType::SQUAD) return c.game.squads;
    if (type == KM_CardType::SPELL) return c.game.spells;
    return c.game.utilities;
}

/// The ids of every card of a kind, the game's and the modules'.
std::vector<std::string> CardIds(const Context& c, KM_CardType type) {
    // Gathers from the game's list and the modules' list, so that a letter-case hint can point at
    // a card of either. Null entries are skipped.
    std::vector<std::string> ids;
    const KM_SO_CardDatabase* cards = CardsOf(c, type);
    for (const auto& list : {cards->GetCardDataList(), cards->GetCardDataList_Mod()}) {
        for (const KM_SO_CardData* card : list) {
            if (card) ids.push_back(card->CardID());
        }
    }
    return ids;
}

std::vector<std::string> RelicIds(const std::vector<KM_SO_RelicData*>& relics) {
    std::vector<std::string> ids;
    for (const KM_SO_RelicData* relic : relics) {
        if (relic) ids.push_back(relic->RelicID());
    }
    return ids;
}

/// The ids of a list of the game's things, by the member or getter that holds each one's id.
template <class T, class Key>
std::vector<std::string> IdsOf(const std::vector<T*>& list, Key key) {
    // std::invoke takes a pointer to a data member as well as one to a getter, so one template
    // serves both sorts of class.
    std::vector<std::string> ids;
    for (const T* thing : list) {
        if (thing) ids.push_back(std::invoke(key, *thing));
    }
    return ids;
}

/// Every key of the module's texts.
std::vector<std::string> TextKeys(const Context&) {
    std::vector<std::string> keys;
    for (const KM_Localizer::TextContentGroup& group : KM_Localizer::textContentNodeGroupList()) {
        for (const Json::Member& member : group.textContentNodeGroup["data"].Members()) keys.push_back(member.key);
    }
    return keys;
}

/// Every passage that the modules define.
std::vector<std::string> PassageIds(const Context& c) {
    std::vector<std::string> ids;
    for (const Json& document : *c.game.eventDocuments) {
        for (const Json::Member& member : document["data"].Members()) ids.push_back(member.key);
    }
    return ids;
}

// A tag is known by its first three words, with X put for the rest: "HAVE_Relic_Preset_lamp" is
// looked up as "HAVE_Relic_Preset_X". Words after the third do not matter here, so an id with
// underscores still matches. Fewer than four words give an empty name.
bool IsRequirementTag(const std::string& text) {
    const std::vector<std::string> words = Split(text, '_');
    const std::string name = words.size() < 4 ? "" : Join({words[0], words[1], words[2], "X"}, "_");
    return std::ranges::count(KM_EventTagList::requirementList, name) > 0;
}

/// Does any card or relic of the tag's kind have the tier that it draws from?
bool HasTier(const Context& c, const CommandTag& tag) {
    // The tier stands in tag.x. Cards are sought in the game's list and the modules' list, so a
    // tier that only a module's card has is enough.
    if (tag.target == CommandTag::Target::Relic) {
        const auto relics = c.game.relics->GetRelicDataList_Player(true, true);
        return std::ranges::any_of(relics, [&](const KM_SO_RelicData* relic) { return relic->RelicTier() == tag.x; });
    }
    const KM_SO_CardDatabase* cards = c.game.utilities;
    if (tag.cardType == KM_CardType::SQUAD) cards = c.game.squads;
    if (tag.cardType == KM_CardType::SPELL) cards = c.game.spells;
    const auto isOfTier = [&](const KM_SO_CardData* card) { return card && card->CardTier() == tag.x; };
    return std::ranges::any_of(cards->GetCardDataList(), isOfTier) ||
           std::ranges::any_of(cards->GetCardDataList_Mod(), isOfTier);
}

/// What a tag that reads well cannot give: a tier that nothing has, a range written from high to low.
std::string YieldProblem(const Context& c, const CommandTag& tag, const std::string& text) {
    // A tag for cards of type ALL has no single database to search, so its tier is not checked.
    const bool isCards = tag.target == CommandTag::Target::Card && tag.cardType != KM_CardType::ALL;
    // Tier 0 is let through without a search.
    if (tag.hasTier && tag.x != 0 && (isCards || tag.target == CommandTag::Target::Relic) && !HasTier(c, tag))
        return fmt::format("holds \"{}\", but no {} has the tier {}, so it gives nothing", text,
                           isCards ? CardKindName(tag.cardType) : "relic", tag.x);
    // With x = 5 and y = 2 the message says "between 2 and 5", which is why y is passed before x.
    if (tag.isRange && tag.x > tag.y)
        return fmt::format(
            "holds \"{}\", whose range is written from high to low: the game draws between {} and {} "
            "all the same",
            text, tag.y, tag.x);
    return {};
}

std::string CommandProblem(const Context& c, const Json& value) {
    const std::string& text = value.AsString();
    // The order of the tests matters: a requirement tag also parses as Unknown here, so it has to
    // be told apart first to get the more helpful message. Number, tier and range follow, and the
    // id comes last.
    const CommandTag tag = CommandTag::Parse(text);
    if (tag.status == CommandTag::Status::Unknown && IsRequirementTag(text))
        return fmt::format("holds \"{}\", a requirement tag, which acts only in \"require\", so it does nothing here",
                           text);
    if (tag.status == CommandTag::Status::Unknown) return fmt::format("holds the unknown tag \"{}\"", text);
    if (tag.status == CommandTag::Status::Malformed)
        return fmt::format("holds the tag \"{}\", whose number cannot be read", text);
    if (const std::string problem = YieldProblem(c, tag, text); !problem.empty()) return problem;
    // Only a Preset tag carries an id, so the others are done once their numbers hold.
    if (tag.mode != CommandTag::Mode::Preset) return {};
    // The rule for the tag's kind supplies the lookup, the noun in the message and the hint.
    // Because its `holds` is used, a refused card or a lost file stays silent here too.
    const Rule& wanted = tag.target == CommandTag::Target::Relic ? kRelic : CardRuleOf(tag.cardType);
    if (wanted.holds(c, tag.id)) return {};
    return fmt::format("holds \"{}\", which names no {} \"{}\"{}", text, wanted.what, tag.id, Hint(wanted, c, tag.id));
}

// The counterpart of CommandProblem: a tag of the other kind gets its own message, then unknown
// tags are named, and then the id or the number behind the known name is checked.
std::string RequirementProblem(const Context& c, const Json& value) {
    const std::string& text = value.AsString();
    const std::vector<std::string> words = Split(text, '_');
    const std::string name = words.size() < 4 ? "" : Join({words[0], words[1], words[2], "X"}, "_");
    if (!IsRequirementTag(text) && CommandTag::Parse(text).status != CommandTag::Status::Unknown)
        return fmt::format("holds \"{}\", a command tag, which acts only in \"command\", so it does nothing here",
                           text);
    if (!IsRequirementTag(text)) return fmt::format("holds the unknown tag \"{}\"", text);
    // This is the one name whose last part is an id and not a number. PresetId takes it from the
    // full text, since words[3] would hold just the part before the next underscore.
    if (name == "HAVE_Relic_Preset_X") {
        const std::string id = PresetId(text);
        if (HasPlayerRelic(c, id)) return {};
        return fmt::format("holds \"{}\", which names no relic \"{}\"{}", text, id, Hint(kRelic, c, id));
    }
    // Relies on IsRequirementTag having passed: a tag with fewer than four words has an empty name
    // there, so requirementList must not hold an empty entry, or words[3] could be missing.
    if (ParseInt(words[3])) return {};
    return fmt::format("holds the tag \"{}\", whose number cannot be read", text);
}

// The value is an object with "type" and "key". The type decides where the key is sought: the
// modules' texts for "mod", the game's terms for "term".
std::string TextReferenceProblem(const Context& c, const Json& value) {
    const std::string& type = value["type"].AsString();
    const std::string& key = value["key"].AsString();
    // Without a key nothing is referred to, so the type is not judged either.
    if (key.empty()) return {};
    if (type == KM_TextContentIdentifier::MOD) {
        return HasModuleText(c, key) ? ""
                                     : fmt::format("names no module text \"{}\"{}", key, Hint(kModuleText, c, key));
    }
    if (type == KM_TextContentIdentifier::TERM) {
        return KM_Localizer::FindTranslation_Term(key)
                   ? ""
                   : fmt::format("names no game text \"{}\"{}", key, Hint(kGameText, c, key));
    }
    return fmt::format("has the type \"{}\", not \"mod\" or \"term\"", type);
}

/// Row 0 is the start and the last row the boss; the rows between are typed by row, else by quota and chance.
bool CanHoldEvent(const KM_MapNodeConfigurationData& config, int row) {
    using NodeType = KM_NodeData::NODETYPE;
    // Rows count from 0 here. A map of 10 rows leaves rows 1 to 8; a size of 0 or 1 is raised to
    // 2, which leaves no row between start and boss.
    if (row <= 0 || row >= std::max(config.mapSizeY, 2) - 1) return false;
    const auto isEvent = [](const auto& chance) { return chance.nodeType == NodeType::EVENT && chance.chances > 0; };
    for (const KM_MapNodeConfigurationData::NodeChancesAtY& typed : config.nodeChancesAtY) {
        // A row with its own list of chances is settled by that list alone: if the list holds no
        // event, the quotas and leftover chances below are not asked.
        if (typed.yIndex == row) return std::ranges::any_of(typed.nodeChances, isEvent);
    }
    // A quota counts when it demands at least one event or has a maximum above 1. So a minimum of
    // 0 with a maximum of 2 counts, and 0 with 1 does not.
    const auto hasQuota = [](const KM_MapNodeConfigurationData::NodeInfoAmount& quota) {
        return quota.nodeType == NodeType::EVENT && (quota.minAmount > 0 || quota.maxAmount > 1);
    };
    // For a row without a list of its own, one event quota or one leftover chance above 0 is
    // enough. The answer is that an event can fall there, not that it will.
    return std::ranges::any_of(config.randomNodeTypesToAssign, hasQuota) ||
           std::ranges::any_of(config.remainingRandomNodeChances, isEvent);
}

// Finds the scenario's map and leaves the judging to the overload at the end of the code, outside
// this namespace. That overload accepts a null map, so an unknown "configID" needs no test here.
// It is found by the types of its arguments, as this function hides its name within the namespace.
std::string PinnedRowProblem(const Context& c, const Json& value) {
    return PinnedRowProblem(c.game.maps->GetMapNodeConfigDataByID(c.entry["configID"].AsString()), value);
}

/// A campaign plays its sectors in order, so a pin there shows only if it names the sector it stands in.
std::string PinnedSectorProblem(const Context& c, const Json& value) {
    // In an endless scenario a pin may name another sector than the one it stands in.
    if (c.entry["gamemode"].AsString() == "ENDLESS") return {};
    const std::optional<int> pinned = ReadWhole(value["sector"], kPinSector);
    const std::vector<Json>& sectors = c.entry["sector_data"].Items();
    for (int i = 0; i < Count(sectors); ++i) {
        const std::vector<Json>& pins = sectors[i]["custom_event"].Items();
        // Finds the sector by the address of the pin, not by its content, since two pins may read
        // the same. `value` therefore has to be the very object inside c.entry; a copy would match
        // no sector, and nothing would be reported.
        const bool standsHere = std::ranges::any_of(pins, [&](const Json& pin) { return &pin == &value; });
        // Sectors count from 1: a pin for sector 3 in the second entry (i = 1) gives "is for
        // sector 3, but in a campaign this is sector 2". A number that cannot be read is passed
        // over.
        if (standsHere && pinned && *pinned != i + 1)
            return fmt::format("is for sector {}, but in a campaign this is sector {}", *pinned, i + 1);
    }
    return {};
}

/// A campaign ends with its last sector; relics from a later one never come.
std::string EnemyRelicSectorProblem(const Context& c, const Json& value) {
    // `value` is the number itself. With 3 sectors, 3 passes and 4 gives "is 4, but the campaign
    // has 3 sectors". Endless scenarios and unreadable numbers are passed over.
    const std::optional<int> sector = ReadWhole(value, kSectorNumber);
    const int sectors = Count(c.entry["sector_data"].Items());
    if (c.entry["gamemode"].AsString() == "ENDLESS" || !sector || *sector <= sectors) return {};
    return fmt::format("is {}, but the campaign has {} sector{}", *sector, sectors, sectors == 1 ? "" : "s");
}

/// Only starters and what they lead to are loaded for a run.
std::string LoadedPassageProblem(const Context& c, const Json& value) {
    // Sorts an id into three cases: fine or explained elsewhere, written but not loaded, and
    // unknown. It asks EvenDataManager what was loaded, so the passages have to be read before
    // this check runs.
    const std::string& id = value.AsString();
    if (id.empty() || WasRefused(c, "passage/", id) || IsLost(c, Layout::json_ContentPath) ||
        EvenDataManager::Instance()->CheckIfEventWithSameIDExist(id))
        return {};
    if (IsDefinedPassage(c, id)) return fmt::format("names \"{}\", a passage that no starter leads to", id);
    return fmt::format("names no passage \"{}\"{}", id, Hint(kPassage, c, id));
}

/// A run that reaches a passage with no way out can only leave it by the continue button that the window adds.
std::string WayOutProblem(const Context& /*c*/, const Json& value) {
    // The value is the id of the entry being checked, as this serves as an entryName rule. A
    // passage that is not in the pool yields null and is passed over.
    const std::shared_ptr<KM_Event> passage = EvenDataManager::Instance()->GetEventWithIDFromPool_All(value.AsString());
    // Lets CanBeLeft look up other passages by id. It hands out a raw pointer, which is good only
    // while the pool keeps the passage.
    const auto find = [](const std::string& id) {
        return EvenDataManager::Instance()->GetEventWithIDFromPool_All(id).get();
    };
    if (!passage || passage->CanBeLeft(find)) return {};
    return "no choice leads out of it to the end of the event, so the game shows continue there, which ends it";
}

/// A choice draws one of its outcomes by weight; with outcomes but no weight it draws none, and the window shows its
/// empty passage, which ends the event. A choice with no outcomes at all does so by design.
std::string OutcomeProblem(const Context& /*c*/, const Json& choice) {
    const Json& outcomes = choice["target_events"];
    if (!choice.IsObject() || !outcomes.IsArray() || outcomes.Items().empty()) return {};
    // One outcome that may carry weight ends the search without a complaint. A missing chance, 0
    // and "0" count as no weight: chances of 0 and "0" are reported, 0 and 5 are not.
    for (const Json& outcome : outcomes.Items()) {
        const Json& chance = outcome["chance"];
        // A weight, or a number that is named on its own line.
        if (!outcome.IsObject() || !(!outcome.Has("chance") || (chance.IsNumber() && chance.AsDouble() == 0) ||
                                     (chance.IsString() && chance.AsString() == "0")))
            return {};
    }
    return "has no outcome with a weight above 0, so choosing it shows an empty passage that ends the event";
}

/// The event window shows an animation only for an "anim" portrait; a "static" one needs a still picture.
std::string PortraitProblem(const Context& c, const Json& value) {
    // Runs for the id, but needs "type" beside it to judge whether the window can show what the id
    // names, so it reads the portrait from the entry.
    const std::string& id = value.AsString();
    const Json& type = c.entry["portrait"]["type"];
    // A missing type is reported before the id is looked up, so this stands even for an id that
    // names a real portrait.
    if (!c.entry["portrait"].Has("type"))
        return fmt::format("is \"{}\", but \"portrait\" has no \"type\", static or anim", id);
    if (!type.IsString()) return {};  // Named by the rule of its key.
    // The current commander's portrait and any still picture are accepted with either type.
    if (id == KM_Event::Portrait::CURRENT_COMMANDER || c.game.images->GetPortraitSpriteByID(id)) return {};
    // Neither a picture nor an animation has the id. A picture that is in the folder but was
    // refused has been reported already, so only an absent one is named.
    if (!c.game.images->GetSkeletonDataByID(id)) {
        if (WasPictureRefused(c, Layout::image_charaPortraitPath, id)) return {};
        return fmt::format("names no portrait \"{}\"{}", id, UnreadPicture(c, Layout::image_charaPortraitPath, id));
    }
    // From here on the id is known to be an animation without a still picture, which only the type
    // "static" rules out.
    if (type.AsString() != "static") return {};
    return fmt::format("names the animation \"{}\", which a \"static\" portrait cannot show", id);
}

// What each kind of key names.
const Rule kRelicEffect{
    "relic effect",
    [](const Context& c, const std::string& id) { return c.game.relics->GetRelicEffectByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return IdsOf(c.game.relics->relicEffectList, &KM_SO_RelicEffect::relicEffectID); }};
// The fields follow the order of Rule: what, holds, style, problem, pictures, ids. The two nulls
// are `problem` and `pictures`; the last function lists the known ids for OtherLetterCase.
const Rule kRelicCondition{
    "relic condition",
    [](const Context& c, const std::string& id) { return c.game.relics->GetRelicConditionByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return IdsOf(c.game.relics->relicConditionList, &KM_SO_RelicCondition::relicConditionID); }};
const Rule kCardEffect{
    "card effect",
    [](const Context& c, const std::string& id) { return c.game.effects->GetCardEffectByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return IdsOf(c.game.effects->cardEffectSOList, &KM_SO_CardEffect::cardEffectID); }};
const Rule kSpellEffect{
    "spell effect",
    [](const Context& c, const std::string& id) { return c.game.effects->GetSpellEffectByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return IdsOf(c.game.effects->spellEffectSOList, &KM_SO_SpellEffect::spellEffectID); }};
const Rule kInHandBehavior{
    "in-hand behaviour",
    [](const Context& c, const std::string& id) { return c.game.effects->GetInHandBehaviorById(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return IdsOf(c.game.effects->inHandBehaviorSOList, &KM_SO_InHandBehavior::id); }};
const Rule kPerk{"perk",
                 [](const Context& c, const std::string& id) { return c.game.effects->GetPerkDataById(id) != nullptr; },
                 Rule::Style::Id,
                 nullptr,
                 nullptr,
                 [](const Context& c) { return IdsOf(c.game.effects->perkDataSOList, &KM_SO_PerkData::PerkID); }};
const Rule kSound{
    "sound",         [](const Context& c, const std::string& id) { return c.game.effects->GetSfxByID(id) != nullptr; },
    Rule::Style::Id, nullptr,
    nullptr,         [](const Context& c) { return c.game.effects->GetSfxIDList(); }};
const Rule kVisualEffect{
    "visual effect",
    [](const Context& c, const std::string& id) { return static_cast<bool>(c.game.effects->GetVisualEffectByID(id)); },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return c.game.effects->GetVisualEffectIDList(); }};
const Rule kAbility{"ability",
                    [](const Context& c, const std::string& id) { return c.game.squads->GetAbilityByID(id) != nullptr; },
                    Rule::Style::Id,
                    nullptr,
                    nullptr,
                    [](const Context& c) { return IdsOf(c.game.squads->squadAbilityList, &KM_SO_Ability::AbilityID); }};
const Rule kAttackArea{
    "attack area",
    [](const Context& c, const std::string& id) { return c.game.squads->GetAttackEffectRangeByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return c.game.squads->GetAttackEffectIDStringList(); }};
const Rule kProjectile{"projectile",
                       [](const Context& c, const std::string& id) {
                           return static_cast<bool>(c.game.squads->GetProjectilePrefabByID(id));
                       },
                       Rule::Style::Id,
                       nullptr,
                       nullptr,
                       [](const Context& c) { return c.game.squads->GetProjectilePrefabIDList(); }};
// A fixed pair of words, compared letter for letter: "direct" gives "is "direct", not DIRECT or
// PARABOLIC".
const Rule kProjectileMotion{
    "DIRECT or PARABOLIC",
    [](const Context&, const std::string& value) { return value == "DIRECT" || value == "PARABOLIC"; },
    Rule::Style::Choice};
const Rule kAttackAnim{
    "attack animation",
    [](const Context& c, const std::string& id) { return c.game.squads->GetAttackAnimByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) { return c.game.squads->GetAttackAnimIDStringList(); }};
// Has no `holds`, as HeadProblem words the whole complaint. A rule of this sort must not be put
// among the siblings in SiblingKind.
const Rule kHead{"head", nullptr, Rule::Style::Id, HeadProblem};
// The arms give no picture folder and no list of ids, so the only hint they can get is that the id
// names another kind of picture.
const Rule kLeftArm{"left arm", [](const Context& c, const std::string& id) {
                        return c.game.images->GetArmLeftSpriteByID(id) != nullptr;
                    }};
const Rule kRightArm{"right arm", [](const Context& c, const std::string& id) {
                         return c.game.images->GetArmRightSpriteByID(id) != nullptr;
                     }};
// The folder switches on two things: the hint about a misnamed or misplaced file, and silence
// about a picture that is there but was refused.
const Rule kCardIcon{
    "card icon",
    [](const Context& c, const std::string& id) { return c.game.images->GetCardSpriteByID(id) != nullptr; },
    Rule::Style::Id, nullptr, Layout::image_cardIconPath};
const Rule kRelicIcon{
    "relic icon",
    [](const Context& c, const std::string& id) { return c.game.images->GetRelicSpriteByID(id) != nullptr; },
    Rule::Style::Id, nullptr, Layout::image_relicIconPath};
const Rule kPortrait{"portrait", nullptr, Rule::Style::Id, PortraitProblem};
const Rule kBackground{
    "event background",
    [](const Context& c, const std::string& id) { return c.game.images->GetEventSpriteByID(id) != nullptr; },
    Rule::Style::Id, nullptr, Layout::image_eventBGPath};
// Takes part in the hints only through its list of keys, so a key that differs in letter case from
// a known one is pointed out.
const Rule kModuleText{"module text",   [](const Context& c, const std::string& key) { return HasModuleText(c, key); },
                       Rule::Style::Id, nullptr,
                       nullptr,         TextKeys};
const Rule kGameText{
    "game text",
    [](const Context&, const std::string& key) { return KM_Localizer::FindTranslation_Term(key).has_value(); },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context&) { return Terms::Keys(); }};
const Rule kTextReference{"text", nullptr, Rule::Style::Id, TextReferenceProblem};
// Applied by the checker to the keys of a text entry, not to a value, so it has no row in
// LookupOf. A code without a language name is unknown.
const Rule kLanguage{
    "language",
    [](const Context&, const std::string& code) { return !KM_Languages::GetLanguageName(code).empty(); },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context&) {
        std::vector<std::string> codes;
        for (const auto& language : KM_Languages::availableLanguages) codes.push_back(language.LangCode());
        return codes;
    }};
const Rule kCommander{
    "commander",
    [](const Context& c, const std::string& id) { return c.game.commanders->GetCommanderByID(id) != nullptr; },
    Rule::Style::Id,
    nullptr,
    nullptr,
    [](const Context& c) {
        std::vector<std::string> ids;
        for (const KM_SO_CommanderData* commander : c.game.commanders->GetAllCommanderData()) {
            if (commander) ids.push_back(commander->commanderID);
        }
        return ids;
    }};
const Rule kSquadCard{
    "squad card",    [](const Context& c, const std::string& id) { return HasCard(c, KM_CardType::SQUAD, id); },
    Rule::Style::Id, nullptr,
    nullptr,         [](const Context& c) { return CardIds(c, KM_CardType::SQUAD); }};
const Rule kSpellCard{
    "spell card",    [](const Context& c, const std::string& id) { return HasCard(c, KM_CardType::SPELL, id); },
    Rule::Style::Id, nullptr,
    nullptr,         [](const Context& c) { return CardIds(c, KM_CardType::SPELL); }};
const Rule kUtilityCard{
    "utility card",  [](const Context& c, const std::string& id) { return HasCard(c, KM_CardType::UTILITY, id); },
    Rule::Style::Id, nullptr,
    nullptr,         [](const Context& c) { return CardIds(c, KM_CardType::UTILITY); }};
const Rule kRelic{
    "relic",         HasPlayerRelic,
    Rule::Style::Id, nullptr,
    nullptr,         [](const Context& c) { return RelicIds(c.game.relics->GetRelicDataList_Player(true, true)); }};
// Uses the same "relic/" prefix for refused entries as the player's relics, as both sides come
// from one file.
const Rule kEnemyRelic{"enemy relic",
                       [](const Context& c, const std::string& id) {
                           return WasRefused(c, "relic/", id) || IsLost(c, Layout::json_RelicDataPath) ||
                                  c.game.relics->GetRelicDataByID_Enemy(id) != nullptr;
                       },
                       Rule::Style::Id,
                       nullptr,
                       nullptr,
                       [](const Context& c) { return RelicIds(c.game.relics->GetRelicDataList_Enemy(true, true)); }};
const Rule kBoss{"boss",
                 [](const Context& c, const std::string& id) { return c.game.bosses->GetBossDataByID(id) != nullptr; },
                 Rule::Style::Id,
                 nullptr,
                 nullptr,
                 [](const Context& c) {
                     std::vector<std::string> ids;
                     for (const KM_SO_Boss* boss : c.game.bosses->BossList()) {
                         if (boss) ids.push_back(boss->BossID());
                     }
                     return ids;
                 }};
// "random" is accepted as a word of its own, though the database need not hold a battle of that
// id.
const Rule kBattle{"battle",
                   [](const Context& c, const std::string& id) {
                       return id == "random" || c.game.battles->GetBattleDataByID(id) != nullptr;
                   },
                   Rule::Style::Id,
                   nullptr,
                   nullptr,
                   [](const Context& c) {
                       std::vector<std::string> ids;
                       for (const KM_SO_BattleData* battle : c.game.battles->DataList()) {
                           if (battle) ids.push_back(battle->BattleID());
                       }
                       return ids;
                   }};
// GetBiomeByID gives back a biome and no sign of failure, so the id is turned into a biome and
// back. Only an id that returns unchanged counts as known.
const Rule kBiome{"biome", [](const Context&, const std::string& id) {
                      return id == KM_Biome::GetIDByBiome(KM_Biome::GetBiomeByID(id));
                  }};
// Used for whole passages as an entryName. kOutcomes below judges one choice inside a passage
// instead.
const Rule kWayOut{"way out", nullptr, Rule::Style::Id, WayOutProblem};
const Rule kOutcomes{"outcome", nullptr, Rule::Style::Id, OutcomeProblem};
const Rule kEnglish{"English text", nullptr, Rule::Style::Id, [](const Context& c, const Json&) -> std::string {
                        // English stands in for every language that a text lacks.
                        // One that is there but empty is named with the other texts.
                        if (!c.entry.IsObject() || c.entry.Find("en")) return {};
                        return "has no English (\"en\"), so it shows empty in English and in each language it lacks";
                    }};
// Judges the object that holds the relic. A missing or empty "relicID" is reported here; one that
// is not a string is left to the rule of its key.
const Rule kEnemyRelicEntry{
    "enemy relic", nullptr, Rule::Style::Id, [](const Context&, const Json& value) -> std::string {
        if (!value["relicID"].AsString().empty() || (value.Has("relicID") && !value["relicID"].IsString())) return {};
        return "has no \"relicID\", so it gives the enemy nothing";
    }};
/// A ranged attack without its projectile flies the battle's default one.
const Rule kRangedAttack{"projectile", nullptr, Rule::Style::Id, [](const Context& c, const Json&) -> std::string {
                             // Reads the entry and ignores the value, because what must be there
                             // depends on "attack_type". Other attacks need neither key.
                             if (c.entry["attack_type"].AsString() != "RANGED") return {};
                             std::vector<std::string> missing;
                             for (const char* key : {"projectile_prefab", "projectile_motion"}) {
                                 // A value of another shape is named by its key's rule.
                                 if (!c.entry.Has(key) || (c.entry[key].IsString() && c.entry[key].AsString().empty()))
                                     missing.push_back(fmt::format("\"{}\"", key));
                             }
                             if (missing.empty()) return {};
                             // With both keys missing it says "the default projectile and motion".
                             // With one missing, the name of that key picks the single word, so
                             // the strings compared here carry the same quotes as those collected
                             // above.
                             return fmt::format("is RANGED but has no {}, so it shoots with the default {}",
                                                Join(missing, " or "),
                                                missing.size() == 2                     ? "projectile and motion"
                                                : missing[0] == "\"projectile_prefab\"" ? "projectile"
                                                                                        : "motion");
                         }};
// The strict form, for keys that lead a run to a passage: the passage has to be loaded, not merely
// written.
const Rule kLoadedPassage{"passage", nullptr, Rule::Style::Id, LoadedPassageProblem};
// The loose form, for starters and hints: any passage written in a module will do.
const Rule kPassage{"passage", IsDefinedPassage, Rule::Style::Id, nullptr, nullptr, PassageIds};
const Rule kStarterList{"list of starters", [](const Context&, const std::string& key) {
                            return std::ranges::any_of(kStarterLists,
                                                       [&](const StarterList& list) { return key == list.key; });
                        }};
const Rule kCommand{"tag", nullptr, Rule::Style::Id, CommandProblem};
const Rule kRequirement{"tag", nullptr, Rule::Style::Id, RequirementProblem};
const Rule kPinnedRow{"row", nullptr, Rule::Style::Id, PinnedRowProblem};
const Rule kPinnedSector{"sector", nullptr, Rule::Style::Id, PinnedSectorProblem};
const Rule kEnemyRelicSector{"sector", nullptr, Rule::Style::Id, EnemyRelicSectorProblem};
/// A scenario's mode decides how its sectors follow one another; its map, how each sector is laid out.
const Rule kModeMap{"map", nullptr, Rule::Style::Id, [](const Context& c, const Json&) -> std::string {
                        // Speaks up only when a scenario names exactly the map of the opposite
                        // mode; any other map passes. With no "gamemode" and
                        // "MapNodeConfiguration_Endless", isEndless is false and the endless map
                        // is the opposite one, so the message says that the game plays a campaign
                        // on it.
                        const std::string& config = c.entry["configID"].AsString();
                        const bool isEndless = c.entry["gamemode"].AsString() == "ENDLESS";
                        const char* other =
                            isEndless ? "MapNodeConfiguration_Campaign" : "MapNodeConfiguration_Endless";
                        if (config != other) return {};
                        return fmt::format("\"configID\" is \"{}\", the map of {}, but {}: the game plays {} on it",
                                           config, isEndless ? "a campaign" : "an endless run",
                                           c.entry.Has("gamemode")
                                               ? fmt::format("\"gamemode\" is {}", isEndless ? "ENDLESS" : "CAMPAIGN")
                                               : std::string("the scenario has no \"gamemode\", so it is a campaign"),
                                           isEndless ? "an endless run" : "a campaign");
                    }};

/// What a value of a key's rule names, by the words of the rule.
const Rule* LookupOf(std::string KM_SO_Module::*file, const KeyRule& rule) {
    using Shape = KeyRule::Shape;
    // Keys are the words in KeyRule::names. A word without a row here yields no lookup and so no
    // complaint, so a new kind of id needs a row to be checked at all.
    static const std::map<std::string_view, const Rule*> kIds = {{"relic effect", &kRelicEffect},
                                                                 {"relic condition", &kRelicCondition},
                                                                 {"card effect", &kCardEffect},
                                                                 {"spell effect", &kSpellEffect},
                                                                 {"in-hand behaviour", &kInHandBehavior},
                                                                 {"perk", &kPerk},
                                                                 {"sound", &kSound},
                                                                 {"visual effect", &kVisualEffect},
                                                                 {"ability", &kAbility},
                                                                 {"attack area", &kAttackArea},
                                                                 {"projectile", &kProjectile},
                                                                 {"attack animation", &kAttackAnim},
                                                                 {"head", &kHead},
                                                                 {"left arm", &kLeftArm},
                                                                 {"right arm", &kRightArm},
                                                                 {"card icon", &kCardIcon},
                                                                 {"relic icon", &kRelicIcon},
                                                                 {"portrait", &kPortrait},
                                                                 {"event background", &kBackground},
                                                                 {"module text", &kModuleText},
                                                                 {"commander", &kCommander},
                                                                 {"squad card", &kSquadCard},
                                                                 {"spell card", &kSpellCard},
                                                                 {"utility card", &kUtilityCard},
                                                                 {"enemy relic", &kEnemyRelic},
                                                                 {"boss", &kBoss},
                                                                 {"battle", &kBattle},
                                                                 {"biome", &kBiome},
                                                                 {"passage", &kLoadedPassage},
                                                                 {"command tag", &kCommand},
                                                                 {"requirement tag", &kRequirement},
                                                                 {"map row", &kPinnedRow},
                                                                 {"sector", &kEnemyRelicSector}};
    // Kept apart from the ids because a word can occur in both: "enemy relic" is an id above, and
    // here the object that holds the id and its amount.
    static const std::map<std::string_view, const Rule*> kObjects = {{"choice", &kOutcomes},
                                                                     {"pinned passage", &kPinnedSector},
                                                                     {"enemy relic", &kEnemyRelicEntry},
                                                                     {"text reference", &kTextReference}};
    // Has to come before the map search, since the text to search for cannot be built from a null
    // pointer.
    if (!rule.names) return nullptr;
    // For a list, the shape of its items decides which map is searched, as the items are what name
    // something.
    const Shape shape = rule.shape == Shape::List ? rule.item : rule.shape;
    // A starter names a passage of any module, loaded or not.
    if (file == &KM_SO_Module::event_title_Asset) return &kPassage;
    const auto& names = shape == Shape::Object || shape == Shape::TextReference ? kObjects : kIds;
    const auto found = names.find(rule.names);
    // The callers take null as "this value names nothing that can be checked".
    return found == names.end() ? nullptr : found->second;
}

/// ": it is a relic icon", when the id names a thing of a kind near the one wanted, such as another picture or another
/// effect; else empty.
std::string SiblingKind(const Rule& wanted, const Context& c, const std::string& id) {
    // Every rule listed here needs a `holds`, since it is called below without a test. The groups
    // keep the hint to kinds that are easily mixed up: pictures, effects, and sounds with attack
    // parts.
    static const std::vector<std::vector<const Rule*>> kSiblings = {
        {&kCardIcon, &kRelicIcon, &kBackground, &kLeftArm, &kRightArm},
        {&kRelicEffect, &kRelicCondition, &kCardEffect, &kSpellEffect, &kInHandBehavior, &kPerk, &kAbility},
        {&kSound, &kVisualEffect, &kProjectile, &kAttackAnim, &kAttackArea}};
    for (const std::vector<const Rule*>& siblings : kSiblings) {
        // Rules are told apart by address, so `wanted` has to be the rule object itself and not a
        // copy.
        if (std::ranges::count(siblings, &wanted) == 0) continue;
        for (const Rule* sibling : siblings) {
            // The first sibling that knows the id is named. The article follows the first letter:
            // "a relic icon", but "an event background".
            if (sibling != &wanted && sibling->holds(c, id))
                return fmt::format(
                    ": it is {} {}",
                    std::string_view("aeio").find(sibling->what[0]) == std::string_view::npos ? "a" : "an",
                    sibling->what);
        }
    }
    return {};
}

/// ": the game has it as "zh-CN", ...", when the id differs from one that there is only in letter case.
std::string OtherLetterCase(const Rule& rule, const Context& c, const std::string& id) {
    if (!rule.ids) return {};
    for (const std::string& known : rule.ids(c)) {
        // An exact match is left out, as it would make a hint that repeats the id. The first id
        // that is equal once both are lowered is the one shown.
        if (known != id && ToLower(known) == ToLower(id))
            return fmt::format(": there is \"{}\", but ids differ in letter case", known);
    }
    return {};
}

// Everything but SQUAD and SPELL falls to the utility rule, in step with CardsOf.
const Rule& CardRuleOf(KM_CardType type) {
    return type == KM_CardType::SQUAD ? kSquadCard : type == KM_CardType::SPELL ? kSpellCard : kUtilityCard;
}

/// ": it is a boss", when the id names one of the things that the game knows by id, of a kind other than the one
/// wanted; else empty. Only what the game holds counts, not what a lost file or a refused entry would have.
std::string OtherThing(const Rule& wanted, const Context& c, const std::string& id) {
    // `rule` serves only to recognise the kind that was wanted. `is` asks the database directly,
    // because `holds` would also say yes for refused entries and lost files and so claim a thing
    // that is not there.
    struct Thing {
        const Rule* rule;
        const char* what;
        bool (*is)(const Context&, const std::string&);
    };
    static const Thing kThings[] = {
        {&kSquadCard, "squad card",
         [](const Context& c, const std::string& id) { return c.game.squads->GetCardDataById(id) != nullptr; }},
        {&kSpellCard, "spell card",
         [](const Context& c, const std::string& id) { return c.game.spells->GetCardDataById(id) != nullptr; }},
        {&kUtilityCard, "utility card",
         [](const Context& c, const std::string& id) { return c.game.utilities->GetCardDataById(id) != nullptr; }},
        {&kRelic, "player relic",
         [](const Context& c, const std::string& id) { return c.game.relics->GetRelicDataByID_Player(id) != nullptr; }},
        {&kEnemyRelic, "enemy relic",
         [](const Context& c, const std::string& id) { return c.game.relics->GetRelicDataByID_Enemy(id) != nullptr; }},
        {&kBoss, "boss",
         [](const Context& c, const std::string& id) { return c.game.bosses->GetBossDataByID(id) != nullptr; }},
        {&kBattle, "battle",
         [](const Context& c, const std::string& id) { return c.game.battles->GetBattleDataByID(id) != nullptr; }},
        {&kCommander, "commander",
         [](const Context& c, const std::string& id) { return c.game.commanders->GetCommanderByID(id) != nullptr; }},
        {&kPassage, "passage",
         [](const Context& c, const std::string& id) {
             return std::ranges::any_of(*c.game.eventDocuments,
                                        [&](const Json& document) { return document["data"].Has(id); });
         }},
    };
    // A kind outside this table gets no such hint. LoadedPassageProblem hands over kPassage and
    // not its own rule, which is how passages come to have one.
    if (std::ranges::none_of(kThings, [&](const Thing& thing) { return thing.rule == &wanted; })) return {};
    for (const Thing& thing : kThings) {
        // The first kind in the table that has the id is named, even if a later one has it too.
        if (thing.rule != &wanted && thing.is(c, id)) return fmt::format(": it is a {}", thing.what);
    }
    return {};
}

// Tries the hints in turn and keeps the first that is not empty. An id found exactly under another
// kind comes before one that differs in letter case, so a near miss is offered only when nothing
// matches as written.
std::string Hint(const Rule& wanted, const Context& c, const std::string& id) {
    std::string hint = UnreadPicture(c, wanted.pictures, id);
    if (hint.empty()) hint = SiblingKind(wanted, c, id);
    if (hint.empty()) hint = OtherThing(wanted, c, id);
    if (hint.empty()) hint = OtherLetterCase(wanted, c, id);
    return hint;
}

/// An empty value stands for a key left out.
std::string ProblemOf(const Rule& rule, const Context& context, const Json& value) {
    // Holds for each rule, those with their own `problem` included, so none of them is called with
    // an empty string.
    if (value.IsString() && value.AsString().empty()) return {};
    // A rule's own `problem` takes over completely: `holds`, the silence for refused pictures and
    // the hints below are then not used.
    if (rule.problem) return rule.problem(context, value);
    const std::string& text = value.AsString();
    if (text.empty() || rule.holds(context, text)) return {};
    // The word is one of a fixed set, so no picture or other entry could explain it, and the hints
    // are skipped.
    if (rule.style == Rule::Style::Choice) return fmt::format("is \"{}\", not {}", text, rule.what);
    if (WasPictureRefused(context, rule.pictures, text)) return {};
    return fmt::format("names no {} \"{}\"{}", rule.what, text, Hint(rule, context, text));
}

/// A key of an object in a file, where it stands.
struct KeyAt {
    std::string parent;  ///< The keys down to its object, joined by ".": "data", "data.player_squad".
    std::string key;     ///< As written, escapes and all.
    // Counted from 1, where the key itself stands and not its value.
    int line;
};

/// Every key of every object in the text, in file order. The parser keeps one value of a repeated key; this sees all.
std::vector<KeyAt> KeysOf(std::string_view text) {
    // One level of nesting, object or list. The levels are kept as a stack, so the last one is
    // where the scan stands.
    struct Open {
        bool isObject;
        std::string path;
        // True after "{" and after each comma of an object, false once a key has been read. This
        // is what tells a key from a string value, as both are just quoted text.
        bool expectsKey;
    };
    std::vector<KeyAt> keys;
    std::vector<Open> open;
    std::string lastKey;
    int line = 1;
    // A scan and not a parse: it looks only at quotes, brackets, commas and line ends and does not
    // judge the text. A closing bracket too many is passed over, because the stack is tested
    // before it is popped.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const size_t start = i + 1;
            // Runs to the closing quote, so brackets and commas within a string are not taken for
            // structure. A backslash skips the next character, so in "a\"b" the quote in the
            // middle does not end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
            if (!open.empty() && open.back().isObject && open.back().expectsKey) {
                open.back().expectsKey = false;
                lastKey = std::string(text.substr(start, i - start));
                // The parent is the path of the open object, without the key itself.
                keys.push_back({open.back().path, lastKey, line});
            }
        } else if (c == '{' || c == '[') {
            // Traced for {"data": {"player_squad": {"x": 1}}}: the outer object has an empty path,
            // the next "data", the third "data.player_squad", so "x" gets that parent. The empty
            // path is tested to avoid a leading dot. Within a list the path gains "[]", as in
            // "data.x.choice[]".
            std::string path;
            if (!open.empty() && !open.back().isObject) path = open.back().path + "[]";
            if (!open.empty() && open.back().isObject)
                path = open.back().path.empty() ? lastKey : open.back().path + "." + lastKey;
            open.push_back({c == '{', std::move(path), c == '{'});
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == ',' && !open.empty() && open.back().isObject) {
            // Only an object waits for a key after a comma; in a list the next string is a value.
            open.back().expectsKey = true;
        }
    }
    return keys;
}

// {4, 9, 12} becomes "4, 9 and 12". It needs at least two numbers: none would leave nothing to
// take the last from, and one would leave a bare "and" in front.
std::string Lines(const std::vector<int>& lines) {
    std::vector<std::string> numbers;
    for (const int line : lines) numbers.push_back(std::to_string(line));
    const std::string last = numbers.back();
    numbers.pop_back();
    return Join(numbers, ", ") + " and " + last;
}

/// What a kind of file holds, as the game names its own of that kind.
const char* OwnKindName(std::string KM_SO_Module::*text) {
    // Null for any other file, such as the lists of starters. The checker then makes no notes
    // about replaced entries.
    if (text == &KM_SO_Module::event_content_Asset) return "passage";
    if (text == &KM_SO_Module::scenarioAsset) return "scenario";
    if (text == &KM_SO_Module::dialogAsset) return "text";
    if (text == &KM_SO_Module::relic_data_Asset) return "relic";
    if (text == &KM_SO_Module::utility_data_Asset) return "utility card";
    if (text == &KM_SO_Module::spell_data_Asset) return "spell card";
    if (text == &KM_SO_Module::squad_data_Asset) return "squad card";
    return nullptr;
}

/// The ids of the entries of that kind that the game itself, or a module that ships with it, has.
std::set<std::string> GameOwnIds(const ContentHoldings& game, std::string KM_SO_Module::*text) {
    std::set<std::string> ids;
    // Reads only the game's own list, not the modules' list that CardIds adds, since the ids are
    // used to tell what a module replaces.
    const auto addCards = [&](const KM_SO_CardDatabase* cards) {
        for (const KM_SO_CardData* card : cards->cardListDatabase) {
            if (card) ids.insert(card->CardID());
        }
    };
    if (text == &KM_SO_Module::utility_data_Asset) addCards(game.utilities);
    if (text == &KM_SO_Module::spell_data_Asset) addCards(game.spells);
    if (text == &KM_SO_Module::squad_data_Asset) addCards(game.squads);
    if (text == &KM_SO_Module::relic_data_Asset) {
        // One file holds relics for both sides, so the ids of both databases go into one set.
        for (const auto* relics : {&game.relics->playerRelicListDatabase, &game.relics->enemyRelicListDatabase}) {
            for (const KM_SO_RelicData* relic : *relics) {
                if (relic) ids.insert(relic->RelicID());
            }
        }
    }
    for (const KM_SO_Module* builtIn : game.builtIns) {
        // The built-in modules are parsed here from their text. One that does not parse adds no
        // ids.
        const std::optional<Json> document = Json::Parse(builtIn->*text);
        if (!document) continue;
        const Json& data = (*document)["data"];
        const bool isSquads = text == &KM_SO_Module::squad_data_Asset;
        // Squads stand in two lists under "data", the other kinds straight under it. Both are
        // brought into one form, a list of pointers into the document, so the loop below serves
        // them all.
        for (const Json* list :
             isSquads ? std::vector{&data["player_squad"], &data["enemy_squad"]} : std::vector{&data}) {
            for (const Json::Member& member : list->Members()) ids.insert(member.key);
        }
    }
    return ids;
}

/// Ids that one file defines more than once, of which the parser keeps only the last.
void ForEachRepeatedId(const std::string& text, const std::vector<const char*>& lists,
                       const std::function<void(const std::string&, const std::string&)>& complain) {
    // A key counts as an id only if its parent is exactly one of these: "data.player_squad" and
    // its like for a file with lists, "data" for one without. Keys inside the entries have longer
    // parents and drop out.
    std::vector<std::string> parents;
    for (const char* list : lists) parents.push_back(std::string("data.") + list);
    if (lists.empty()) parents.emplace_back("data");
    // Where each id stands, in file order, with the list it stands in.
    std::map<std::string, std::vector<const KeyAt*>> places;
    // `places` keeps pointers into this vector, so it must stay unchanged until the complaints are
    // made.
    const std::vector<KeyAt> keys = KeysOf(text);
    // The map sorts by id, so the order of first appearance is kept apart, and the complaints
    // follow the file.
    std::vector<std::string> order;
    for (const KeyAt& key : keys) {
        if (std::ranges::count(parents, key.parent) == 0) continue;
        // Filling by reference creates the list at the first sight of an id, and an empty list is
        // the sign that the id is new to `order`.
        std::vector<const KeyAt*>& found = places[key.key];
        if (found.empty()) order.push_back(key.key);
        found.push_back(&key);
    }
    for (const std::string& id : order) {
        const std::vector<const KeyAt*>& found = places[id];
        if (found.size() < 2) continue;
        std::vector<int> lines;
        for (const KeyAt* key : found) lines.push_back(key->line);
        // True when the places differ in parent, which takes a file with more than one list. The
        // message then has to name the list beside each line.
        const bool isOnBothSides =
            std::ranges::any_of(found, [&](const KeyAt* key) { return key->parent != found[0]->parent; });
        if (isOnBothSides) {
            std::vector<std::string> places;
            for (const KeyAt* key : found)
                places.push_back(fmt::format("on line {} in \"{}\"", key->line, key->parent.substr(5)));
            // Player squads are read first, so an enemy squad of the same id replaces them.
            const std::string last = places.back();
            // Only after the copy is taken is the last place removed, so it can stand behind the
            // "and".
            places.pop_back();
            complain(id, fmt::format("is defined {} times: {} and {}; the one in \"enemy_squad\" stands, as player and "
                                     "enemy squads share one space of ids",
                                     found.size(), Join(places, ", "), last));
        } else {
            complain(id, fmt::format("is defined {} times, on lines {}; the last stands", found.size(), Lines(lines)));
        }
    }
}

/// Cards of one file whose upgrades lead back to them through other cards of that file: each loop is named once, at
/// the first of its cards in the file, as `complain(entry, the id it upgrades to, the cards between)`. A card that
/// upgrades into itself is named by the rule of the key.
void ForEachUpgradeLoop(
    const std::vector<const Json*>& lists,
    const std::function<void(const std::string&, const std::string&, const std::vector<std::string>&)>& complain) {
    // Each card of the file with the ids it upgrades to. Ids from elsewhere can occur as targets
    // but have no entry of their own.
    std::map<std::string, std::vector<std::string>> upgrades;
    std::vector<std::string> order;
    for (const Json* list : lists) {
        for (const auto& [id, node] : list->Members()) {
            // An id met again in a second list is skipped, so each card stands in `order` once,
            // with the upgrades of its first entry.
            if (upgrades.contains(id)) continue;
            order.push_back(id);
            std::vector<std::string>& next = upgrades[id];
            for (const Json& item : node["upgrade_to"].Items()) {
                if (item.IsString() && item.AsString() != id) next.push_back(item.AsString());
            }
        }
    }
    // Cards of loops reported so far. They are not used as a start again, so a loop of three cards
    // is not reported three times.
    std::set<std::string> named;
    for (const std::string& start : order) {
        if (named.contains(start)) continue;
        // Breadth first from the card, with the way each card was reached, so that the shortest loop is named.
        std::map<std::string, std::string> cameFrom;
        // The queue grows while it is read, so it is walked by index; an iterator could be left
        // dangling by push_back.
        std::vector<std::string> queue = {start};
        std::string last;
        for (size_t i = 0; i < queue.size() && last.empty(); ++i) {
            for (const std::string& next : upgrades[queue[i]]) {
                if (next == start) {
                    // The loop is closed. `last` is the card that leads back to the start, and
                    // setting it also ends the outer loop.
                    last = queue[i];
                    break;
                }
                // Targets outside this file cannot be followed. Those reached before are skipped
                // too, which makes the search end and keeps the shortest way to each card.
                if (!upgrades.contains(next) || cameFrom.contains(next) || next == start) continue;
                cameFrom[next] = queue[i];
                queue.push_back(next);
            }
        }
        if (last.empty()) continue;
        std::vector<std::string> loop;
        // Walks back from `last` and inserts in front. For A to B to C and back to A, `last` is C,
        // cameFrom[C] is B and cameFrom[B] is A, so the loop is {B, C} and the call gets A, B and
        // {C}. It holds at least `last`, as upgrades into the card itself were left out, so
        // front() is valid.
        for (std::string at = last; at != start; at = cameFrom[at]) loop.insert(loop.begin(), at);
        for (const std::string& id : loop) named.insert(id);
        complain(start, loop.front(), std::vector(loop.begin() + 1, loop.end()));
    }
}

// Follow-ups of passages (outcomes, battle results, shops) are named by the reader as it follows them; passages that
// no starter leads to are not loaded for a run, such as the placeholder that every new module holds.
const std::vector<FileChecks>& AllChecks() {
    // Each row gives the file, the rule for whole entries and the filter for entries that a run
    // does not load. Rows with a file alone still matter: Check goes through this table, and they
    // are what gets the rules of those files' keys applied.
    static const std::vector<FileChecks> checks = {
        {&KM_SO_Module::event_content_Asset, &kWayOut,
         [](const ContentHoldings& game, const std::string& id) { return game.passagesRead->contains(id); }},
        {&KM_SO_Module::scenarioAsset, &kModeMap},
        {&KM_SO_Module::event_title_Asset, &kStarterList},
        {&KM_SO_Module::dialogAsset, &kEnglish},
        {&KM_SO_Module::relic_data_Asset},
        {&KM_SO_Module::utility_data_Asset},
        {&KM_SO_Module::spell_data_Asset},
        {&KM_SO_Module::squad_data_Asset, &kRangedAttack},
    };
    return checks;
}

}  // namespace

// Goes through the module file by file: first what concerns the file as a whole (repeated ids and
// keys, stray members, upgrade loops), then each entry with its name rule and the rules of its
// keys. Findings go out through m_Complain, and remarks about replaced entries through m_Note. The
// holdings have to be filled before, as ids are looked up in them.
void ModuleChecker::Check(const KM_SO_Module& module) const {
    for (const FileChecks& file : AllChecks()) {
        const FileRules& rules = RulesOf(file.text);
        const std::string& text = module.*file.text;
        const Json* document = text.empty() ? nullptr : ParsedFiles::Of(text);
        if (!document) continue;  // The reader has said why.
        const std::string fileName = module.ListedName(ModuleFile::For(file.text).standardName);
        // `shown` is the key that the problem stands at and is put in quotes before it. An empty
        // one means that the problem concerns the entry as a whole.
        const auto complain = [&](const std::string& entry, const std::string& shown, const std::string& problem) {
            m_Complain(fileName, entry, shown.empty() ? problem : fmt::format("\"{}\" {}", shown, problem));
        };
        // A file without a filter has all its entries looked at.
        const auto isLooked = [&](const std::string& id) { return !file.isLoaded || file.isLoaded(m_Holdings, id); };
        // Repeated ids are reported without asking isLooked, unlike the repeated keys below, which
        // count only in entries that are looked at.
        ForEachRepeatedId(text, rules.entryLists,
                          [&](const std::string& id, const std::string& problem) { complain(id, "", problem); });
        ForEachRepeatedKey(rules, text,
                           [&](const std::string& id, const std::string& shown, const std::string& problem) {
                               if (isLooked(id)) complain(id, shown, problem);
                           });
        // Without a note callback `ownKind` stays null, so `ownIds` stays empty. That is what
        // keeps the m_Note calls below from being reached, so they need no test of their own.
        const char* ownKind = m_Note ? OwnKindName(file.text) : nullptr;
        const std::set<std::string> ownIds = ownKind ? GameOwnIds(m_Holdings, file.text) : std::set<std::string>();
        // Pointers into the parsed document, one for each list that holds entries, or later "data"
        // itself for a file without lists.
        std::vector<const Json*> lists;
        for (const char* key : rules.entryLists) lists.push_back(&(*document)["data"][key]);
        // Where the entries stand in lists, whatever stands beside them is read by nothing.
        if (!rules.entryLists.empty()) {
            std::vector<std::string> wanted;
            for (const char* key : rules.entryLists) wanted.push_back(fmt::format("\"{}\"", key));
            for (const Json::Member& member : (*document)["data"].Members()) {
                // A member whose key is none of the wanted lists, such as a squad written straight
                // under "data" and not in "player_squad".
                if (std::ranges::count_if(rules.entryLists, [&](const char* key) { return member.key == key; }) == 0)
                    complain(member.key, "",
                             fmt::format("stands straight under \"data\", where the game reads only {}, so it is left "
                                         "out",
                                         Join(wanted, " and ")));
            }
        }
        if (rules.entryLists.empty()) lists.push_back(&(*document)["data"]);
        // Only files with a rule for "upgrade_to" that forbids a card to name itself are searched
        // for longer loops.
        if (const KeyRule* upgrades = KeyRuleOf(file.text, "", "upgrade_to"); upgrades && upgrades->isNotSelf) {
            ForEachUpgradeLoop(
                lists, [&](const std::string& id, const std::string& next, const std::vector<std::string>& between) {
                    // For a loop over A, B and C the message at A names "B" and ends its clause
                    // with: through "C". With two cards there is nothing between, and that part is
                    // left out.
                    std::vector<std::string> through;
                    for (const std::string& card : between) through.push_back(fmt::format("\"{}\"", card));
                    complain(id, "upgrade_to",
                             fmt::format("names \"{}\", which upgrades back into this card{}, so its upgrades go round "
                                         "without end",
                                         next, through.empty() ? "" : " through " + Join(through, " and ")));
                });
        }
        for (const Json* list : lists) {
            for (const auto& [id, node] : list->Members()) {
                // Skipped entries get neither notes nor complaints from here on.
                if (!isLooked(id)) continue;
                // The relic pools keep the game's relic beside the module's, so only a lookup by id is replaced.
                if (ownIds.contains(id) && file.text == &KM_SO_Module::relic_data_Asset)
                    m_Note(fileName, id,
                           "has the id of one of the game's own relics: both can be drawn, and whatever names the id "
                           "gets this one");
                else if (ownIds.contains(id))
                    m_Note(fileName, id, fmt::format("replaces the game's own {} of that id", ownKind));
                // Made anew for each entry, since the rules that compare keys read their other
                // keys from it.
                const Context context{m_Holdings, node};
                if (file.entryName) {
                    // The id is wrapped as a Json string to fit ProblemOf. Some entry rules judge
                    // it, such as the one for starter lists; others ignore it and read
                    // context.entry. An entry with an empty id is passed over.
                    const std::string problem = ProblemOf(*file.entryName, context, Json(id));
                    if (!problem.empty()) complain(id, "", problem);
                }
                // A text's own keys are its languages.
                if (file.text == &KM_SO_Module::dialogAsset) {
                    // The keys are judged here and not the values: each must be a language code
                    // that the game knows.
                    for (const Json::Member& member : node.Members()) {
                        const std::string problem = ProblemOf(kLanguage, context, Json(member.key));
                        if (!problem.empty()) complain(id, "", problem);
                    }
                }
                // CheckEntryValues walks the entry by the rules of its keys and calls this to
                // learn whether a value names something real. An empty answer means that there is
                // no problem, or no lookup for that kind.
                const RuleLookup lookup = [&](const KeyRule& rule, const Json& value, const std::string&) {
                    const Rule* names = LookupOf(file.text, rule);
                    return names ? ProblemOf(*names, context, value) : std::string();
                };
                CheckEntryValues(rules, id, node, lookup, [&](const std::string& shown, const std::string& problem) {
                    complain(id, shown, problem);
                });
            }
        }
    }
}

// Judges one value of an entry, with the same lookups as Check. `value` should be the object
// inside `entry` and not a copy, since PinnedSectorProblem recognises a pin by its address.
std::string ModuleChecker::ValueProblem(std::string KM_SO_Module::*file, std::string_view place, std::string_view key,
                                        const Json& value, const Json& entry, const std::string& entryId) const {
    const Context context{m_Holdings, entry};
    const RuleLookup lookup = [&](const KeyRule& rule, const Json& named, const std::string&) {
        const Rule* names = LookupOf(file, rule);
        return names ? ProblemOf(*names, context, named) : std::string();
    };
    // A problem of the value itself comes first. How the key relates to others in its object is
    // looked at only when the value alone is fine.
    if (std::string problem = KeyValueProblem(file, place, key, value, entryId, lookup); !problem.empty())
        return problem;
    return KeyRelationProblem(file, place, key, ObjectAt(entry, place));
}

// Gives the complaints about one entry as a list and not through the callbacks. It leaves out what
// needs the whole file, such as repeated ids and upgrade loops, and it does not ask isLoaded, so a
// passage outside the run is judged by its keys too.
std::vector<std::string> ModuleChecker::EntryProblems(std::string KM_SO_Module::*file, const std::string& entryId,
                                                      const Json& entry) const {
    const Context context{m_Holdings, entry};
    const RuleLookup lookup = [&](const KeyRule& rule, const Json& named, const std::string&) {
        const Rule* names = LookupOf(file, rule);
        return names ? ProblemOf(*names, context, named) : std::string();
    };
    std::vector<std::string> problems;
    for (const FileChecks& checks : AllChecks()) {
        // The table has one row for each file, so at most one problem of the entry as a whole is
        // added, ahead of those of its keys.
        if (checks.text != file || !checks.entryName) continue;
        if (std::string problem = ProblemOf(*checks.entryName, context, Json(entryId)); !problem.empty())
            problems.push_back(std::move(problem));
    }
    CheckEntryValues(RulesOf(file), entryId, entry, lookup, [&](const std::string& shown, const std::string& problem) {
        // Worded as Check words it, with the key in quotes in front unless the problem concerns
        // the whole entry.
        problems.push_back(shown.empty() ? problem : fmt::format("\"{}\" {}", shown, problem));
    });
    return problems;
}

// Works on the raw text, because a parsed document has kept just one entry for each id. Each line
// is the id, a colon and the problem.
std::vector<std::string> RepeatedIds(std::string KM_SO_Module::*file, const std::string& text) {
    std::vector<std::string> repeated;
    ForEachRepeatedId(text, RulesOf(file).entryLists, [&](const std::string& id, const std::string& problem) {
        repeated.push_back(id + ": " + problem);
    });
    return repeated;
}

// `index` counts rows from 1, CanHoldEvent from 0. Row 1 is therefore the start, row 0 inside, and
// gives "is row 1, which has no event node on the map".
std::string PinnedRowProblem(const KM_MapNodeConfigurationData* config, const Json& index) {
    const std::optional<int> row = ReadWhole(index, kRequiredWhole);
    // Stays silent when the number cannot be read or there is no map, since then nothing can be
    // said about the row. Both tests have to come before the two are dereferenced.
    if (!row || !config || CanHoldEvent(*config, *row - 1)) return {};
    return fmt::format("is row {}, which has no event node on the map", *row);
}
