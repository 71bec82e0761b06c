// A module written by a new modder from docs/modding.md alone, a smugglers' cove with one mistake in each of its
// entries but the good ones. Each mistake must get exactly one warning that names the module, the file, the entry and
// the key; the good entries must come in; and nothing outside the module's folder may change.

#include "campaign/events/even_data_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/module_run.h"
#include "engine/render/pixels.h"

namespace {

// The table that the test below checks against the warnings. A row gives the mistake, the outcome
// expected, the names the warning must carry and a piece of its wording, which may be short: the
// row for an empty "sector_data" asks for that key alone. The number of names varies with the
// mistake, from two for a stray picture to five for a battle beside a shop. They must match the
// ids that WriteCove and WriteLedger write. A row about a text bears the text's own key, such as
// "bc_lang", not the passage "bc_lang_p" that shows it.
const ModuleSlip kSlips[] = {
    // Texts, each shown as the story of a passage of its own.
    {"a language code in the wrong letter case, \"zh-cn\"",
     "the text is named, the line left out, English stands in",
     {"Brine Cove", "text_content.json", "bc_lang", "zh-cn"},
     "names no language \"zh-cn\": there is \"zh-CN\""},
    {"an English text written as a list of lines",
     "named; the text shows empty",
     {"Brine Cove", "text_content.json", "bc_lines", "en"},
     "\"en\" is a list, not a single value: the game reads it as left out"},
    {"a colour tag with a colour that is no colour, <color=reddish>",
     "named at load, as a tag the drawing cannot show",
     {"Brine Cove", "text_content.json", "bc_colour", "en"},
     "\"en\" holds \"<color=reddish>\""},
    {"a misspelt placeholder [COMAND] in an English choice text",
     "named: it would show raw to every player",
     {"Brine Cove", "text_content.json", "bc_placeholder", "en"},
     "\"en\" holds [COMAND]"},
    {"a character the game's fonts cannot draw (a fish emoji)",
     "named at load, as a text the game cannot draw",
     {"Brine Cove", "text_content.json", "bc_glyph", "en"},
     "\"en\" holds \"🐟\""},
    {"[COMMAND] in a passage's story, where only a choice's text replaces it",
     "named: it shows raw in the story",
     {"Brine Cove", "bc_gate", "dialog", "[COMMAND]"},
     "\"en\" holds [COMMAND], which the game fills in only in a choice"},
    // Passages, each a starter of its own.
    {"a weight written with a comma, \"1,5\"",
     "not a whole number: named, and the nearest reading or 0 stands",
     {"Brine Cove", "event_content.json", "bc_chance", "chance"},
     "\"choice[1].target_events[1].chance\" is \"1,5\", not a whole number"},
    {"a tag whose amount is a word, GET_Souls_Flat_ten",
     "named; the tag does nothing",
     {"Brine Cove", "event_content.json", "bc_tenner", "command"},
     "\"command\" holds the tag \"GET_Souls_Flat_ten\", whose number cannot be read"},
    {"a random card of a tier that no card has, GET_Squad_Random_Tier_9",
     "named: it can give nothing",
     {"Brine Cove", "event_content.json", "bc_tier9", "command"},
     "\"command\" holds \"GET_Squad_Random_Tier_9\", but no squad card has the tier 9"},
    {"a random range written high to low, GET_Souls_RandomFlat_30_10",
     "named",
     {"Brine Cove", "event_content.json", "bc_reversed", "command"},
     "\"command\" holds \"GET_Souls_RandomFlat_30_10\", whose range is written from high to low"},
    {"a relic draft, which the docs say relics do not have, GET_Relic_Draft",
     "named; the tag does nothing",
     {"Brine Cove", "event_content.json", "bc_relic_draft", "command"},
     "\"command\" holds the unknown tag \"GET_Relic_Draft\""},
    {"a requirement tag among the commands, HAVE_Souls_More_5",
     "named: a requirement acts only in \"require\"",
     {"Brine Cove", "event_content.json", "bc_have_cmd", "command"},
     "\"command\" holds \"HAVE_Souls_More_5\", a requirement tag, which acts only in \"require\""},
    {"a passage with both a battle and a shop",
     "named: it can open only one of them",
     {"Brine Cove", "event_content.json", "bc_battle_shop", "battle", "shop"},
     "\"battle\" is not read, as a passage that has \"shop\""},
    {"\"command\" written inside a choice, where a choice has no such key",
     "named as no key of a choice, and left out",
     {"Brine Cove", "event_content.json", "bc_choice_cmd", "command"},
     "\"choice[1].command\" is not a key of a choice"},
    {"an \"eventImg\" naming a picture that is in images/charaPortrait, not images/eventBG",
     "named as no background, saying where the picture is",
     {"Brine Cove", "event_content.json", "bc_eventimg", "eventImg"},
     "\"eventImg\" names no event background \"smuggler\": images/charaPortrait/smuggler.png is there"},
    {"a starter listed twice under one list",
     "named: it would be drawn twice as often",
     {"Brine Cove", "event_title.json", "RANDOM_EVENT_STARTERS", "bc_twice"},
     "RANDOM_EVENT_STARTERS: holds \"bc_twice\" 2 times"},
    // Scenarios.
    {"an empty \"sector_data\"",
     "the docs ask for at least one sector: named, and the scenario left out",
     {"Brine Cove", "scenario_base.json", "bc_nosectors", "sector_data"},
     "\"sector_data\""},
    {"a text reference of \"type\": \"text\", neither mod nor term",
     "named; the title shows empty",
     {"Brine Cove", "scenario_base.json", "bc_texttype", "title"},
     "\"title\" has the type \"text\""},
    {"an elite passage of the module that no starter list names, so it is never loaded",
     "named: the list cannot draw it",
     {"Brine Cove", "scenario_base.json", "bc_unlisted_elite", "elite_event"},
     "\"sector_data[1].elite_event\" names \"cove_hidden\", a passage that no starter leads to"},
    {"enemy relics from sector 0, when sectors count from 1",
     "named; the nearest sector, 1, stands",
     {"Brine Cove", "scenario_base.json", "bc_sector0", "sector"},
     "\"enemy_relic[1].sector\" is \"0\", less than 1: the game uses 1"},
    // Relics.
    {"a price written with an exponent, \"2e2\"",
     "not a whole number (or read as 200), but named either way",
     {"Brine Cove", "relic_data.json", "bc_exp_price", "shop_cost"},
     "\"shop_cost\" is \"2e2\", not written in digits alone: the game reads it as 200"},
    {"an icon put in images/relicicon/, in the wrong letter case",
     "named as no relic icon, saying where the picture is",
     {"Brine Cove", "relic_data.json", "bc_lowfolder", "image_id"},
     "\"image_id\" names no relic icon \"lantern_glow\": images/relicicon/lantern_glow.png is there"},
    {"a tier written with a plus sign, \"+2\"",
     "named as a number the rule does not take",
     {"Brine Cove", "relic_data.json", "bc_plus_tier", "tier"},
     "\"tier\" is \"+2\", not written in digits alone: the game reads it as 2"},
    // Cards.
    {"a cost with a space before it, \" 5\"",
     "named as not a whole number",
     {"Brine Cove", "utility_data.json", "bc_spaced", "mana_cost"},
     "\"mana_cost\" is \" 5\", not written in digits alone: the game reads it as 5"},
    {"a price with a thousands comma, \"1,500\"",
     "named: a whole number cut at the comma would be 1",
     {"Brine Cove", "utility_data.json", "bc_thousands", "shop_cost"},
     "\"shop_cost\" is \"1,500\", not a whole number"},
    {"a spell's \"spell_effect\" on a utility card",
     "named as no key of a utility card, and left out",
     {"Brine Cove", "utility_data.json", "bc_spell_key", "spell_effect"},
     "\"spell_effect\" is not a key of a utility card"},
    {"a visual effect in the wrong letter case, \"Spelleffect_frost\"",
     "ids are case-sensitive: named as no visual effect",
     {"Brine Cove", "spell_data.json", "bc_case_fx", "visual_effect"},
     "\"visual_effect\" names no visual effect \"Spelleffect_frost\": there is \"spelleffect_frost\""},
    {"a cost written as true",
     "named as not a whole number: 0 stands",
     {"Brine Cove", "spell_data.json", "bc_flag_cost", "mana_cost"},
     "\"mana_cost\" is true, not a whole number"},
    // Squads, copies of the good one.
    {"a least damage above the most, 30 to 10",
     "named",
     {"Brine Cove", "squad_data.json", "bc_reversed_dmg", "damage_min", "damage_max"},
     "\"damage_min\" is 30, more than \"damage_max\" (10)"},
    {"a MELEE squad that keeps its projectile keys",
     "named: only a ranged squad shoots",
     {"Brine Cove", "squad_data.json", "bc_melee_proj", "projectile"},
     "\"projectile_speed\", \"projectile_motion\" and \"projectile_prefab\" are read only when \"attack_type\" is "
     "RANGED"},
    {"a crit rate of 150 percent",
     "named as more than 100 percent; 100 stands",
     {"Brine Cove", "squad_data.json", "bc_crit", "crit_rate"},
     "\"crit_rate\" is \"150\", more than 100: the game uses 100"},
    {"a projectile speed with a comma, \"14,5\"",
     "the docs allow a comma only in the decimals armor to attack_speed: named",
     {"Brine Cove", "squad_data.json", "bc_comma_speed", "projectile_speed"},
     "\"projectile_speed\" is \"14,5\", not a number"},
    {"a squad written straight under \"data\", beside player_squad",
     "named as neither a player nor an enemy squad",
     {"Brine Cove", "squad_data.json", "bc_stray_level"},
     "bc_stray_level: stands straight under \"data\""},
    // Files and folders.
    {"a picture in images/ itself, in no folder the game reads",
     "named as a file the game does not read",
     {"Brine Cove", "images/cove_banner.png"},
     "images/cove_banner.png: it is in no folder that the game reads pictures from"},
    {"a descriptor whose \"content\" list is empty",
     "named: the list needs the name of a file",
     {"Brine Ledger", "mod_data.json", "content"},
     "content: lists no file"},
    {"a file name in the descriptor with a space at its end, \"relic_data \"",
     "named as no such file, or the space named",
     {"Brine Ledger", "mod_data.json", "relic_data"},
     "there is relic_data.json, and the name in the list has a space at one end"},
};

// The good entries, and the bases of the bad ones.
constexpr const char* kSquad =
    R"({"name":"squad_eelmen_title","desc":"squad_eelmen_desc","tier":"1","level":"1","mana_cost":"25",)"
    R"("pool_type":"EVENT","target_commanders":"UNIVERSAL","unit_count":"3","unit_size":"MEDIUM","health":"80",)"
    R"("armor":"0","view_distance":"10","move_speed":"3.5","attack_type":"RANGED","projectile_speed":"14",)"
    R"("projectile_motion":"PARABOLIC","projectile_prefab":"stone","damage_min":"14","damage_max":"22",)"
    R"("crit_rate":"10","crit_multiplier":"2","hits_per_attack":"1","hits_delay":"0","rest_time":"0",)"
    R"("attack_range":"6","attack_speed":"100","attack_area":"Direct","attack_anim":"AttackAnim_Swing",)"
    R"("head":"AD_T1_001_militia","body":"AD_T1_001_militia","arm_sprite_left":"dagger_01",)"
    R"("arm_sprite_right":"AD_T1_001_militia"})";
// The base of the utility cards, good as it stands: WriteCove writes its texts and its picture
// "lantern". A copy changes the mana cost or the shop price, or gains a key before "card_effect",
// and keeps the rest, so it has one thing to warn of.
constexpr const char* kUtility =
    R"({"name":"utility_lantern_title","desc":"utility_lantern_desc","image_id":"lantern","tier":"1","level":"1",)"
    R"("mana_cost":"10","shop_cost":"60","pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
    R"("card_effect":["CE_Draw2"],"discard_behavior":"EXHAUST"})";
// The base of the spells, with the same picture as the utility card. "spelleffect_frost" occurs
// once in it, so the copy with the wrong letter case can replace the bare value without naming its
// key.
constexpr const char* kSpell =
    R"({"name":"spell_squall_title","desc":"spell_squall_desc","image_id":"lantern","tier":"1","level":"1",)"
    R"("mana_cost":"20","shop_cost":"80","pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
    R"("spell_effect":["SE_Damage_45_Radius4"],"is_damaging_spell":true,"visual_effect":"spelleffect_frost",)"
    R"("sfx":"SFX_Frost","spell_targeting":"ANYWHERE","discard_behavior":"DESTROY"})";
// The base of the relics. Its price, icon and tier are each replaced in one copy. The value "1"
// alone would be too short to aim at, as it also opens the price "100", so the replacements match
// the key as well.
constexpr const char* kRelic =
    R"({"name":"relic_tide_title","desc":"relic_tide_desc","image_id":"tide","tier":"1","shop_cost":"100",)"
    R"("appear_in_shop":true,"pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
    R"("relic_effect":["RE_BaseHealth_Plus25"]})";
// The base of the scenarios. "sector":"1" stands in it twice, for the pinned passage and for the
// enemy relics, and "type":"mod" stands under both title and description. A copy that changes one
// of them must match some of the text around it. The pinned passage is "cove", which must stay an
// entry of event_content.json.
constexpr const char* kScenario =
    R"({"configID":"MapNodeConfiguration_Campaign","gamemode":"CAMPAIGN",)"
    R"("title":{"key":"cove_run_title","type":"mod"},"desc":{"key":"cove_run_desc","type":"mod"},)"
    R"("sector_data":[{"sector_data_id":"only","bossID":"boss_brumehorn","biome":["snow"],)"
    R"("custom_event":[{"index":"3","sector":"1","target_event_id":"cove"}],)"
    R"("elite_event":["elite_snow_1"],"boss_event":["boss_snow_start_3"]}],)"
    R"("enemy_relic":[{"sector":"1","relic_data":[{"relicID":"RelicID_ENEMY_RANK001","amount":"1"}]}]})";
/// A passage of the module that tells its story and ends; `extra` holds the keys under test.
std::string Passage(const std::string& dialog, const std::string& extra = "") {
    // The title is a good text for every passage built here, so what is wrong in one lies in its
    // story or in `extra`, which is a run of JSON keys without outer braces. The unnamed namespace
    // keeps this function and the constants above apart from those of the same names in the
    // orchard's test.
    return PassageOf("cove_title", dialog, extra);
}

// The fixture writes two modules: the cove, whose entries hold the mistakes, and the ledger, whose
// mistakes are in the descriptor. An empty or misspelt file list would keep entries from being
// read, so it cannot share a module with entries that are to be checked.
class ModuleTrial : public ModuleRun {
protected:
    // Writes the cove file by file. The good entries make up a small working module, and a bad one
    // is mostly a copy of a good one with one piece changed. The ids tie the files together: the
    // passage "cove_paid" gives the squad "bc_eelmen", and "cove_left" gives the lantern, the
    // squall and the tide table. If one of these is renamed in one place only, the good passages
    // get warnings of their own.
    void WriteCove() {
        // Fixes the folder brine_cove, so the paths below are those inside the module.
        const auto put = [this](const std::string& file, const std::string& text) { Put("brine_cove", file, text); };
        // This is the name that the rows look for; the folder's name, brine_cove, is spelt
        // differently.
        put("mod_data.json", DescriptorOf("Brine Cove"));
        // "[COMMAND]" is right in "cove_pay" and "cove_leave", which are texts of choices, and
        // wrong in "bc_gate_dialog", which is told as a story. "bc_placeholder" is shown in a
        // choice as well, so its one mistake is the missing letter. "bc_lang" has good English
        // beside the line under "zh-cn", which leaves something to show once that line is left
        // out. "bc_lines" has a list where a single text belongs.
        put("json/text_content.json", R"({"data":{
"cove_title":{"en":"Brine Cove","de":"Salzbucht"},
"cove_dialog":{"en":"Lanterns blink on the water. Someone is selling something."},
"cove_pay":{"en":"Pay the toll. [REQUIRE] [COMMAND]"},
"cove_leave":{"en":"Row on. [COMMAND]"},
"cove_paid_dialog":{"en":"The eelmen climb aboard."},
"cove_left_dialog":{"en":"A parcel lands in your boat as you go."},
"cove_run_title":{"en":"The Cove Run"},
"cove_run_desc":{"en":"One sector of fog and contraband."},
"squad_eelmen_title":{"en":"Eelmen"},
"squad_eelmen_desc":{"en":"They slip through lines."},
"utility_lantern_title":{"en":"Hooded Lantern"},
"utility_lantern_desc":{"en":"Draw 2 cards."},
"spell_squall_title":{"en":"Squall"},
"spell_squall_desc":{"en":"Salt water, all at once."},
"relic_tide_title":{"en":"Tide Table"},
"relic_tide_desc":{"en":"Your walls hold a little longer."},
"bc_lang":{"en":"The tide tables are wrong.","zh-cn":"潮汐表错了。"},
"bc_lines":{"en":["The cove is quiet.","Too quiet."]},
"bc_colour":{"en":"The lamp burns <color=reddish>low</color>."},
"bc_placeholder":{"en":"Pay them off. [COMAND]"},
"bc_glyph":{"en":"Fresh 🐟 today."},
"bc_gate_dialog":{"en":"The sea gate creaks open. [COMMAND]"}
}})");
        // The target shared by the choices that lead to "cove_left". Its weight is a plain number,
        // so a passage built with it has no second mistake; "bc_chance" writes its own target,
        // since there the weight is under test.
        const std::string to_left = R"({"target_event_id":"cove_left","chance":1})";
        // "cove" leads by its two choices to "cove_paid" and "cove_left", which hand out the
        // module's cards and relic. The ending _p marks a passage whose text has the plain id.
        // "bc_battle_shop" names real passages for every outcome of its battle and its shop, so
        // only their standing together is wrong. "bc_gate" has a working command, so the
        // placeholder in its story is a matter of place, not of a missing command. "cove_hidden"
        // is a good passage that must not be reached from here.
        put("json/event_content.json",
            R"({"data":)" +
                Entries({
                    {"cove", Passage("cove_dialog",
                                     R"("portrait":{"type":"static","image_id":"smuggler"},"eventImg":"cove_bg",)"
                                     R"("choice":[{"choice_id":"pay","dialog":{"key":"cove_pay","type":"mod"},)"
                                     R"("require":["HAVE_Souls_More_10"],)"
                                     R"("target_events":[{"target_event_id":"cove_paid","chance":1}]},)"
                                     R"({"choice_id":"leave","dialog":{"key":"cove_leave","type":"mod"},)"
                                     R"("target_events":[)" +
                                         to_left + "]}]")},
                    {"cove_paid", Passage("cove_paid_dialog",
                                          R"("command":["GETFORCED_Souls_Flat_-10","GET_Squad_Preset_bc_eelmen"])")},
                    {"cove_left",
                     Passage("cove_left_dialog", R"("command":["GET_Utility_Preset_bc_lantern",)"
                                                 R"("GET_Spell_Preset_bc_squall","GET_Relic_Preset_bc_tide"])")},
                    {"cove_hidden", Passage("cove_dialog")},
                    {"bc_twice", Passage("cove_dialog")},
                    {"bc_lang_p", Passage("bc_lang")},
                    {"bc_lines_p", Passage("bc_lines")},
                    {"bc_colour_p", Passage("bc_colour")},
                    {"bc_placeholder_p",
                     Passage("cove_dialog", R"("choice":[{"choice_id":"pay","dialog":{"key":"bc_placeholder",)"
                                            R"("type":"mod"},"target_events":[)" +
                                                to_left + "]}]")},
                    {"bc_glyph_p", Passage("bc_glyph")},
                    {"bc_gate", Passage("bc_gate_dialog", R"("command":["GET_Souls_Flat_5"])")},
                    {"bc_chance", Passage("cove_dialog", R"("choice":[{"choice_id":"go","dialog":{"key":"cove_leave",)"
                                                         R"("type":"mod"},"target_events":[{"target_event_id":)"
                                                         R"("cove_left","chance":"1,5"}]}])")},
                    {"bc_tenner", Passage("cove_dialog", R"("command":["GET_Souls_Flat_ten"])")},
                    {"bc_tier9", Passage("cove_dialog", R"("command":["GET_Squad_Random_Tier_9"])")},
                    {"bc_reversed", Passage("cove_dialog", R"("command":["GET_Souls_RandomFlat_30_10"])")},
                    {"bc_relic_draft", Passage("cove_dialog", R"("command":["GET_Relic_Draft"])")},
                    {"bc_have_cmd", Passage("cove_dialog", R"("command":["HAVE_Souls_More_5"])")},
                    {"bc_battle_shop",
                     Passage("cove_dialog",
                             R"("battle":{"battleID":"random","winID":"cove_left","loseID":"cove_left"},)"
                             R"("shop":{"buy":"cove_left","noBuy":"cove_left"})")},
                    {"bc_choice_cmd",
                     Passage("cove_dialog",
                             R"("choice":[{"choice_id":"take","dialog":{"key":"cove_leave","type":"mod"},)"
                             R"("command":["GET_Souls_Flat_5"],"target_events":[)" +
                                 to_left + "]}]")},
                    {"bc_eventimg", Passage("cove_dialog", R"("eventImg":"smuggler")")},
                }) +
                "}");
        // The bad passages are starters, as a passage that no starter leads to is not loaded.
        // "cove_paid" and "cove_left" are reached through "cove" and need no place. "bc_twice"
        // stands at the end twice over, which is its mistake. "cove_hidden" must stay out of this
        // list: once it is a starter, "bc_unlisted_elite" has nothing wrong with it.
        put("json/event_title.json",
            R"({"data":{"RANDOM_EVENT_STARTERS":["cove","bc_lang_p","bc_lines_p","bc_colour_p","bc_placeholder_p",)"
            R"("bc_glyph_p","bc_gate","bc_chance","bc_tenner","bc_tier9","bc_reversed","bc_relic_draft",)"
            R"("bc_have_cmd","bc_battle_shop","bc_choice_cmd","bc_eventimg","bc_twice","bc_twice"]}})");
        // "bc_nosectors" is written out whole, since the base always has a sector. "bc_sector0"
        // matches the brace before "sector" and the "relic_data" after it, so the sector of the
        // enemy relics becomes 0 and that of the pinned passage stays 1. "bc_texttype" matches the
        // title's key together with its type, which leaves the description's type alone.
        put("json/scenario_base.json",
            R"({"data":)" +
                Entries({
                    {"cove_run", kScenario},
                    {"bc_nosectors", R"({"configID":"MapNodeConfiguration_Campaign","gamemode":"CAMPAIGN",)"
                                     R"("title":{"key":"cove_run_title","type":"mod"},"sector_data":[]})"},
                    {"bc_texttype", With(kScenario, R"("key":"cove_run_title","type":"mod")",
                                         R"("key":"cove_run_title","type":"text")")},
                    {"bc_unlisted_elite", With(kScenario, R"("elite_snow_1")", R"("cove_hidden")")},
                    {"bc_sector0", With(kScenario, R"({"sector":"1","relic_data")", R"({"sector":"0","relic_data")")},
                }) +
                "}");
        // Two of the numbers can be understood though they are not plain digits: "2e2" is 2 times
        // 100 and is expected to be read as 200, and "+2" as 2. The warning is about the way they
        // are written. "bc_lowfolder" names a picture that exists, but in a folder whose name
        // differs in letter case.
        put("json/relic_data.json",
            R"({"data":)" +
                Entries({
                    {"bc_tide", kRelic},
                    {"bc_exp_price", With(kRelic, R"("shop_cost":"100")", R"("shop_cost":"2e2")")},
                    {"bc_lowfolder", With(kRelic, R"("image_id":"tide")", R"("image_id":"lantern_glow")")},
                    {"bc_plus_tier", With(kRelic, R"("tier":"1")", R"("tier":"+2")")},
                }) +
                "}");
        // " 5" and "1,500" show the two ways a number can fail. The first is named and still read
        // as 5; the second is named as not a whole number, since reading up to the comma would
        // make a price of 1. "bc_spell_key" gains a spell's key and keeps its own "card_effect",
        // so it is still a complete utility card.
        put("json/utility_data.json",
            R"({"data":)" +
                Entries({
                    {"bc_lantern", kUtility},
                    {"bc_spaced", With(kUtility, R"("mana_cost":"10")", R"("mana_cost":" 5")")},
                    {"bc_thousands", With(kUtility, R"("shop_cost":"60")", R"("shop_cost":"1,500")")},
                    {"bc_spell_key",
                     With(kUtility, R"("card_effect")", R"("spell_effect":["SE_Damage_45_Radius4"],"card_effect")")},
                }) +
                "}");
        // Saved by an editor that writes a byte-order mark and Windows line ends: that alone is no mistake.
        put("json/spell_data.json",
            "\xEF\xBB\xBF" +
                ReplaceAll(R"({"data":)" +
                               Entries({
                                   {"bc_squall", kSpell},
                                   {"bc_case_fx", With(kSpell, R"("spelleffect_frost")", R"("Spelleffect_frost")")},
                                   {"bc_flag_cost", With(kSpell, R"("mana_cost":"20")", R"("mana_cost":true)")},
                               }) +
                               "}",
                           "\n", "\r\n"));
        // "bc_melee_proj" takes two replacements: the range goes down to 1 along with the change
        // to MELEE, leaving the projectile keys as its mistake. The inner result is a std::string,
        // so c_str() hands it on, and it lives until the outer call is done. The value "14" is
        // both the projectile speed and the least damage, so the copies match the key too.
        // "bc_stray_level" is added after the list of player squads has closed, which puts it
        // straight under "data".
        put("json/squad_data.json",
            R"({"data":{"enemy_squad":{},"player_squad":)" +
                Entries({
                    {"bc_eelmen", kSquad},
                    {"bc_reversed_dmg",
                     With(kSquad, R"("damage_min":"14","damage_max":"22")", R"("damage_min":"30","damage_max":"10")")},
                    {"bc_melee_proj",
                     With(With(kSquad, R"("attack_type":"RANGED")", R"("attack_type":"MELEE")").c_str(),
                          R"("attack_range":"6")", R"("attack_range":"1")")},
                    // No mistake, and so no line: a unit of no health fights until the first hit it takes fells it.
                    {"bc_no_health", With(kSquad, R"("health":"80")", R"("health":"0")")},
                    {"bc_crit", With(kSquad, R"("crit_rate":"10")", R"("crit_rate":"150")")},
                    {"bc_comma_speed", With(kSquad, R"("projectile_speed":"14")", R"("projectile_speed":"14,5")")},
                }) +
                ",\n\"bc_stray_level\": " + kSquad + "}}");
        // The picture named by the utility base and by the spell base, so each copy of either
        // relies on it.
        put("images/cardIcon/lantern.png", EncodePng(Pixels(320, 240)));
        // The icon of the relic base. Its folder is spelt relicIcon, with a capital I.
        put("images/relicIcon/tide.png", EncodePng(Pixels(192, 192)));
        // The picture itself is as good as the tide's; the small i in the folder's name is the
        // mistake. The two folders are apart only where the file system tells letter case apart.
        put("images/relicicon/lantern_glow.png", EncodePng(Pixels(192, 192)));
        // The background that the good passage "cove" names. It shows the right folder for an
        // "eventImg", against which "bc_eventimg" goes wrong.
        put("images/eventBG/cove_bg.png", EncodePng(Pixels(64, 36)));
        // Serves twice: "cove" uses it rightly as a portrait, and "bc_eventimg" wrongly as a
        // background. The warning for the second must say that the picture is in this folder.
        put("images/charaPortrait/smuggler.png", EncodePng(Pixels(80, 80)));
        // Straight in images/, in none of its folders. It is a real PNG and no entry names it, so
        // the warning has to come from a look through the module's files.
        put("images/cove_banner.png", EncodePng(Pixels(32, 32)));
    }

    /// A second module, all of whose files are there; only its descriptor is wrong.
    void WriteLedger() {
        // The same short cut as in WriteCove, for the ledger's folder.
        const auto put = [this](const std::string& file, const std::string& text) { Put("brine_ledger", file, text); };
        // Two lists are wrong: "content" is empty, and "relic_data " has a space at its end within
        // the quotes. That space is easily lost in an edit, and the row about it in kSlips would
        // then fail. The other six lists name files that exist.
        put("mod_data.json", R"({"data":{"mod_name":"Brine Ledger","mandatory_files":{"content":[],)"
                             R"("scenario":["scenario_base"],"title":["event_title"],"dialog":["text_content"],)"
                             R"("relic_data":["relic_data "],"utility_data":["utility_data"],)"
                             R"("spell_data":["spell_data"],"squad_data":["squad_data"]}}})");
        // The files exist under their standard names and hold no entries, so nothing is missing
        // from the folder. relic_data.json must be among them, as the warning about the space says
        // that this file is there.
        for (const char* file : {"event_content", "scenario_base", "event_title", "text_content", "relic_data",
                                 "utility_data", "spell_data", "squad_data"})
            put(fmt::format("json/{}.json", file), R"({"data":{}})");
    }
};

