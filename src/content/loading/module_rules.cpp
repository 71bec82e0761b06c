// The rule of every key of a module's content files, and the checks that follow from them.

#include "content/loading/module_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace {

using Shape = KeyRule::Shape;
using Named = KeyRule::Named;

/// A squad of no units gives a card that cannot be played, so a squad has one at least.
constexpr NumberRule kUnitCount{NumberRule::Form::Whole, kLargestCount, true, 1, 1};

// The words of "pool_type" for cards and relics alike. That key is marked Named::Elsewhere, so
// EntryCheck does not test a value against this list; it is what KeyTables prints.
const std::vector<const char*> kPools = {"BASE",  "UNLOCKABLE", "GENERATED", "EVENT",
                                         "CURSE", "BOSS",       "STARTER",   "FILLER"};

// Keeps the address of `rule`, not a copy, so pass a constant that lives as long as the tables; a
// temporary would leave the pointer dangling. Give `names` when the number also has to be looked
// up, as a map row or a sector is.
KeyRule Whole(const char* key, const NumberRule& rule = kWholeNumber, const char* names = nullptr) {
    return {key, Shape::Whole, names, &rule, {}, rule.isRequired};
}
// An optional number that may be negative; left out, it reads as 0 without a complaint.
KeyRule Number(const char* key) {
    return {key, Shape::Number, nullptr, &kDecimalNumber};
}
// Marked as required whatever `rule` says, so a rule passed here should be a required one too, or
// the guide and the check would disagree.
KeyRule Decimal(const char* key, const NumberRule& rule = kRequiredDecimal) {
    return {key, Shape::DecimalText, nullptr, &rule, {}, true};
}
KeyRule Flag(const char* key) {
    return {key, Shape::Flag};
}
KeyRule Text(const char* key) {
    return {key, Shape::Text};
}
// Having `names` is what sends the value to the lookup; a plain Text has none, so its content is
// accepted as it stands.
KeyRule TextKey(const char* key) {
    return {key, Shape::TextKey, "module text"};
}
KeyRule Reference(const char* key) {
    return {key, Shape::TextReference, "text reference"};
}
// With Named::IdsByReader, Value checks only that the value is a single one, and leaves an id that
// names nothing to the reader's own line.
KeyRule Id(const char* key, const char* names, Named named = Named::Here) {
    KeyRule rule{key, Shape::Id, names};
    rule.named = named;
    return rule;
}
KeyRule Choice(const char* key, std::vector<const char*> values) {
    return {key, Shape::Choice, nullptr, nullptr, std::move(values)};
}
// `item` is the shape of one item, and `names` says what an item names, not what the list is.
KeyRule ListOf(const char* key, Shape item, const char* names, Named named = Named::Here) {
    KeyRule rule{key, Shape::List, names};
    rule.item = item;
    rule.named = named;
    return rule;
}
KeyRule ObjectOf(const char* key, const char* kind) {
    return {key, Shape::Object, kind};
}
KeyRule ObjectsOf(const char* key, const char* kind, Named named = Named::Here) {
    return ListOf(key, Shape::Object, kind, named);
}
// Sets `named` as well, over whatever the inner rule held: wrapping an Id made with
// Named::IdsByReader would put it back to Named::Here unless the value is passed again.
KeyRule Required(KeyRule rule, Named named = Named::Here) {
    rule.isRequired = true;
    rule.named = named;
    return rule;
}
/// `rule` with one more of what it says.
template <class Value>
KeyRule With(KeyRule rule, Value KeyRule::*field, Value value) {
    // `Value` is deduced from the field and from the argument, so the two types must match
    // exactly; a std::string for a const char* field does not compile.
    rule.*field = std::move(value);
    return rule;
}
// `word` is accepted beside the ids or choices and skips the lookup, as "random" does for a
// battle.
KeyRule AlsoRead(KeyRule rule, const char* word) {
    return With(std::move(rule), &KeyRule::alsoRead, word);
}
// `key` must be a numeric key of the same object: Relations reads both values through their number
// rules.
KeyRule AtMost(KeyRule rule, const char* key) {
    return With(std::move(rule), &KeyRule::atMost, key);
}
// The deciding key has to be a Choice of the same object, as Relations looks for the value held
// among that rule's `values`.
KeyRule ReadOnlyWhen(KeyRule rule, const char* key, const char* value) {
    return With(std::move(rule), &KeyRule::readOnlyWhen, std::pair(key, value));
}
// Takes effect only when both keys hold objects; a null or a text at `key` overrules nothing.
KeyRule OverruledBy(KeyRule rule, const char* key) {
    return With(std::move(rule), &KeyRule::overruledBy, key);
}
// `repeated` ends the complaint's sentence, after the count: `holds "x" 2 times, so the game
// offers it once`.
KeyRule Once(KeyRule rule, const char* repeated) {
    return With(std::move(rule), &KeyRule::repeated, repeated);
}
/// A key that only a ranged squad reads.
KeyRule Ranged(KeyRule rule) {
    return ReadOnlyWhen(std::move(rule), "attack_type", "RANGED");
}

// One id, not a list, despite the plural key. Cards and relics share this rule.
KeyRule Owner() {
    return AlsoRead(Id("target_commanders", "commander"), "UNIVERSAL");
}

