#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/json.h"

class KM_SO_BattleDataList;
class KM_SO_BossDatabase;
class KM_SO_CardEffectsDatabase;
class KM_SO_CommanderDatabase;
class KM_SO_ImageDatabase;
class KM_SO_MapNodeConfigurationDatabase;
struct KM_MapNodeConfigurationData;
class KM_SO_Module;
class KM_SO_RelicDatabase;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;

/// What the game and the loaded modules hold, for the ids that module files name.
struct ContentHoldings {
    const KM_SO_RelicDatabase* relics = nullptr;
    const KM_SO_UtilityCardDatabase* utilities = nullptr;
    const KM_SO_SpellDatabase* spells = nullptr;
    const KM_SO_SquadDatabase* squads = nullptr;
    const KM_SO_ImageDatabase* images = nullptr;
    const KM_SO_CardEffectsDatabase* effects = nullptr;
    const KM_SO_MapNodeConfigurationDatabase* maps = nullptr;
    const KM_SO_BossDatabase* bosses = nullptr;
    const KM_SO_BattleDataList* battles = nullptr;
    const KM_SO_CommanderDatabase* commanders = nullptr;
    /// The event files read in this load; a passage is loaded only if a starter leads to it.
    const std::vector<Json>* eventDocuments = nullptr;
    /// Entries that a reader refused and has named: "card/", "relic/" or "passage/" and the id.
    const std::set<std::string>* refused = nullptr;
    /// The passages of this module that its starters led to, and that were loaded.
    const std::set<std::string>* passagesRead = nullptr;
    /// The modules that ship with the game and were loaded with this one; their ids are the game's own.
    std::vector<const KM_SO_Module*> builtIns;
    /// The standard names of the module's files that were lost (missing, unreadable, broken, or written empty in
    /// place of one that is elsewhere); their line stands for every id that they would have held.
    std::set<std::string> lostFiles;
    /// The folder of the module that is checked.
    std::string moduleFolder;
};

/// Looks through a loaded module's files for ids that name nothing, and for values that are none of those allowed.
/// It only reports: the game goes on with each such entry as the readers left it.
class ModuleChecker {
public:
    /// file, entry (may be empty), what is wrong.
    using Complaint = std::function<void(const std::string&, const std::string&, const std::string&)>;

    /// `note` takes what is deliberate and yet worth knowing, such as an entry that replaces one of the game's own.
    ModuleChecker(const ContentHoldings& holdings, Complaint complain, Complaint note = {})
        : m_Holdings(holdings), m_Complain(std::move(complain)), m_Note(std::move(note)) {}

    /// Once the module and every module loaded with it have their content and pictures in place.
    void Check(const KM_SO_Module& module) const;
    /// What the check would name of `value` at `key` of the object at `place` of an entry of `file`, in the words of
    /// its line; empty when nothing. `entry` is the whole entry, with the value in place.
    std::string ValueProblem(std::string KM_SO_Module::*file, std::string_view place, std::string_view key,
                             const Json& value, const Json& entry, const std::string& entryId) const;
    /// Every value of the entry `entryId` of `file` that the check would name, each as `"<place>" <problem>` in the
    /// words of its line.
    std::vector<std::string> EntryProblems(std::string KM_SO_Module::*file, const std::string& entryId,
                                           const Json& entry) const;

private:
    const ContentHoldings& m_Holdings;
    Complaint m_Complain;
    Complaint m_Note;
};

/// Each id that the text of one content file defines more than once, as `<entry>: <problem>` in the words of the
/// load: the parser keeps only the last, so writing the file back would lose the others.
std::vector<std::string> RepeatedIds(std::string KM_SO_Module::*file, const std::string& text);
/// What is wrong with a pinned passage's "index" on a map of that configuration, in the words of the load; empty when
/// the row can hold an event, or when the row or the configuration cannot be read, which is named apart.
std::string PinnedRowProblem(const KM_MapNodeConfigurationData* config, const Json& index);