// Both modules are written first, then the state outside them is taken, and then the run starts,
// which is when the modules take effect. The checks afterwards read the warnings, the databases
// and lastly the state again, so changes made by the look-ups would show in the last one too.
TEST_F(ModuleTrial, EachMistakeOfADocsReaderIsNamedOnceAndTheGoodEntriesPlay) {
    SkipTheGuide();
    WriteCove();
    WriteLedger();
    // Comes after SkipTheGuide, so that step's own changes are in the picture, and before the run,
    // whose changes are the ones to catch.
    const std::map<std::string, std::string> before = HoldingsOutsideMods();
    StartARunWithBothModules();

    // Goes through the whole table. An entry that is odd but right, such as "bc_no_health", has no
    // row in it.
    ExpectEachSlipNamedOnce(kSlips);

    // Every good entry came in, and so did every entry whose mistake is a value, playing with its stand-in.
    const auto& squads = Assets::Get<KM_SO_SquadDatabase>("SquadDatabase");
    // "bc_reversed_dmg", "bc_crit" and "bc_comma_speed" have values that cannot stand as written,
    // yet the squads must be there. "bc_no_health" is here to show that a health of 0 does not
    // keep a squad out. "bc_stray_level" is not looked for, since it is written outside both
    // groups of squads.
    for (const char* id :
         {"bc_eelmen", "bc_reversed_dmg", "bc_melee_proj", "bc_no_health", "bc_crit", "bc_comma_speed"})
        EXPECT_TRUE(squads.GetCardDataById(id)) << id;
    const auto& utilities = Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase");
    // A cost or price that is badly written, or a key that belongs to another kind of card, costs
    // the module a value and not the card.
    for (const char* id : {"bc_lantern", "bc_spaced", "bc_thousands", "bc_spell_key"})
        EXPECT_TRUE(utilities.GetCardDataById(id)) << id;
    // Finding these also shows that the byte-order mark and the Windows line ends did not stop the
    // file from being read, as all three spells stand in that one file.
    for (const char* id : {"bc_squall", "bc_case_fx", "bc_flag_cost"})
        EXPECT_TRUE(Assets::Get<KM_SO_SpellDatabase>("SpellDatabase").GetCardDataById(id)) << id;
    // Asked for among the player's relics. "bc_lowfolder" must be there although its icon cannot
    // be found under the name it gives.
    for (const char* id : {"bc_tide", "bc_exp_price", "bc_lowfolder", "bc_plus_tier"})
        EXPECT_TRUE(Assets::Get<KM_SO_RelicDatabase>("RelicDatabase").GetRelicDataByID_Player(id)) << id;
    // "bc_nosectors" is not among the ids below: a scenario without a sector is expected to be
    // left out, while the other bad ones stay.
    const std::vector<std::string> scenarios = ScenarioDataManager::Instance()->GetAllScenarioID();
    // The count must be exactly 1, so a scenario taken in twice fails as well as one that is
    // missing. The comparison is by the text of the id, as the list holds std::string.
    for (const char* id : {"cove_run", "bc_texttype", "bc_unlisted_elite", "bc_sector0"})
        EXPECT_EQ(std::ranges::count(scenarios, id), 1) << id;
    // "cove_paid" and "cove_left" are no starters, so they are found only if the choices of "cove"
    // are followed. "bc_twice" must be found although its double listing is warned of, and
    // "bc_chance" although its weight cannot be read.
    for (const char* id : {"cove", "cove_paid", "cove_left", "bc_twice", "bc_gate", "bc_chance"})
        EXPECT_TRUE(EvenDataManager::Instance()->GetEventWithIDFromPool_All(id)) << id;

    // Nothing outside the modules' folders changed: not the profile, not the preferences.
    EXPECT_EQ(HoldingsOutsideMods(), before);
}

}  // namespace