// The keys that utility, spell and squad cards have in common, followed by the kind's `own`. The
// order is that of the rows in the guide's tables. `kind` is also what "upgrade_to" names, so a
// spell card's upgrades are looked up as spell cards.
std::vector<KeyRule> CardKeys(const char* kind, std::vector<KeyRule> own) {
    KeyRule upgrades = Once(ListOf("upgrade_to", Shape::Id, kind), "so the game offers it once");
    // Value compares each upgrade with the id of the entry under check, and names one that points
    // back to its own card.
    upgrades.isNotSelf = true;
    std::vector<KeyRule> keys = {TextKey("name"),
                                 TextKey("desc"),
                                 Id("image_id", "card icon"),
                                 Whole("tier", kCountNumber),
                                 Whole("level"),
                                 Whole("mana_cost"),
                                 Whole("shop_cost"),
                                 Required(Choice("pool_type", kPools), Named::Elsewhere),
                                 Flag("appear_in_shop"),
                                 upgrades,
                                 ListOf("card_effect", Shape::Id, "card effect"),
                                 Choice("discard_behavior", {"DESTROY", "EXHAUST"}),
                                 Id("in_hand_behavior", "in-hand behaviour"),
                                 Id("perk_data", "perk"),
                                 Owner()};
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

/// The text of a text reference is looked up as a whole, its type with it.
const ObjectRules kReferenceRules{
    "", "text reference", {Text("key"), Required(Choice("type", {"mod", "term"}), Named::Elsewhere)}};

// The key is empty because this rule stands for whatever key a text has; the place in a complaint
// comes from the key as written.
const KeyRule kLanguageText = Text("");
// Here the whole entry is a list of passage ids, with no object around it. CheckEntryValues hands
// such an entry straight to Value.
const KeyRule kStarters =
    Once(ListOf("", Shape::Id, "passage"), "so the game offers it more often than the others, and in every biome");

// Built at the first call and kept until the program ends, so the rule pointers that KeyRuleOf
// gives out stay valid. For a file whose entries are objects, the rules with the path "" must come
// first, since CheckEntryValues starts from the front of the list. An object nested in another
// needs a row of its own with its full path, or its keys go unchecked.
const std::vector<FileRules>& AllFiles() {
    static const std::vector<FileRules> files = {
        {&KM_SO_Module::event_content_Asset,
         {},
         nullptr,
         {{"",
           "passage",
           {Whole("tier"), ListOf("biome", Shape::Id, "biome"), Id("eventImg", "event background"),
            ObjectOf("portrait", "portrait"), Reference("title"), Reference("dialog"),
            OverruledBy(ObjectOf("battle", "battle"), "shop"), ObjectOf("shop", "shop"), ObjectsOf("choice", "choice"),
            ListOf("command", Shape::Tag, "command tag")}},
          {"portrait", "portrait", {Choice("type", {"static", "anim"}), Id("image_id", "portrait")}},
          {"battle",
           "battle",
           {AlsoRead(Id("battleID", "battle"), "random"), Id("winID", "passage", Named::IdsByReader),
            Id("loseID", "passage", Named::IdsByReader)}},
          {"shop", "shop", {Id("buy", "passage", Named::IdsByReader), Id("noBuy", "passage", Named::IdsByReader)}},
          {"choice[]",
           "choice",
           {Text("choice_id"), Reference("dialog"), ListOf("require", Shape::Tag, "requirement tag"),
            ObjectsOf("target_events", "outcome")}},
          {"choice[].target_events[]",
           "outcome",
           {Id("target_event_id", "passage", Named::IdsByReader), Whole("chance")}}},
         false,
         true},
        {&KM_SO_Module::scenarioAsset,
         {},
         nullptr,
         {{"",
           "scenario",
           {Required(Choice("configID", {"MapNodeConfiguration_Campaign", "MapNodeConfiguration_Endless"}),
                     Named::Elsewhere),
            Reference("title"), Reference("desc"), Choice("gamemode", {"CAMPAIGN", "ENDLESS"}),
            Required(ObjectsOf("sector_data", "sector"), Named::MissingByReader),
            ObjectsOf("enemy_relic", "block of enemy relics")}},
          {"sector_data[]",
           "sector",
           {Text("sector_data_id"), Required(Id("bossID", "boss"), Named::MissingByReader),
            Required(ListOf("biome", Shape::Id, "biome"), Named::MissingByReader),
            ObjectsOf("custom_event", "pinned passage"),
            Required(ListOf("elite_event", Shape::Id, "passage"), Named::MissingByReader),
            Required(ListOf("boss_event", Shape::Id, "passage"), Named::MissingByReader),
            Id("sector_end_event", "passage")}},
          {"sector_data[].custom_event[]",
           "pinned passage",
           {Whole("index", kRequiredWhole, "map row"), Whole("sector", kPinSector), Id("target_event_id", "passage"),
            ListOf("target_commanders", Shape::Id, "commander")}},
          {"enemy_relic[]",
           "block of enemy relics",
           {Whole("sector", kSectorNumber, "sector"), ObjectsOf("relic_data", "enemy relic")}},
          {"enemy_relic[].relic_data[]",
           "enemy relic",
           {Id("relicID", "enemy relic"), Whole("amount", kRequiredCount)}}}},
        {&KM_SO_Module::event_title_Asset, {}, &kStarters, {}},
        {&KM_SO_Module::dialogAsset, {}, nullptr, {{"", "text", {}, &kLanguageText}}, true},
        {&KM_SO_Module::relic_data_Asset,
         {},
         nullptr,
         {{"",
           "relic",
           {TextKey("name"), TextKey("desc"), Id("image_id", "relic icon"), Whole("tier", kCountNumber),
            Whole("shop_cost"), Required(Choice("pool_type", kPools), Named::Elsewhere), Flag("enemy_only"),
            Flag("show_require"), Flag("appear_in_shop"), Flag("update_effect"), Number("update_tick"),
            Number("active_time"), Owner(), ListOf("relic_effect", Shape::Id, "relic effect"),
            ListOf("require", Shape::Id, "relic condition")}}}},
        {&KM_SO_Module::utility_data_Asset, {}, nullptr, {{"", "utility card", CardKeys("utility card", {})}}},
        {&KM_SO_Module::spell_data_Asset,
         {},
         nullptr,
         {{"", "spell card",
           CardKeys("spell card",
                    {Flag("is_damaging_spell"), ListOf("spell_effect", Shape::Id, "spell effect"), Id("sfx", "sound"),
                     Id("visual_effect", "visual effect"), Choice("spell_targeting", {"ANYWHERE", "SUMMON"})})}}},
        {&KM_SO_Module::squad_data_Asset,
         {"player_squad", "enemy_squad"},
         nullptr,
         {{"", "squad card",
           CardKeys("squad card", {Choice("unit_size", {"SMALL", "MEDIUM", "LARGE", "VERY_LARGE"}),
                                   Flag("is_boss"),
                                   Flag("is_tower"),
                                   Whole("health"),
                                   Decimal("armor"),
                                   Decimal("view_distance"),
                                   Decimal("move_speed"),
                                   Required(Choice("attack_type", {"MELEE", "RANGED"}), Named::Elsewhere),
                                   Ranged(Number("projectile_speed")),
                                   Ranged(Choice("projectile_motion", {"DIRECT", "PARABOLIC"})),
                                   Ranged(Id("projectile_prefab", "projectile")),
                                   AtMost(Number("damage_min"), "damage_max"),
                                   Number("damage_max"),
                                   Decimal("crit_rate", kPercentage),
                                   Decimal("crit_multiplier"),
                                   Whole("hits_per_attack", kCountNumber),
                                   Decimal("hits_delay"),
                                   Whole("attack_count_before_rest"),
                                   Decimal("rest_time"),
                                   Decimal("attack_range"),
                                   Flag("ignore_armor"),
                                   Decimal("attack_speed"),
                                   Id("attack_area", "attack area"),
                                   AlsoRead(Choice("attack_targeting", {"HOSTILES", "FRIENDLIES", "ALL"}), "ANYWHERE"),
                                   Flag("target_self"),
                                   ListOf("ability", Shape::Id, "ability"),
                                   Id("attack_anim", "attack animation"),
                                   Id("sfx", "sound"),
                                   Id("head", "head"),
                                   Id("arm_sprite_left", "left arm"),
                                   Id("arm_sprite_right", "right arm"),
                                   Required(Id("body", "body"), Named::Elsewhere),
                                   Whole("unit_count", kUnitCount)})}}},
    };
    return files;
}

/// "choice[2].target_events[1]" as its path, "choice[].target_events[]".
std::string PathOf(std::string_view place) {
    // Drops what stands between brackets and keeps the brackets: for "choice[2]", '[' is added
    // although it opens an index, '2' is skipped, and ']' closes the index before it is tested,
    // which gives "choice[]". A path without indexes comes out unchanged, so callers may pass a
    // place or a path.
    std::string path;
    bool isIndex = false;
    for (const char c : place) {
        if (c == '[') isIndex = true;
        if (c == ']') isIndex = false;
        if (!isIndex || c == '[') path += c;
    }
    return path;
}

// Null when the file has no object at that path, which callers must test; "" finds the entry
// itself.
const ObjectRules* ObjectsAt(const FileRules& rules, std::string_view path) {
    for (const ObjectRules& objects : rules.objects) {
        if (objects.path == path) return &objects;
    }
    return nullptr;
}

/// How a value is quoted in a complaint.
std::string Shown(const Json& value) {
    // Null is tested first so that it is quoted as a word and not as an empty text.
    if (value.IsNull()) return "null";
    if (value.IsArray()) return "a list";
    if (value.IsObject()) return "an object";
    if (value.IsString()) return fmt::format("\"{}\"", value.AsString().substr(0, 40));
    return value.AsString();
}

// Needs one value at least, as it takes the last off the list: SMALL, MEDIUM and LARGE give
// "SMALL, MEDIUM or LARGE", and a single value stands alone.
std::string Alternatives(const std::vector<const char*>& values) {
    std::vector<std::string> words(values.begin(), values.end());
    const std::string last = words.back();
    words.pop_back();
    return words.empty() ? last : Join(words, ", ") + " or " + last;
}

// The letter u is left out on purpose, for "a utility card". `word` must not be empty.
const char* Article(std::string_view word) {
    return std::string_view("aeio").find(word.front()) == std::string_view::npos ? "a" : "an";
}

/// What a value of the shape is, in words: "a whole number", "an id".
std::string Wanted(Shape shape) {
    // Used where a value is null or of the wrong JSON type. A Choice is just "a text" here,
    // because a wrong word is answered with the list of alternatives by EntryCheck::Choice.
    switch (shape) {
        case Shape::Whole: return "a whole number";
        case Shape::Number: return "a number";
        case Shape::DecimalText: return "digits with at most one point or comma";
        case Shape::Flag: return "true or false";
        case Shape::Text:
        case Shape::TextKey:
        case Shape::Choice: return "a text";
        case Shape::Id: return "an id";
        case Shape::Tag: return "a tag";
        case Shape::TextReference: return "an object with \"key\" and \"type\"";
        case Shape::List: return "a list";
        case Shape::Object: return "an object";
    }
    return {};
}

// A rule with one of these shapes must carry a `number`, which Value dereferences without a test.
bool IsNumeric(Shape shape) {
    return shape == Shape::Whole || shape == Shape::Number || shape == Shape::DecimalText;
}

/// What the game reads in place of a value that is null: what it reads for one left out.
std::string InsteadOfNull(const KeyRule& rule, Shape shape) {
    // The fallback is written in the form that the rule reads: a null "sector" of a pinned passage
    // gives "the game uses 1", as kPinSector falls back to 1.
    if (IsNumeric(shape)) {
        const double used = rule.number ? rule.number->fallback : 0;
        return fmt::format("the game uses {}", shape == Shape::Whole ? std::to_string(static_cast<int>(used))
                                                                     : FormatFloat(static_cast<float>(used)));
    }
    if (shape == Shape::Flag) return "the game uses false";
    return "the game reads it as left out";
}

/// Ids are plain names: one that holds a path names nothing, and must never lead the game out of its folder.
bool HoldsPath(const std::string& id) {
    // Both slashes count on every platform, so a module is judged alike everywhere. ".." holds no
    // slash and needs its own test; an id that merely contains two dots, such as "a..b", passes.
    return id.find_first_of("/\\") != std::string::npos || id == "..";
}

// The least number of letters to insert, remove or replace to turn `a` into `b`, kept in a single
// row of the usual table. Two swapped letters cost 2: "teir" to "tier" replaces both of the middle
// ones. Upper and lower case count as different.
int Distance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    // Turning an empty text into the first j letters of `b` takes j insertions.
    for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        // The previous row's value one column to the left, which the loop is about to overwrite.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before the cell changes, as it is the diagonal of the next column.
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Suggests the nearest known key, if one is near enough. "teir" in a passage is 2 away from
// "tier", so the line ends with that suggestion.
std::string UnknownKeyProblem(std::string_view key, const ObjectRules& objects) {
    std::string problem = fmt::format("is not a key of {} {}, and is left out", Article(objects.kind), objects.kind);
    const char* nearest = nullptr;
    int best = 3;  // A slip of two letters at most.
    for (const KeyRule& known : objects.keys) {
        // The strict comparison keeps the distance below 3, and on a tie keeps the key that comes
        // first in the rules.
        if (const int distance = Distance(key, known.key); distance < best) best = distance, nearest = known.key;
    }
    if (nearest) problem += fmt::format(" (did you mean \"{}\"?)", nearest);
    return problem;
}

/// Does the reader read this value as though it were left out? Then its line for what is missing stands for it.
bool ReadsAsMissing(const KeyRule& rule, const Json& value) {
    // Asked only for rules that are Named::MissingByReader. A needed list that is empty or is no
    // list counts as missing; for a single value, so do a list, an object and an empty text. A
    // number does not, and goes on to the ordinary checks.
    if (value.IsNull()) return true;
    if (rule.shape == Shape::List) return !value.IsArray() || value.Items().empty();
    return value.IsArray() || value.IsObject() || (value.IsString() && value.AsString().empty());
}

// Walks one entry along its rules. Object goes through the keys and hands each value to Value,
// which calls Object again for nested objects, so the place grows with the depth. It keeps
// references to what the constructor gets, so those must outlive it, and `m_Complain` holds
// `this`, so a copy would add to the count of the first.
class EntryCheck {
public:
    EntryCheck(const FileRules& rules, const std::string& entryId, const RuleLookup& lookup,
               const EntryComplaint& complain)
        : m_Rules(rules),
          m_Id(entryId),
          m_Lookup(lookup),
          m_Complain([this, &complain](const std::string& shown, const std::string& problem) {
              // Counted before it is passed on, so that Value can tell whether anything inside an
              // object was named.
              ++m_Named;
              complain(shown, problem);
          }) {}

    // Checks the keys that are written, then the needed numbers that are not, then how the keys
    // relate. Pass false for `isWhole` when `object` holds a single key picked from an entry: the
    // last two steps would then complain of keys that were simply not passed.
    void Object(const ObjectRules& objects, const Json& object, const std::string& shown, bool isWhole = true) {
        for (const Json::Member& member : object.Members()) {
            const std::string place = Joined(shown, member.key);
            // Keys match exactly, letter case included.
            const auto rule = std::ranges::find(objects.keys, member.key, &KeyRule::key);
            if (rule != objects.keys.end()) {
                Value(*rule, rule->shape, member.value, place, objects.path);
            } else if (objects.anyKey) {
                // The place is made of the key as written, since the rule's own key is empty.
                Value(*objects.anyKey, objects.anyKey->shape, member.value, place, objects.path);
            } else {
                m_Complain(place, UnknownKeyProblem(member.key, objects));
            }
        }
        // A missing number that its rule needs is named, as what stands in for it.
        if (!isWhole) return;
        // Only numbers are looked for here. Other needed keys are marked as named by the reader or
        // elsewhere, and a second line for them would repeat the first.
        for (const KeyRule& rule : objects.keys) {
            // A key that is there but null has already been named by Value; Has keeps it from
            // being named twice.
            if (rule.number && rule.isRequired && !object.Has(rule.key)) {
                const std::string problem = ReadNumber(Json(), *rule.number).problem;
                if (!problem.empty()) m_Complain(Joined(shown, rule.key), problem);
            }
        }
        Relations(objects, object, shown);
    }

    /// What the keys of one object say of one another: a least above its most, a key that the object's kind does
    /// not read, a key that another stands in for.
    void Relations(const ObjectRules& objects, const Json& object, const std::string& shown) {
        // Null for a key that the object has no rule for.
        const auto ruleOf = [&](std::string_view key) -> const KeyRule* {
            const auto rule = std::ranges::find(objects.keys, key, &KeyRule::key);
            return rule == objects.keys.end() ? nullptr : &*rule;
        };
        // Keys that the object's kind does not read are named together, as one choice leaves them all unread.
        std::map<std::pair<std::string, std::string>, std::vector<std::string>> unread;
        for (const KeyRule& rule : objects.keys) {
            // A key that is not written can neither clash nor go unread.
            if (!object.Has(rule.key)) continue;
            const std::string place = Joined(shown, rule.key);
            // Without the greater key there is nothing to compare, even though it would read as 0.
            if (rule.atMost && object.Has(rule.atMost)) {
                const KeyRule* most = ruleOf(rule.atMost);
                const NumberReading least = ReadNumber(object[rule.key], *rule.number);
                const NumberReading highest = ReadNumber(object[rule.atMost], *most->number);
                if (least.problem.empty() && highest.problem.empty() && least.value > highest.value)
                    m_Complain(place,
                               fmt::format("is {}, more than \"{}\" ({}): the game reads the two as the range from {} "
                                           "to {}",
                                           FormatFloat(static_cast<float>(least.value)), rule.atMost,
                                           FormatFloat(static_cast<float>(highest.value)),
                                           FormatFloat(static_cast<float>(highest.value)),
                                           FormatFloat(static_cast<float>(least.value))));
            }
            // Both must be objects: a null "shop" leaves the battle in force.
            if (rule.overruledBy && object[rule.key].IsObject() && object[rule.overruledBy].IsObject())
                m_Complain(place, fmt::format("is not read, as {} {} that has \"{}\" opens that in its place",
                                              Article(objects.kind), objects.kind, rule.overruledBy));
            // The pair's first half is null for a rule without such a condition, which skips the
            // block.
            if (const auto [key, wanted] = rule.readOnlyWhen; key) {
                // "attack_type" is Named::Elsewhere, so Value passes over it, but its list of
                // values still serves here to tell a known word from a mistake.
                const KeyRule* deciding = ruleOf(key);
                const std::string& held = object[key].AsString();
                // A value that is none of those allowed is named by its own rule.
                if (held != wanted && deciding && std::ranges::count(deciding->values, held) > 0)
                    unread[{key, held}].push_back(fmt::format("\"{}\"", rule.key));
            }
        }
        // One line for each group. A MELEE squad with "projectile_speed" and "projectile_prefab"
        // gets a single complaint that both are read only when "attack_type" is RANGED.
        for (const auto& [deciding, keys] : unread) {
            // Takes the quotes off the first key to find its rule again. Keys that share a
            // deciding key are grouped by the value held, not by the value they want, so all of
            // them must want the same one, as those made by Ranged do.
            const KeyRule& rule = *ruleOf(keys.front().substr(1, keys.front().size() - 2));
            std::vector<std::string> named = keys;
            const std::string last = named.back();
            named.pop_back();
            // Placed at the object and not at a key, as it speaks of several; KeyRelationProblem
            // therefore searches the text for the quoted key.
            m_Complain(shown, fmt::format("{} {} read only when \"{}\" is {}, and it is {}, so {} nothing",
                                          named.empty() ? last : Join(named, ", ") + " and " + last,
                                          keys.size() == 1 ? "is" : "are", deciding.first, rule.readOnlyWhen.second,
                                          deciding.second, keys.size() == 1 ? "it does" : "they do"));
        }
    }

    /// A value of `rule` whose shape is `shape`: the rule's own, or that of an item of its list.
    void Value(const KeyRule& rule, Shape shape, const Json& value, const std::string& shown,
               const std::string& parentPath, bool isItem = false) {
        // Comes before every other test, so not even a null or a wrong type is named here for such
        // a key.
        if (rule.named == Named::Elsewhere) return;
        // The shapes differ for an item of a needed list, so this test is passed over there and a
        // bad item is still checked for itself.
        if (rule.named == Named::MissingByReader && shape == rule.shape && ReadsAsMissing(rule, value)) return;
        // An item of a needed list that is no object reads as one that lacks all it needs, which the reader names.
        if (rule.named == Named::MissingByReader && shape == Shape::Object && !value.IsObject()) return;
        // A plain item is named at the place of its list, so the sentence has to say that the list
        // holds it.
        const char* verb = isItem ? "holds" : "is";
        // Must come before the tests by shape: ReadNumber would take a null for a number left out,
        // and say nothing of it when the number is optional.
        if (value.IsNull()) {
            m_Complain(shown, isItem ? fmt::format("holds null, not {}: the game skips it", Wanted(shape))
                                     : fmt::format("is null, not {}: {}", Wanted(shape), InsteadOfNull(rule, shape)));
            return;
        }
        if (IsNumeric(shape)) {
            const NumberReading reading = ReadNumber(value, *rule.number);
            if (!reading.problem.empty()) return m_Complain(shown, reading.problem);
            if (rule.names) Look(rule, value, shown);
            return;
        }
        switch (shape) {
            case Shape::Flag: {
                if (const std::string problem = FlagProblem(value); !problem.empty()) m_Complain(shown, problem);
                return;
            }
            case Shape::List: {
                if (!value.IsArray()) return m_Complain(shown, fmt::format("is {}, not a list", Shown(value)));
                // Repeats are named for the list as a whole, ahead of the lines for single items.
                if (rule.repeated) Repeats(rule, value, shown);
                const std::string path = Joined(parentPath, std::string(rule.key) + "[]");
                // Places count items from 1, so the second choice is "choice[2]".
                for (int i = 0; i < Count(value.Items()); ++i) {
                    const Json& item = value.Items()[i];
                    // An object gets a place of its own, which its keys build on and PathOf turns
                    // back into a path. Ids and tags share the place of the list, where the quoted
                    // value tells them apart.
                    if (rule.item == Shape::Object) {
                        Value(rule, Shape::Object, item, fmt::format("{}[{}]", shown, i + 1), path, false);
                    } else {
                        Value(rule, rule.item, item, shown, path, true);
                    }
                }
                return;
            }
            case Shape::Object:
            case Shape::TextReference: {
                if (!value.IsObject())
                    return m_Complain(shown, fmt::format("{} {}, not {}", verb, Shown(value), Wanted(shape)));
                // Remembered to see afterwards whether the walk through the object named anything.
                const int named = m_Named;
                if (shape == Shape::TextReference) {
                    // These rules belong to no file, as a text reference has the same keys
                    // wherever it stands.
                    Object(kReferenceRules, value, shown);
                } else if (const ObjectRules* objects = ObjectsAt(m_Rules, PathOf(shown))) {
                    // The lookup that follows gets the whole object, so it can weigh one key
                    // against another, such as a reference's key with its type.
                    Object(*objects, value, shown);
                }
                // An object with a wrong value inside is named for that value alone.
                if (m_Named == named) Look(rule, value, shown);
                return;
            }
            // The shapes left over are single values, and the checks below serve them all. Their
            // order matters, as the first complaint ends the check.
            default: break;
        }
        // A single text.
        if (value.IsArray() || value.IsObject())
            return m_Complain(
                shown, fmt::format("{} {}, not a single value: the game reads it as left out", verb, Shown(value)));
        // Goes before the test for a text, so that a number in place of a choice is answered with
        // the words allowed.
        if (shape == Shape::Choice) return Choice(rule, value, shown);
        // A number or a true or false is still read by its text: an id written as 12 is looked up
        // by the game as "12".
        if (!value.IsString()) {
            // The reader names the id that the text of the number names.
            if (rule.named == Named::IdsByReader) return;
            return m_Complain(shown, fmt::format("{} {}, not {}: the game reads it as \"{}\"", verb, Shown(value),
                                                 Wanted(shape), value.AsString()));
        }
        const std::string& text = value.AsString();
        // An empty text counts as left out and is no mistake here.
        if (text.empty() || rule.named == Named::IdsByReader) return;
        // Tested before the lookup, so that a path is named as one and does not reach it.
        if (shape == Shape::Id && HoldsPath(text))
            return m_Complain(
                shown, fmt::format("{} {}, a path, not an id: the game finds nothing by it", verb, Shown(value)));
        if (rule.isNotSelf && text == m_Id)
            return m_Complain(shown, fmt::format("names the {} itself, so the game leaves it out", rule.names));
        // The extra word is no id, and a lookup would report it as unknown.
        if (rule.alsoRead && text == rule.alsoRead) return;
        // Plain texts have no `names`, and end here unchecked.
        if (rule.names) Look(rule, value, shown);
    }

private:
    // Leaves the dot out when either side is empty: "choice[1]" and "dialog" give
    // "choice[1].dialog", while "tier" in the entry itself stays "tier".
    static std::string Joined(const std::string& shown, const std::string& key) {
        return shown.empty() ? key : key.empty() ? shown : shown + "." + key;
    }

    // Words must match exactly, letter case included. The rule's `alsoRead` word is accepted but
    // not listed among the alternatives, as with "ANYWHERE" for "attack_targeting". A value that
    // is no text is refused even if it would read as one of the words.
    void Choice(const KeyRule& rule, const Json& value, const std::string& shown) {
        const std::string& text = value.AsString();
        if (value.IsString() && (text.empty() || (rule.alsoRead && text == rule.alsoRead))) return;
        if (value.IsString() && std::ranges::count(rule.values, text) > 0) return;
        m_Complain(shown, fmt::format("is {}, not {}", Shown(value), Alternatives(rule.values)));
    }

    /// Each item that a list whose items count once holds more than once.
    void Repeats(const KeyRule& rule, const Json& list, const std::string& shown) {
        // The ids dealt with so far, so that one held three times gets one line that says 3, not
        // three lines.
        std::vector<std::string> seen;
        for (const Json& item : list.Items()) {
            // Items that are no text, or are empty, are left to the check of single items.
            if (!item.IsString() || item.AsString().empty() || std::ranges::count(seen, item.AsString()) > 0) continue;
            seen.push_back(item.AsString());
            // What names nothing is named for that, once for each time, and is never offered at all.
            if (m_Lookup && !m_Lookup(rule, item, shown).empty()) continue;
            // Counts over the whole list, the first one included: "a", "b", "a" gives 2.
            const auto times = std::ranges::count(list.Items(), item);
            if (times > 1) m_Complain(shown, fmt::format("holds {} {} times, {}", Shown(item), times, rule.repeated));
        }
    }

    void Look(const KeyRule& rule, const Json& value, const std::string& shown) {
        // Without a lookup, the shapes and values are still checked, but not whether ids name
        // anything.
        if (!m_Lookup) return;
        if (const std::string problem = m_Lookup(rule, value, shown); !problem.empty()) m_Complain(shown, problem);
    }

    const FileRules& m_Rules;
    const std::string& m_Id;
    const RuleLookup& m_Lookup;
    EntryComplaint m_Complain;
    int m_Named = 0;  ///< The problems named so far.
};

/// Each object of a text, with where it stands ("data", "choice", "[2]" for the second item of a list) and its
/// keys as written, with the line of each.
struct WrittenObject {
    // The way down from the root, whose own place is empty. The second choice of an event "e1"
    // stands at "data", "e1", "choice", "[2]".
    std::vector<std::string> place;
    // In the order written, with a repeated key there once for each time; this is what the parsed
    // Json no longer holds.
    std::vector<std::pair<std::string, int>> keys;
};

// Scans the raw text, because parsing keeps just the last of several equal keys. It follows
// brackets, strings and commas with a stack and checks no syntax, so its places are meaningful
// only for text that is proper JSON.
std::vector<WrittenObject> ObjectsWritten(std::string_view text) {
    // One object or list that has begun and not yet ended.
    struct Open {
        bool isObject;
        // An index and not a pointer, since the result grows, and may move, while the object is
        // open.
        int object;  ///< In the result, for an object.
        std::vector<std::string> place;
        // Tells a key from a text that is a value: set when the object opens and after each of its
        // commas, cleared once the key is read.
        bool expectsKey;
        int items = 0;  ///< For a list: the items begun so far.
    };
    std::vector<WrittenObject> objects;
    std::vector<Open> open;
    // The key whose value comes next. Nested objects overwrite it, which does no harm: the outer
    // object reads its next key before its next value.
    std::string lastKey;
    int line = 1;
    // Where a value that begins now stands.
    const auto placeOfValue = [&]() {
        // The outermost value stands nowhere, so its place is empty.
        if (open.empty()) return std::vector<std::string>();
        std::vector<std::string> place = open.back().place;
        if (open.back().isObject) {
            place.push_back(lastKey);
        } else {
            // The item has been counted by the time this is asked, so the first is "[1]", in line
            // with the places that EntryCheck gives.
            place.push_back(fmt::format("[{}]", open.back().items));
        }
        return place;
    };
    // One flag serves all depths, because the first character of an item clears it and a comma
    // after a nested list sets it again for the outer one.
    bool isValueStart = true;  // In a list, after "[" or ",".
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') continue;
        // Counts an item at its first character. The test for ']' keeps an empty list at 0 items.
        if (!open.empty() && !open.back().isObject && isValueStart && c != ']') ++open.back().items;
        // Cleared at once, so that the second digit of 12 does not count as another item.
        isValueStart = false;
        if (c == '"') {
            const size_t start = i + 1;
            // Runs to the closing quote, so brackets and commas inside a text do not disturb the
            // stack.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character; otherwise the quote in \" would end the text
                // too early.
                if (text[i] == '\\') ++i;
                if (i < text.size() && text[i] == '\n') ++line;
            }
            if (!open.empty() && open.back().isObject && open.back().expectsKey) {
                open.back().expectsKey = false;
                // Taken as written, with any escapes left in.
                lastKey = std::string(text.substr(start, i - start));
                objects[open.back().object].keys.emplace_back(lastKey, line);
            }
        } else if (c == '{' || c == '[') {
            // Worked out before the push, as it depends on the object or list that is still on
            // top.
            std::vector<std::string> place = placeOfValue();
            if (c == '{') {
                objects.push_back({place, {}});
                open.push_back({true, static_cast<int>(objects.size()) - 1, std::move(place), true});
            } else {
                // A list has no entry in the result, so its index of -1 must not be used.
                open.push_back({false, -1, std::move(place), false});
                isValueStart = true;
            }
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            // After a comma an object goes on with a key and a list with an item. A comma inside a
            // text does not get here.
            if (open.back().isObject)
                open.back().expectsKey = true;
            else
                isValueStart = true;
        }
    }
    return objects;
}

