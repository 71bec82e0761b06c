// A second module written by a new modder from docs/modding.md alone, a haunted orchard, with one mistake in each of
// its entries but the good ones, of kinds the smugglers' cove did not try. Each mistake must get exactly one warning
// that names the module, the file, the entry and the key; the good entries must come in; and nothing outside the
// module's folder may change.

#include "campaign/events/even_data_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/module_run.h"
#include "engine/render/pixels.h"

namespace {

// The table drives the test below. A row holds the mistake in words, the outcome expected, the
// names that the warning must carry, from the module down to the key, and the wording to look for.
// The module goes by its "mod_name", "Hollow Orchard", not by its folder, hollow_orchard. The
// entry ids are those that WriteOrchard and WriteAlmanac write, so an id changed here must change
// there too. Places inside an entry count from 1: the first sector is "sector_data[1]". A row for
// a whole file, such as mod_cover.png, has no entry or key.
const ModuleSlip kSlips[] = {
    // Texts.
    {"a line break written <br/>",
     "named as a tag the drawing does not know",
     {"Hollow Orchard", "text_content.json", "ho_br", "en"},
     "\"en\" holds \"<br/>\", which is no tag that the game draws, so it shows as written"},
    {"a scenario title of 300 characters",
     "named: cut off where the scenario shows it",
     {"Hollow Orchard", "text_content.json", "ho_long_title", "en"},
     "\"en\" does not fit the scenario's title in the scenario picker even at its smallest size, so it is cut off "
     "there"},
    {"tags closed crosswise, <b><i>Bitter</b> fruit</i>",
     "named: each tag ends where its own close stands",
     {"Hollow Orchard", "text_content.json", "ho_cross", "en"},
     "\"en\" holds \"</b>\", which closes its tag while a tag opened inside is still open"},
    {"a colour closed across a size, in German",
     "named as crossed",
     {"Hollow Orchard", "text_content.json", "ho_cross_size", "de"},
     "\"de\" holds \"</color>\", which closes its tag while a tag opened inside is still open"},
    {"a text written beside \"data\" in text_content.json",
     "named and left out",
     {"Hollow Orchard", "text_content.json", "ho_stray_text"},
     "holds \"ho_stray_text\" beside \"data\"; the game reads only \"data\", so it leaves that out"},
    // Passages.
    {"GET_Health_Ratio_50, where health takes RatioCurrent or RatioMax",
     "named as a tag that does nothing",
     {"Hollow Orchard", "event_content.json", "ho_heal_ratio", "command"},
     "\"command\" holds the unknown tag \"GET_Health_Ratio_50\""},
    {"\"command\" written inside \"battle\"",
     "named as no key of a battle, and left out",
     {"Hollow Orchard", "event_content.json", "ho_battle_cmd", "command"},
     "\"battle.command\" is not a key of a battle, and is left out"},
    {"a starter that names no passage",
     "named; the list skips it",
     {"Hollow Orchard", "event_title.json", "CAMP_REST_EVENT_STARTERS", "ho_nowhere"},
     "CAMP_REST_EVENT_STARTERS: names no passage \"ho_nowhere\""},
    {"a starter list written as one text, not a list",
     "named as a text where a list belongs",
     {"Hollow Orchard", "event_title.json", "STORY_EVENT_STARTERS"},
     "STORY_EVENT_STARTERS: is \"ho_story\", not a list"},
    {"a preset naming the module's card in other letter case, ho_Lamp",
     "named with the id there is",
     {"Hollow Orchard", "event_content.json", "ho_preset_case", "command"},
     "\"command\" holds \"GET_Utility_Preset_ho_Lamp\", which names no utility card \"ho_Lamp\": there is "
     "\"ho_lamp\", but ids differ in letter case"},
    {"a game text's key in other letter case",
     "named with the key there is",
     {"Hollow Orchard", "event_content.json", "ho_term_case", "title"},
     "\"title\" names no game text \"mainmenu/new_game\": there is \"MainMenu/new_game\", but ids differ in letter "
     "case"},
    {"a boss's id as a battle",
     "named with what the id is",
     {"Hollow Orchard", "event_content.json", "ho_boss_battle", "battleID"},
     "\"battle.battleID\" names no battle \"boss_brumehorn\": it is a boss"},
    {"a relic preset naming a boss",
     "named with what the id is",
     {"Hollow Orchard", "event_content.json", "ho_relic_boss", "command"},
     "\"command\" holds \"GET_Relic_Preset_boss_brumehorn\", which names no relic \"boss_brumehorn\": it is a boss"},
    // Scenarios.
    {"a title's key in other letter case",
     "named with the key there is",
     {"Hollow Orchard", "scenario_base.json", "ho_title_case", "title"},
     "\"title\" names no module text \"Orchard_Run_Title\": there is \"orchard_run_title\", but ids differ in letter "
     "case"},
    {"one of the game's player relics as an enemy's relic",
     "named with what the id is",
     {"Hollow Orchard", "scenario_base.json", "ho_base_relic", "relicID"},
     "\"enemy_relic[1].relic_data[1].relicID\" names no enemy relic \"RelicID_001\": it is a player relic"},
    {"a squad card as a boss",
     "named with what the id is",
     {"Hollow Orchard", "scenario_base.json", "ho_squad_boss", "bossID"},
     "\"sector_data[1].bossID\" names no boss \"ho_wasps\": it is a squad card"},
    {"\"sector_end_event\" at the scenario's level, not in its sector",
     "named as no key of a scenario",
     {"Hollow Orchard", "scenario_base.json", "ho_end_level", "sector_end_event"},
     "\"sector_end_event\" is not a key of a scenario, and is left out"},
    {"a pinned passage's commanders [\"UNIVERSAL\"], a word of cards",
     "named as no commander",
     {"Hollow Orchard", "scenario_base.json", "ho_universal", "target_commanders"},
     "\"sector_data[1].custom_event[1].target_commanders\" names no commander \"UNIVERSAL\""},
    // Relics.
    {"an icon id written with .png",
     "named, as an id is the name without .png",
     {"Hollow Orchard", "relic_data.json", "ho_moth_png", "image_id"},
     "\"image_id\" names no relic icon \"moth.png\": images/relicIcon/moth.png is there, but a picture's id is its "
     "file name without \".png\""},
    {"a relic effect among its conditions",
     "named with what it is",
     {"Hollow Orchard", "relic_data.json", "ho_effect_need", "require"},
     "\"require\" names no relic condition \"RE_BaseHealth_Plus25\": it is a relic effect"},
    {"a relic without its needed pool_type",
     "named as missing",
     {"Hollow Orchard", "relic_data.json", "ho_poolless", "pool_type"},
     "\"pool_type\" must be BASE, UNLOCKABLE, GENERATED, EVENT, CURSE, BOSS, STARTER or FILLER"},
    {"a name key in other letter case, Relic_moth_title",
     "named with the key there is",
     {"Hollow Orchard", "relic_data.json", "ho_moth_case", "name"},
     "\"name\" names no module text \"Relic_moth_title\": there is \"relic_moth_title\", but ids differ in letter "
     "case"},
    {"a flag written as a text in other letter case, \"False\"",
     "named; read as it says",
     {"Hollow Orchard", "relic_data.json", "ho_shop_case", "appear_in_shop"},
     "\"appear_in_shop\" is \"False\", not true or false: the game reads it as false"},
    // Cards.
    {"two cards that upgrade into each other",
     "named once, as a loop",
     {"Hollow Orchard", "utility_data.json", "ho_loop_a", "upgrade_to"},
     "\"upgrade_to\" names \"ho_loop_b\", which upgrades back into this card, so its upgrades go round without end"},
    {"three squads that upgrade round in a ring",
     "named once, as a loop",
     {"Hollow Orchard", "squad_data.json", "ho_ring_a", "upgrade_to"},
     "\"upgrade_to\" names \"ho_ring_b\", which upgrades back into this card through \"ho_ring_c\", so its upgrades "
     "go round without end"},
    {"an upgrade naming the module's spell in other letter case, ho_Frost",
     "named with the id there is",
     {"Hollow Orchard", "spell_data.json", "ho_frost_up", "upgrade_to"},
     "\"upgrade_to\" names no spell card \"ho_Frost\": there is \"ho_frost\", but ids differ in letter case"},
    {"a card effect in other letter case, ce_draw2",
     "named with the id there is",
     {"Hollow Orchard", "utility_data.json", "ho_effect_case", "card_effect"},
     "\"card_effect\" names no card effect \"ce_draw2\": there is \"CE_Draw2\", but ids differ in letter case"},
    {"a flag in capitals, \"TRUE\"",
     "named; read as it says",
     {"Hollow Orchard", "spell_data.json", "ho_shout", "is_damaging_spell"},
     "\"is_damaging_spell\" is \"TRUE\", not true or false: the game reads it as true"},
    {"a price in full-width digits, \"６０\"",
     "named as not a whole number",
     {"Hollow Orchard", "utility_data.json", "ho_wide_price", "shop_cost"},
     "\"shop_cost\" is \"\uFF16\uFF10\", not a whole number: the game uses 0"},
    {"a cost in hexadecimal, \"0x10\"",
     "named as not written in digits alone",
     {"Hollow Orchard", "utility_data.json", "ho_hex_cost", "mana_cost"},
     "\"mana_cost\" is \"0x10\", not a whole number: the game uses 0"},
    {"card effects as an object, not a list",
     "named as of another shape",
     {"Hollow Orchard", "utility_data.json", "ho_effect_map", "card_effect"},
     "\"card_effect\" is an object, not a list"},
    {"a sound that is a visual effect's id",
     "named with what it is",
     {"Hollow Orchard", "spell_data.json", "ho_fx_sound", "sfx"},
     "\"sfx\" names no sound \"spelleffect_frost\": it is a visual effect"},
    {"armour with two points, \"1.2.3\"",
     "named: at most one point",
     {"Hollow Orchard", "squad_data.json", "ho_armour", "armor"},
     "\"armor\" is \"1.2.3\", not digits with at most one point or comma: the game uses 0"},
    {"a head with its front only",
     "named: its units show their front from behind too",
     {"Hollow Orchard", "squad_data.json", "ho_stumpy", "head"},
     "\"head\" names the head \"ho_stump\", which has no images/head/ho_stump/headBack.png, so its units always show "
     "their front"},
    // Files and folders.
    {"a card icon in a folder inside images/cardIcon/",
     "named as in no folder the game reads",
     {"Hollow Orchard", "images/cardIcon/old/lamp2.png"},
     "images/cardIcon/old/lamp2.png: it is in no folder that the game reads pictures from, so it is not read"},
    {"a cover that is a JPEG named mod_cover.png",
     "named as not a PNG",
     {"Hollow Orchard", "mod_cover.png"},
     "mod_cover.png: it is not a PNG file"},
    {"a descriptor list written as a text, \"relic_data\"",
     "named; the standard name stands",
     {"Orchard Almanac", "mod_data.json", "relic_data"},
     "relic_data: \"relic_data\" is not a list of file names, so the game reads relic_data.json"},
    {"a descriptor list written as an object",
     "named; the standard name stands",
     {"Orchard Almanac", "mod_data.json", "squad_data"},
     "squad_data: {\"squad_data\":1} is not a list of file names, so the game reads squad_data.json"},
    {"a descriptor kind that is no kind, \"texts\"",
     "named as no key of the descriptor",
     {"Orchard Almanac", "mod_data.json", "mandatory_files", "texts"},
     "mandatory_files: \"texts\" is none of content, scenario, title, dialog, relic_data, utility_data, spell_data or "
     "squad_data"},
};

// The good entries, and the bases of the bad ones.
constexpr const char* kSquad =
    R"({"name":"squad_wasps_title","desc":"squad_wasps_desc","tier":"1","level":"1","mana_cost":"25",)"
    R"("pool_type":"EVENT","target_commanders":"UNIVERSAL","unit_count":"4","unit_size":"SMALL","health":"40",)"
    R"("armor":"0","view_distance":"10","move_speed":"3,5","attack_type":"MELEE","damage_min":"6","damage_max":"9",)"
    R"("crit_rate":"5","crit_multiplier":"1,5","hits_per_attack":"1","hits_delay":"0","rest_time":"0",)"
    R"("attack_range":"1","attack_speed":"100","attack_area":"Direct","attack_anim":"AttackAnim_Swing",)"
    R"("head":"AD_T1_001_militia","body":"AD_T1_001_militia","arm_sprite_left":"dagger_01",)"
    R"("arm_sprite_right":"AD_T1_001_militia"})";
// The base of the utility cards. Its texts and its picture "lamp" are ones that WriteOrchard
// writes, so a copy differs from a good card only in the piece replaced. The costs differ, 10 mana
// and 60 in the shop, and the replacements match key and value together. "discard_behavior" stands
// last and serves as the place before which the looped cards get their "upgrade_to".
constexpr const char* kUtility =
    R"({"name":"utility_lamp_title","desc":"utility_lamp_desc","image_id":"lamp","tier":"1","level":"1",)"
    R"("mana_cost":"10","shop_cost":"60","pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
    R"("card_effect":["CE_Draw2"],"discard_behavior":"EXHAUST"})";
// The base of the spells. It shares the picture "lamp" with the utility card, so that one file
// serves both kinds. "spelleffect_frost" is right here as a visual effect; ho_fx_sound puts the
// same id under "sfx", where it is of the wrong kind though it exists.
constexpr const char* kSpell =
    R"({"name":"spell_frost_title","desc":"spell_frost_desc","image_id":"lamp","tier":"1","level":"1",)"
    R"("mana_cost":"20","shop_cost":"80","pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
    R"("spell_effect":["SE_Damage_45_Radius4"],"is_damaging_spell":true,"visual_effect":"spelleffect_frost",)"
    R"("sfx":"SFX_Frost","spell_targeting":"ANYWHERE","discard_behavior":"DESTROY"})";
// The base of the relics. "RE_BaseHealth_Plus25" is right under "relic_effect", and ho_effect_need
// repeats it under "require" to get a real id of the wrong kind. "pool_type" stands between two
// other keys, so it can be cut out with its comma and leave valid JSON.
constexpr const char* kRelic =
    R"({"name":"relic_moth_title","desc":"relic_moth_desc","image_id":"moth","tier":"1","shop_cost":"100",)"
    R"("appear_in_shop":true,"pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
    R"("relic_effect":["RE_BaseHealth_Plus25"]})";
// The base of the scenarios, with one sector, one pinned passage and one enemy relic. Since each
// list under test has one item, the warnings speak of item 1, as in
// "enemy_relic[1].relic_data[1].relicID". "boss_brumehorn" is a good "bossID" here; the passages
// use the same id as a battle and as a relic, where it is wrong. The pinned passage "orchard" must
// stay an entry of event_content.json.
constexpr const char* kScenario =
    R"({"configID":"MapNodeConfiguration_Campaign","gamemode":"CAMPAIGN",)"
    R"("title":{"key":"orchard_run_title","type":"mod"},"desc":{"key":"orchard_run_desc","type":"mod"},)"
    R"("sector_data":[{"sector_data_id":"only","bossID":"boss_brumehorn","biome":["forest"],)"
    R"("custom_event":[{"index":"3","sector":"1","target_event_id":"orchard"}],)"
    R"("elite_event":["elite_snow_1"],"boss_event":["boss_snow_start_3"]}],)"
    R"("enemy_relic":[{"sector":"1","relic_data":[{"relicID":"RelicID_ENEMY_RANK001","amount":"1"}]}]})";
/// A passage of the module that tells its story and ends; `extra` holds the keys under test.
std::string Passage(const std::string& dialog, const std::string& extra = "") {
    // The title is the same good text for the passages built here, so a warning about one of them
    // comes from its story or from `extra`. `extra` is a run of JSON keys without braces around
    // it, and may be left empty. A passage whose title is itself under test, ho_term_case, cannot
    // come from here and is written out whole.
    return PassageOf("orchard_title", dialog, extra);
}

// The fixture writes two modules, since a mistake in the descriptor changes how a module's files
// are found. Keeping the broken descriptor in a module of empty files leaves the orchard's own
// entries out of its reach. Both writers must run before the game starts its run, as they only put
// files in place.
class ModuleTrialMore : public ModuleRun {
protected:
    // In the files of cards, relics and scenarios the good entry comes first, then copies of it
    // with one piece replaced. An entry has one mistake, so that its warning can be told from the
    // others by its id. The files lean on each other: passages give out the cards and relics,
    // scenarios name passages, and one scenario names a squad. Renaming a good entry therefore
    // means following its id through the other files, or new warnings appear.
    void WriteOrchard() {
        // Fixes the module's folder, so the paths below are written as they stand inside the
        // module.
        const auto put = [this](const std::string& file, const std::string& text) {
            Put("hollow_orchard", file, text);
        };
        // The name given here is the one that the rows of kSlips look for. The cover, a file of
        // its own, is put at the end.
        put("mod_data.json", DescriptorOf("Hollow Orchard"));
        // The piece is 22 characters long, so the loop stops after 14 rounds with 308 characters:
        // 13 rounds give 286, still under 300. The text is plain ASCII, so bytes and characters
        // count the same. It ends in a space and has breaks between words, so it is long without
        // being one unbroken word.
        std::string longTitle;
        while (longTitle.size() < 300) longTitle += "The Long Walk Through ";
        // The raw string is broken off inside the value of "ho_long_title" to let the built title
        // in, and taken up again at its closing quote. "data" closes before "ho_stray_text", which
        // puts that text beside it and not in it. In "ho_cross_size" the English is plain and the
        // German has the crossed tags, so the warning must name "de". "ho_cross" and
        // "ho_cross_size" are used by no passage or scenario here, so their warnings must come
        // from the texts themselves.
        put("json/text_content.json", R"({"data":{
"orchard_title":{"en":"The Hollow Orchard","de":"Der hohle Obstgarten"},
"orchard_dialog":{"en":"The trees are bare, but something hums in the bark."},
"orchard_pick":{"en":"Pick what is left. [REQUIRE] [COMMAND]"},
"orchard_leave":{"en":"Walk on. [COMMAND]"},
"orchard_end_dialog":{"en":"The humming follows you a while."},
"orchard_run_title":{"en":"The Orchard Run"},
"orchard_run_desc":{"en":"One sector of dead wood."},
"squad_wasps_title":{"en":"Bark Wasps"},
"squad_wasps_desc":{"en":"Small, many and cross."},
"utility_lamp_title":{"en":"Grub Lamp"},
"utility_lamp_desc":{"en":"Draw 2 cards."},
"spell_frost_title":{"en":"Hoarfrost"},
"spell_frost_desc":{"en":"Cold settles on the field."},
"relic_moth_title":{"en":"Pressed Moth"},
"relic_moth_desc":{"en":"Your walls hold a little longer."},
"ho_br":{"en":"The gate is shut.<br/>The key is gone."},
"ho_cross":{"en":"<b><i>Bitter</b> fruit</i>"},
"ho_cross_size":{"en":"Red, small","de":"<color=red><size=50%>Rot</color>, klein</size>"},
"ho_long_title":{"en":")" + longTitle +
                                          R"("}
},
"ho_stray_text":{"en":"A text beside the data."}
})");
        // One target for both choices of "orchard". It leads on to "orchard_end", which ends the
        // story and needs no choice of its own. The weight is a plain JSON number, so it adds no
        // warning about how numbers are written.
        const std::string toEnd = R"({"target_event_id":"orchard_end","chance":1})";
        // "orchard" and "orchard_end" are the good pair: the first leads to the second, whose
        // commands give out the module's good squad, utility card, spell and relic. The others
        // differ in one respect. "ho_br_p" has the ending _p because "ho_br" is the key of the
        // text it shows, and the warning is expected under that text. Both battles name a real
        // passage for winning and for losing, so nothing in them is wrong but the key under test.
        put("json/event_content.json",
            R"({"data":)" +
                Entries({
                    {"orchard", Passage("orchard_dialog",
                                        R"("choice":[{"choice_id":"pick","dialog":{"key":"orchard_pick","type":"mod"},)"
                                        R"("require":["HAVE_Souls_More_10"],"target_events":[)" +
                                            toEnd +
                                            R"(]},{"choice_id":"leave","dialog":{"key":"orchard_leave","type":"mod"},)"
                                            R"("target_events":[)" +
                                            toEnd + "]}]")},
                    {"orchard_end", Passage("orchard_end_dialog",
                                            R"("command":["GET_Squad_Preset_ho_wasps","GET_Utility_Preset_ho_lamp",)"
                                            R"("GET_Spell_Preset_ho_frost","GET_Relic_Preset_ho_moth"])")},
                    {"ho_br_p", Passage("ho_br")},
                    {"ho_story", Passage("orchard_dialog")},
                    {"ho_heal_ratio", Passage("orchard_dialog", R"("command":["GET_Health_Ratio_50"])")},
                    {"ho_preset_case", Passage("orchard_dialog", R"("command":["GET_Utility_Preset_ho_Lamp"])")},
                    {"ho_term_case", R"({"title":{"key":"mainmenu/new_game","type":"term"},)"
                                     R"("dialog":{"key":"orchard_dialog","type":"mod"}})"},
                    {"ho_relic_boss", Passage("orchard_dialog", R"("command":["GET_Relic_Preset_boss_brumehorn"])")},
                    {"ho_boss_battle",
                     Passage("orchard_dialog", R"("battle":{"battleID":"boss_brumehorn","winID":"orchard_end",)"
                                               R"("loseID":"orchard_end"})")},
                    {"ho_battle_cmd",
                     Passage("orchard_dialog", R"("battle":{"battleID":"random","winID":"orchard_end",)"
                                               R"("loseID":"orchard_end","command":["GET_Souls_Flat_5"]})")},
                }) +
                "}");
        // The bad passages stand in the random list beside "orchard", so that a starter leads to
        // them; "orchard_end" needs no place, as the choices of "orchard" reach it. The other two
        // lists carry the mistakes of this file: one names a passage that does not exist, and one
        // is a bare text. "ho_story" is a real passage, so the second is wrong in its shape alone.
        put("json/event_title.json",
            R"({"data":{"RANDOM_EVENT_STARTERS":["orchard","ho_br_p","ho_heal_ratio",)"
            R"("ho_battle_cmd","ho_preset_case","ho_term_case","ho_relic_boss","ho_boss_battle"],"CAMP_REST_EVENT_STARTERS":["ho_nowhere"],)"
            R"("STORY_EVENT_STARTERS":"ho_story"}})");
        // A replacement takes key and value together, so it hits the place meant: "type":"mod",
        // for one, stands in the base under both the title and the description. "ho_long" is not
        // wrong in itself. It makes a scenario's title of the long text, and the warning is
        // expected under that text in text_content.json. "ho_squad_boss" names a squad of this
        // same module, so the check has to know the module's own ids as well as the game's.
        put("json/scenario_base.json",
            R"({"data":)" +
                Entries({
                    {"orchard_run", kScenario},
                    {"ho_long", With(kScenario, R"("key":"orchard_run_title")", R"("key":"ho_long_title")")},
                    {"ho_end_level", With(kScenario, R"("gamemode":"CAMPAIGN",)",
                                          R"("gamemode":"CAMPAIGN","sector_end_event":"orchard_end",)")},
                    {"ho_universal", With(kScenario, R"("target_event_id":"orchard")",
                                          R"("target_event_id":"orchard","target_commanders":["UNIVERSAL"])")},
                    {"ho_title_case", With(kScenario, R"("key":"orchard_run_title")", R"("key":"Orchard_Run_Title")")},
                    // Every relic that a module brings is the enemies' too, so this one is good.
                    {"ho_player_relic",
                     With(kScenario, R"("relicID":"RelicID_ENEMY_RANK001")", R"("relicID":"ho_moth")")},
                    {"ho_base_relic",
                     With(kScenario, R"("relicID":"RelicID_ENEMY_RANK001")", R"("relicID":"RelicID_001")")},
                    {"ho_squad_boss", With(kScenario, R"("bossID":"boss_brumehorn")", R"("bossID":"ho_wasps")")},
                }) +
                "}");
        // "ho_poolless" replaces the key, its value and the comma after it with nothing; leaving
        // the comma would spoil the JSON of the whole file. "ho_effect_need" adds "require" and
        // keeps "relic_effect", so the relic still has a good effect. "ho_moth_case" differs from
        // a real key in its first letter alone.
        put("json/relic_data.json",
            R"({"data":)" +
                Entries({
                    {"ho_moth", kRelic},
                    {"ho_moth_png", With(kRelic, R"("image_id":"moth")", R"("image_id":"moth.png")")},
                    {"ho_effect_need",
                     With(kRelic, R"("relic_effect")", R"("require":["RE_BaseHealth_Plus25"],"relic_effect")")},
                    {"ho_poolless", With(kRelic, R"("pool_type":"EVENT",)", "")},
                    {"ho_moth_case", With(kRelic, R"("name":"relic_moth_title")", R"("name":"Relic_moth_title")")},
                    {"ho_shop_case", With(kRelic, R"("appear_in_shop":true)", R"("appear_in_shop":"False")")},
                }) +
                "}");
        put("json/utility_data.json",
            R"({"data":)" +
                Entries({
                    {"ho_lamp", kUtility},
                    {"ho_wide_price", With(kUtility, R"("shop_cost":"60")", "\"shop_cost\":\"\uFF16\uFF10\"")},
                    {"ho_hex_cost", With(kUtility, R"("mana_cost":"10")", R"("mana_cost":"0x10")")},
                    {"ho_effect_map",
                     With(kUtility, R"("card_effect":["CE_Draw2"])", R"("card_effect":{"CE_Draw2":1})")},
                    {"ho_effect_case",
                     With(kUtility, R"("card_effect":["CE_Draw2"])", R"("card_effect":["ce_draw2"])")},
                    {"ho_loop_a",
                     With(kUtility, R"("discard_behavior")", R"("upgrade_to":["ho_loop_b"],"discard_behavior")")},
                    {"ho_loop_b",
                     With(kUtility, R"("discard_behavior")", R"("upgrade_to":["ho_loop_a"],"discard_behavior")")},
                }) +
                "}");
        // "ho_frost_up" gets its "upgrade_to" just before "sfx", and names "ho_Frost" where the
        // entry is "ho_frost". "ho_shout" replaces the JSON flag true with the text "TRUE", quotes
        // and all, so both its type and its letter case are off.
        put("json/spell_data.json",
            R"({"data":)" +
                Entries({
                    {"ho_frost", kSpell},
                    {"ho_fx_sound", With(kSpell, R"("sfx":"SFX_Frost")", R"("sfx":"spelleffect_frost")")},
                    {"ho_frost_up", With(kSpell, R"("sfx")", R"("upgrade_to":["ho_Frost"],"sfx")")},
                    {"ho_shout", With(kSpell, R"("is_damaging_spell":true)", R"("is_damaging_spell":"TRUE")")},
                }) +
                "}");
        // Squads stand one level deeper than the other kinds, under "player_squad", so two braces
        // close the file. The ring runs a to b, b to c and c back to a, and is expected once,
        // under "ho_ring_a", with "ho_ring_c" named as the way back. The base's speed "3,5" and
        // crit multiplier "1,5" are good as they are: such decimals may have one comma or point,
        // and "1.2.3" has two.
        put("json/squad_data.json",
            R"({"data":{"enemy_squad":{},"player_squad":)" +
                Entries({
                    {"ho_wasps", kSquad},
                    {"ho_armour", With(kSquad, R"("armor":"0")", R"("armor":"1.2.3")")},
                    {"ho_stumpy", With(kSquad, R"("head":"AD_T1_001_militia")", R"("head":"ho_stump")")},
                    {"ho_ring_a", With(kSquad, R"("head")", R"("upgrade_to":["ho_ring_b"],"head")")},
                    {"ho_ring_b", With(kSquad, R"("head")", R"("upgrade_to":["ho_ring_c"],"head")")},
                    {"ho_ring_c", With(kSquad, R"("head")", R"("upgrade_to":["ho_ring_a"],"head")")},
                }) +
                "}}");
        // The picture that both the utility base and the spell base name. Without it, every copy
        // of those two would gain a warning about its icon.
        put("images/cardIcon/lamp.png", EncodePng(Pixels(320, 240)));
        // A real PNG of the same size as the good icon, one folder deeper. Its place is its one
        // mistake, so the warning cannot be about the picture's contents.
        put("images/cardIcon/old/lamp2.png", EncodePng(Pixels(320, 240)));
        // The icon of the relic base. "ho_moth_png" needs it too: its warning says that this very
        // file is there, and that the id should lack the ending.
        put("images/relicIcon/moth.png", EncodePng(Pixels(192, 192)));
        // The front of the head that "ho_stumpy" wears. No headBack.png may be added beside it, as
        // the missing back is what that row expects.
        put("images/head/ho_stump/headFront.png", EncodePng(Pixels(32, 32)));
        // The first bytes are those that open a JPEG, where a PNG opens with its own signature, so
        // the name and the contents disagree. The space after \xe0 is needed: a hex escape takes
        // in as many hex digits as follow, and the letter "a" is one.
        put("mod_cover.png", "\xff\xd8\xff\xe0 a JPEG, not a PNG");
    }

    /// A second module, all of whose files are there; only its descriptor is wrong.
    void WriteAlmanac() {
        // The same short cut as in WriteOrchard, for the folder of the second module.
        const auto put = [this](const std::string& file, const std::string& text) {
            Put("orchard_almanac", file, text);
        };
        // Written by hand because the lists are what is under test. "relic_data" is a text and
        // "squad_data" an object where lists belong, and "texts" is a kind that does not exist.
        // The other lists are well formed, so the module has three rows in kSlips.
        put("mod_data.json", R"({"data":{"mod_name":"Orchard Almanac","mandatory_files":{"content":["event_content"],)"
                             R"("scenario":["scenario_base"],"title":["event_title"],"texts":["text_content"],)"
                             R"("relic_data":"relic_data","utility_data":["utility_data"],)"
                             R"("spell_data":["spell_data"],"squad_data":{"squad_data":1}}}})");
        // The eight files have the standard names and hold no entries. They must be there, as the
        // two misshapen lists fall back on relic_data.json and squad_data.json, and a missing file
        // would be one more thing to warn of.
        for (const char* file : {"event_content", "scenario_base", "event_title", "text_content", "relic_data",
                                 "utility_data", "spell_data", "squad_data"})
            put(fmt::format("json/{}.json", file), R"({"data":{}})");
    }
};

