#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/loading/module_numbers.h"
#include "engine/data/json.h"

class KM_SO_Module;

/// What one key of a module's entry may hold. Every key of every kind of content file has one, and the loader, the
/// editors and the modding guide all read them from here.
struct KeyRule {
    enum class Shape {
        Whole,          ///< A whole number, by `number`.
        Number,         ///< Any number, by `number`.
        DecimalText,    ///< Digits with at most one point or comma, by `number`.
        Flag,           ///< true or false.
        Text,           ///< Any text.
        TextKey,        ///< A key of the module's texts.
        TextReference,  ///< An object with "key" and "type".
        Id,             ///< The id of one `names`.
        Tag,            ///< A tag of `names`.
        Choice,         ///< One of `values`.
        List,           ///< A list, each item of the shape `item`.
        Object,         ///< An object of the kind `names`, whose keys are at the path of this key.
    };
    /// Who names a value that breaks the rule.
    enum class Named {
        Here,             ///< These rules, and the lookups of the checker.
        Elsewhere,        ///< The reader, or the check of the object that holds it, names it with its own line.
        MissingByReader,  ///< Here, but for a missing or null value, which the reader names.
        IdsByReader,      ///< Here for its shape; the reader names an id that leads nowhere.
    };
    const char* key;
    Shape shape;
    const char* names = nullptr;  ///< What an Id, TextKey or Tag names, or the kind of an Object, in words.
    const NumberRule* number = nullptr;
    std::vector<const char*> values = {};  ///< What a Choice allows, as the guide shows it.
    bool isRequired = false;
    Shape item = Shape::Id;  ///< What each item of a List is; its `names` tells what an item names.
    Named named = Named::Here;
    /// Read as the first of `values` too, in silence, as the editors write it.
    const char* alsoRead = nullptr;
    /// An id of the entry's own kind, which may not name the entry itself.
    bool isNotSelf = false;
    /// The key of the same object whose number this one may not exceed, as "damage_max" for "damage_min".
    const char* atMost = nullptr;
    /// Read only while the key `readOnlyWhen.first` of the same object holds `readOnlyWhen.second`.
    std::pair<const char*, const char*> readOnlyWhen = {nullptr, nullptr};
    /// The key of the same object that is read in this one's place when both are there.
    const char* overruledBy = nullptr;
    /// For a list whose items count once: what the game does with one written again. Null: a repeat may be meant.
    const char* repeated = nullptr;
};

/// The keys of the objects at one path of an entry ("" the entry itself, "choice[]" each of its choices).
struct ObjectRules {
    const char* path;
    const char* kind;  ///< "squad card", "choice": what the object is, in words.
    std::vector<KeyRule> keys;
    /// Any key is allowed, and holds this; the keys themselves are looked up by the checker.
    const KeyRule* anyKey = nullptr;
};

/// One kind of content file: where its entries are and what each holds.
struct FileRules {
    std::string KM_SO_Module::*file;
    std::vector<const char*> entryLists;  ///< Under "data"; empty: "data" itself holds the entries.
    /// Each entry is an object of `objects` (the first is the entry); or, when set, a value of this rule.
    const KeyRule* entryRule = nullptr;
    std::vector<ObjectRules> objects;
    /// An entry that is no object is named here; otherwise the reader names it.
    bool isEntryShapeNamed = false;
    /// Only the passages that the starters lead to are read and looked at.
    bool isPassages = false;
};

/// Every kind of content file that a module brings, but its descriptor.
const std::vector<FileRules>& ContentFileRules();
const FileRules& RulesOf(std::string KM_SO_Module::*file);

/// The rule of `key` in the objects at `place` of an entry of `file`: the place is written as in a line of the log
/// ("choice[2].target_events[1]") or as a path ("choice[].target_events[]"), "" for the entry itself. Null when the
/// objects there have no such key.
const KeyRule* KeyRuleOf(std::string KM_SO_Module::*file, std::string_view place, std::string_view key);

/// What is wrong with `value` at `key` of the object at `place` of the entry `entryId`, in the very words that the log
/// gives it after "module <name>, <file>, <entry>: ", or empty when nothing is. It names what the rule alone can tell:
/// an unknown key, a wrong shape, null, a number out of its range, a word that is none of those allowed, an id that
/// holds a path or names the entry itself. Whether an id names something is the checker's to say.
/// Says what an Id, TextKey, Tag or Object names or holds, once its shape is right: empty, or the problem in words.
using RuleLookup = std::function<std::string(const KeyRule& rule, const Json& value, const std::string& shown)>;
/// With `lookup`, it says what the ids name too (ModuleChecker::ValueProblem gives the checker's).
std::string KeyValueProblem(std::string KM_SO_Module::*file, std::string_view place, std::string_view key,
                            const Json& value, const std::string& entryId = {}, const RuleLookup& lookup = {});

/// What the other keys of `object`, the object at `place` of an entry of `file` with the value of `key` in place, say
/// of that value, in the words of the load: a least above its most, a key that the object's kind does not read, one
/// that another stands in for. Empty when nothing.
std::string KeyRelationProblem(std::string KM_SO_Module::*file, std::string_view place, std::string_view key,
                               const Json& object);

/// Each key that the text of a content file writes twice in one object of an entry, as `<entry>: <problem>` in the
/// words of the load: writing the file back would keep only the last.
std::vector<std::string> RepeatedKeys(std::string KM_SO_Module::*file, std::string_view text);
/// The problem at a place of the entry: where (as the line writes it, "" for the entry) and what.
using EntryComplaint = std::function<void(const std::string& shown, const std::string& problem)>;

/// Checks every value of one entry against its key's rule, with `lookup` for what names something.
void CheckEntryValues(const FileRules& rules, const std::string& entryId, const Json& entry, const RuleLookup& lookup,
                      const EntryComplaint& complain);

/// Every key that the text of a content file writes twice in one object of an entry, of which the parser keeps only
/// the last: `complain(entry, place, problem)`.
void ForEachRepeatedKey(const FileRules& rules, std::string_view text,
                        const std::function<void(const std::string& entry, const std::string& shown,
                                                 const std::string& problem)>& complain);

/// The tables of keys of the modding guide, as Markdown: one for each kind of object of each file.
std::string KeyTables();