std::string Lines(std::vector<int> lines) {
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::vector<std::string> numbers;
    for (const int line : lines) numbers.push_back(std::to_string(line));
    if (numbers.size() == 1) return "on line " + numbers[0];
    const std::string last = numbers.back();
    numbers.pop_back();
    return "on lines " + Join(numbers, ", ") + " and " + last;
}

/// What a value of the rule holds, in the words of the guide.
std::string Holds(const KeyRule& rule, Shape shape) {
    // A needed number has no default to tell, and a fallback of 0 goes unsaid. The sector of a
    // pinned passage gives "from 1 to 1000000; 1 when left out".
    const auto range = [](const NumberRule& number) {
        // The same lower bound that ReadNumber applies: a Decimal may go as far below 0 as above,
        // whatever its `smallest` says.
        const int smallest = number.form == NumberRule::Form::Decimal ? -number.largest : number.smallest;
        std::string words = fmt::format("from {} to {}", smallest, number.largest);
        if (!number.isRequired && number.fallback != 0) words += fmt::format("; {} when left out", number.fallback);
        return words;
    };
    switch (shape) {
        case Shape::Whole: return "a whole number " + range(*rule.number);
        case Shape::Number: return "a number " + range(*rule.number);
        case Shape::DecimalText:
            // No lower bound is given, since this form cannot hold a sign.
            return fmt::format("digits with at most one point or comma, up to {}", rule.number->largest);
        case Shape::Flag: return "`true` or `false`";
        case Shape::Text: return "a text";
        case Shape::TextKey: return "a key of the module's texts";
        case Shape::TextReference: return "a text reference";
        case Shape::Id:
            // For "battleID" this gives "`random` or the id of a battle".
            return fmt::format("{}the id of {} {}", rule.alsoRead ? fmt::format("`{}` or ", rule.alsoRead) : "",
                               Article(rule.names), rule.names);
        case Shape::Tag: return fmt::format("{} {}", Article(rule.names), rule.names);
        case Shape::Choice: {
            std::vector<std::string> words;
            for (const char* value : rule.values) words.push_back(fmt::format("`{}`", value));
            const std::string last = words.back();
            words.pop_back();
            return words.empty() ? last : Join(words, ", ") + " or " + last;
        }
        // The same rule describes the item, with the item's shape: "a list, each item the id of a
        // biome". An item shape of List would recurse without end.
        case Shape::List: return "a list, each item " + Holds(rule, rule.item);
        case Shape::Object: return fmt::format("{} {} (see its table)", Article(rule.names), rule.names);
    }
    return {};
}