// The order of the steps matters: the modules must be on disk before the run starts, and the
// holdings must be taken before it, or there is nothing to compare with at the end. The checks
// then go from the warnings, to the entries in the game's databases, to what lies outside the
// modules.
TEST_F(ModuleTrialMore, EachMistakeOfASecondDocsReaderIsNamedOnceAndTheGoodEntriesPlay) {
    SkipTheGuide();
    WriteOrchard();
    WriteAlmanac();
    // Taken after SkipTheGuide, so whatever that changes is already counted in, and before the
    // run, so whatever loading the modules changes is not.
    const std::map<std::string, std::string> before = HoldingsOutsideMods();
    StartARunWithBothModules();

    // Takes the whole table, so a new mistake needs a row there and an entry in one of the
    // writers, and no line here.
    ExpectEachSlipNamedOnce(kSlips);

    // A warning is not enough: an entry with a wrong value must still be found in its database.
    // "ho_armour" stays with its armour read as 0, and "ho_stumpy" with a head that has no back.
    const auto& squads = Assets::Get<KM_SO_SquadDatabase>("SquadDatabase");
    for (const char* id : {"ho_wasps", "ho_armour", "ho_stumpy"}) EXPECT_TRUE(squads.GetCardDataById(id)) << id;
    const auto& utilities = Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase");
    // These have a price, a cost or a list of effects that cannot be read, and must come in all
    // the same beside the good lamp.
    for (const char* id : {"ho_lamp", "ho_wide_price", "ho_hex_cost", "ho_effect_map"})
        EXPECT_TRUE(utilities.GetCardDataById(id)) << id;
    // Both cards of the loop stay, the one that the warning names and its partner, so finding the
    // loop must not drop either.
    for (const char* id : {"ho_loop_a", "ho_loop_b"}) EXPECT_TRUE(utilities.GetCardDataById(id)) << id;
    // The wrong sound, the upgrade that leads nowhere and the flag in text are faults of one
    // value, and none of them may cost the module its spell.
    for (const char* id : {"ho_frost", "ho_fx_sound", "ho_frost_up", "ho_shout"})
        EXPECT_TRUE(Assets::Get<KM_SO_SpellDatabase>("SpellDatabase").GetCardDataById(id)) << id;
    // Looked up among the player's relics. A bad icon or a bad condition leaves the relic in
    // place.
    for (const char* id : {"ho_moth", "ho_moth_png", "ho_effect_need"})
        EXPECT_TRUE(Assets::Get<KM_SO_RelicDatabase>("RelicDatabase").GetRelicDataByID_Player(id)) << id;
    // The list covers the game's scenarios as well as the module's, so the test looks for its own
    // ids and does not compare the whole list.
    const std::vector<std::string> scenarios = ScenarioDataManager::Instance()->GetAllScenarioID();
    // Counting to exactly 1 fails on a scenario that is missing and also on one that came in
    // twice, which a plain search would let through.
    for (const char* id : {"orchard_run", "ho_long", "ho_end_level", "ho_universal"})
        EXPECT_EQ(std::ranges::count(scenarios, id), 1) << id;
    // "orchard_end" is no starter, so finding it shows that passages reached through a choice are
    // loaded too. The other two bad passages must outlive the tag or key that is left out of them.
    for (const char* id : {"orchard", "orchard_end", "ho_heal_ratio", "ho_battle_cmd"})
        EXPECT_TRUE(EvenDataManager::Instance()->GetEventWithIDFromPool_All(id)) << id;

    // Two maps are equal when they have the same keys with the same values, so a holding added,
    // removed or altered fails here.
    EXPECT_EQ(HoldingsOutsideMods(), before);
}

}  // namespace