/// What the rule says of the other keys of its object, in the words of the guide.
std::string Relations(const KeyRule& rule) {
    // Each part brings its own "; " in front, so that the words can follow those of Holds in the
    // same cell, and nothing is added for a rule without relations.
    std::string words;
    if (rule.atMost) words += fmt::format("; at most `{}`", rule.atMost);
    if (rule.readOnlyWhen.first)
        words += fmt::format("; read only when `{}` is `{}`", rule.readOnlyWhen.first, rule.readOnlyWhen.second);
    if (rule.overruledBy) words += fmt::format("; not read when `{}` is there too", rule.overruledBy);
    if (rule.repeated) words += "; each id once";
    return words;
}

}  // namespace

const std::vector<FileRules>& ContentFileRules() {
    return AllFiles();
}

// The member pointer identifies the file. Asking for one that has no rules is a mistake in the
// program and not in a module, hence the logic_error.
const FileRules& RulesOf(std::string KM_SO_Module::*file) {
    for (const FileRules& rules : AllFiles()) {
        if (rules.file == file) return rules;
    }
    throw std::logic_error("no rules for that file");
}

// `place` may carry indexes or not. A key that is not listed gets the object's rule for any key,
// which is null for most objects, so the result must be tested: null means an unknown place or an
// unknown key.
const KeyRule* KeyRuleOf(std::string KM_SO_Module::*file, std::string_view place, std::string_view key) {
    const FileRules& rules = RulesOf(file);
    const ObjectRules* objects = ObjectsAt(rules, PathOf(place));
    if (!objects) return nullptr;
    for (const KeyRule& rule : objects->keys) {
        if (rule.key == key) return &rule;
    }
    return objects->anyKey;
}

// Runs the ordinary check on an object that holds this one key, so an editor hears the same words
// as the load. An unknown key is named as well. The result is empty for a place without rules,
// which includes files whose entries are lists.
std::string KeyValueProblem(std::string KM_SO_Module::*file, std::string_view place, std::string_view key,
                            const Json& value, const std::string& entryId, const RuleLookup& lookup) {
    const FileRules& rules = RulesOf(file);
    const ObjectRules* objects = ObjectsAt(rules, PathOf(place));
    if (!objects) return {};
    std::string found;
    const EntryComplaint complain = [&](const std::string& shown, const std::string& problem) {
        // One value can bring several complaints, as a list with two bad ids does; the first is
        // kept.
        if (found.empty()) found = fmt::format("\"{}\" {}", shown, problem);
    };
    EntryCheck check(rules, entryId, lookup, complain);
    Json object = Json::Object();
    object.Set(key, value);
    // False, because the object is not whole: without it, every needed number of the entry would
    // be named as missing.
    check.Object(*objects, object, std::string(place), false);
    return found;
}

// Takes the whole object, unlike KeyValueProblem, since a relation needs the other key too. It
// runs all the relations and keeps the first complaint that concerns `key`.
std::string KeyRelationProblem(std::string KM_SO_Module::*file, std::string_view place, std::string_view key,
                               const Json& object) {
    const FileRules& rules = RulesOf(file);
    const ObjectRules* objects = ObjectsAt(rules, PathOf(place));
    if (!objects || !object.IsObject()) return {};
    std::string found;
    const std::string quoted = fmt::format("\"{}\"", key);
    const EntryComplaint complain = [&](const std::string& shown, const std::string& problem) {
        // A complaint concerns the key if it stands at it or quotes it. So "damage_max" also finds
        // the line placed at "damage_min", and a projectile key finds the line placed at the whole
        // squad.
        const bool isOfKey = shown == key || shown.ends_with("." + std::string(key)) || Contains(problem, quoted);
        // A complaint about the entry itself has no place to quote, so its sentence stands alone.
        if (found.empty() && isOfKey) found = shown.empty() ? problem : fmt::format("\"{}\" {}", shown, problem);
    };
    const std::string entryId;
    EntryCheck check(rules, entryId, {}, complain);
    check.Relations(*objects, object, std::string(place));
    return found;
}

// The way in for a whole entry. Each problem goes to `complain` as it is found, with its place
// inside the entry, and an entry without a fault makes no call.
void CheckEntryValues(const FileRules& rules, const std::string& entryId, const Json& entry, const RuleLookup& lookup,
                      const EntryComplaint& complain) {
    EntryCheck check(rules, entryId, lookup, complain);
    // For a file whose entries are not objects, such as the lists of starters; the place stays
    // empty, as the entry itself is meant.
    if (rules.entryRule) return check.Value(*rules.entryRule, rules.entryRule->shape, entry, "", "");
    if (!entry.IsObject()) {
        // Only some files have this named here; for the others the entry is passed over without a
        // line.
        if (rules.isEntryShapeNamed) complain("", fmt::format("is {}, not an object", Shown(entry)));
        return;
    }
    // The front rules are those of the entry itself, with the path "".
    check.Object(rules.objects.front(), entry, "");
}

// Reports keys written twice inside an entry, nested objects included. The ids of the entries are
// themselves keys of an object further out, which the depth test leaves aside.
void ForEachRepeatedKey(const FileRules& rules, std::string_view text,
                        const std::function<void(const std::string& entry, const std::string& shown,
                                                 const std::string& problem)>& complain) {
    // How many steps lead to an entry: "data" and the id make 2, while a squad stands below
    // "player_squad" or "enemy_squad" and takes 3.
    const size_t depth = rules.entryLists.empty() ? 2 : 3;  // "data", the list, the id.
    for (const WrittenObject& object : ObjectsWritten(text)) {
        // The length is tested first, so that the indexes used below exist.
        if (object.place.size() < depth || object.place[0] != "data") continue;
        if (depth == 3 && std::ranges::count(rules.entryLists, object.place[1]) == 0) continue;
        std::string shown;
        for (size_t i = depth; i < object.place.size(); ++i) {
            const std::string& segment = object.place[i];
            // An index joins what stands before it without a dot: "choice", "[2]", "target_events"
            // becomes "choice[2].target_events".
            shown += segment.starts_with("[") || shown.empty() ? segment : "." + segment;
        }
        std::map<std::string, std::vector<int>> lines;
        // The map sorts its keys, so the order of the text is kept apart for the complaints.
        std::vector<std::string> order;
        for (const auto& [key, line] : object.keys) {
            std::vector<int>& found = lines[key];
            // An empty list of lines means that the key is met for the first time.
            if (found.empty()) order.push_back(key);
            found.push_back(line);
        }
        for (const std::string& key : order) {
            const std::vector<int>& found = lines[key];
            if (found.size() < 2) continue;
            complain(object.place[depth - 1], shown.empty() ? key : shown + "." + key,
                     fmt::format("is written {} times, {}; the last stands", found.size(), Lines(found)));
        }
    }
}

// The same findings as one text each, with the entry's id in front; empty when no key is repeated.
std::vector<std::string> RepeatedKeys(std::string KM_SO_Module::*file, std::string_view text) {
    std::vector<std::string> repeated;
    ForEachRepeatedKey(RulesOf(file), text,
                       [&](const std::string& id, const std::string& shown, const std::string& problem) {
                           repeated.push_back(fmt::format("{}: \"{}\" {}", id, shown, problem));
                       });
    return repeated;
}

// Writes the guide's tables in Markdown from the very rules that the check uses, so a change to a
// rule changes the guide's words with it once the tables are written anew.
std::string KeyTables() {
    std::string tables;
    for (const FileRules& rules : AllFiles()) {
        const std::string file = ModuleFile::For(rules.file).standardName;
        for (const ObjectRules& objects : rules.objects) {
            // The texts file lists no keys, as any language may stand there, so it gets no table.
            if (objects.keys.empty()) continue;
            tables += fmt::format("#### {}: {} {}{}\n\n| key | holds | needed |\n|---|---|---|\n", file,
                                  Article(objects.kind), objects.kind,
                                  *objects.path ? fmt::format(", at `{}`", objects.path) : "");
            for (const KeyRule& rule : objects.keys)
                tables += fmt::format("| `{}` | {}{} | {}|\n", rule.key, Holds(rule, rule.shape), Relations(rule),
                                      rule.isRequired ? "yes " : "");
            tables += "\n";
        }
    }
    tables += "#### a text reference\n\n| key | holds | needed |\n|---|---|---|\n";
    // Written apart, since these rules are not among those of the files. No relations are added,
    // as neither key has any.
    for (const KeyRule& rule : kReferenceRules.keys)
        tables += fmt::format("| `{}` | {} | {}|\n", rule.key, Holds(rule, rule.shape), rule.isRequired ? "yes " : "");
    return tables;
}
