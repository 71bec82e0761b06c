// A module with one mistake in each of its entries, played from the title screen to the world map.

#include <fmt/format.h>

#include <map>

#include "campaign/events/even_data_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/loading/module_entry.h"
#include "content/module_run.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"
#include "engine/render/pixels.h"

namespace {

/// An entry added to one of the example's files: a copy of `base` (or of `text` itself) with `from` made `to`.
struct Mistake {
    // file is a name in json/ without its ending, and list is the object under "data" that takes
    // the entry, or empty for "data" itself. base is first looked up as the id of an entry and
    // otherwise read as JSON text. from and to work on that text before it is parsed: {"tier":0}
    // with "{" made {"biome":["tundra"], gives {"biome":["tundra"],"tier":0}. A from equal to its
    // to leaves the text as it is, for rows whose mistake lies in the base or in the id.
    const char *file, *list, *id, *base, *from, *to;
    // Null for a row that brings no warning itself. Such a row may be there for another one, as
    // m_chapter shows m_chapter_text as its description, may be covered by a line about a picture,
    // or may take an id of the game's own, which the log tells in a note. The string starts at the
    // file's name, as the test puts the module's name in front.
    const char* line;  ///< What the log must say of it, after "warning: ".
};

// A minimal card or relic; only the key under test is added to it.
constexpr const char* kCard = R"({"pool_type":"EVENT"})";
// A row puts its key right behind the brace and ends it with a comma, so something must follow
// there: {"command":["GET_Soul_Flat_5"],"tier":0} parses, whereas the same key put into an empty
// object would leave a comma before the closing brace. The single brace also makes "{" match in
// just one spot.
constexpr const char* kPassage = R"({"tier":0})";

/// A card's text as long as a chapter, and a name that is long only in German.
const std::string kLongText = R"({"en":")" + std::string(6000, 'a').replace(0, 6000, [] {
    // The sentence has 26 characters with its last space, so the loop ends after 231 of them, at
    // 6006 characters. They replace the whole string of 6000 letters that replace() is called on.
    // The sentence holds no quote or backslash, as it goes into the JSON around it without
    // escaping.
    std::string text;
    while (text.size() < 6000) text += "The tide brings lanterns. ";
    return text;
}()) + R"("})";
// The German name is one word without a space to break at, while the English one is short, so the
// expected line names "de" alone. The table below keeps the c_str() of this string and of the long
// text, so both must be built above it and live as long as it does.
const std::string kLongGermanName =
    R"({"en":"Eel","de":"Aalfangsgenossenschaftsvorsitzenderstellvertreterinnenausweis"})";

// Rows are added from top to bottom, one entry each. The base must be free of other mistakes,
// because the log is compared as a whole: a second complaint about an entry fails the test as
// surely as an absent one. An id must be new in its list, or the row overwrites an entry, unless
// that is meant. Positions in the lines count from 1, so "choice[1]" is the first choice. A
// changed number shows in the line as written, quotes included: "300" for a text and 1e12 for a
// number.
const Mistake kMistakes[] = {
    // Passages, each a starter of its own.
    {"event_content", "", "m_tag", kPassage, "{", R"({"command":["GET_Soul_Flat_5"],)",
     R"(event_content.json, m_tag: "command" holds the unknown tag "GET_Soul_Flat_5")"},
    {"event_content", "", "m_preset", kPassage, "{", R"({"command":["GET_Spell_Preset_nothing"],)",
     R"(event_content.json, m_preset: "command" holds "GET_Spell_Preset_nothing", which names no spell card "nothing")"},
    {"event_content", "", "m_need", kPassage, "{", R"({"choice":[{"choice_id":"a","require":["HAVE_Gold_More_3"]}],)",
     R"(event_content.json, m_need: "choice[1].require" holds the unknown tag "HAVE_Gold_More_3")"},
    {"event_content", "", "m_portrait", kPassage, "{", R"({"portrait":{"type":"static","image_id":"nobody"},)",
     R"(event_content.json, m_portrait: "portrait.image_id" names no portrait "nobody")"},
    {"event_content", "", "m_title", kPassage, "{", R"({"title":{"key":"no_title","type":"mod"},)",
     R"(event_content.json, m_title: "title" names no module text "no_title")"},
    {"event_content", "", "m_term", kPassage, "{", R"({"dialog":{"key":"no_term","type":"term"},)",
     R"(event_content.json, m_term: "dialog" names no game text "no_term")"},
    {"event_content", "", "m_battle", kPassage, "{", R"({"battle":{"battleID":"no_battle","winID":"","loseID":""},)",
     R"(event_content.json, m_battle: "battle.battleID" names no battle "no_battle")"},
    {"event_content", "", "m_biome", kPassage, "{", R"({"biome":["tundra"],)",
     R"(event_content.json, m_biome: "biome" names no biome "tundra")"},
    {"event_content", "", "m_still", kPassage, "{", R"({"portrait":{"type":"static","image_id":"shopkeeper"},)",
     R"(event_content.json, m_still: "portrait.image_id" names the animation "shopkeeper", which a "static" portrait cannot show)"},
    {"event_content", "", "m_typeless", kPassage, "{", R"({"portrait":{"image_id":"portrait_goblin"},)",
     R"(event_content.json, m_typeless: "portrait.image_id" is "portrait_goblin", but "portrait" has no "type", static or anim)"},
    {"event_content", "", "m_bare_title", kPassage, "{", R"({"title":"fair_title",)",
     R"(event_content.json, m_bare_title: "title" is "fair_title", not an object with "key" and "type")"},
    {"event_content", "", "m_outcome", kPassage, "{",
     R"({"choice":[{"choice_id":"a","target_events":[{"target_event_id":"gone","chance":1}]}],)",
     "event_content.json, m_outcome: KEY gone FOR CHOICE AT m_outcome DOES NOT EXIST!"},
    // Scenarios, copies of the example's.
    {"scenario_base", "", "m_boss", "fair_day", R"("bossID":"boss_brumehorn")", R"("bossID":"no_boss")",
     R"(scenario_base.json, m_boss: "sector_data[1].bossID" names no boss "no_boss")"},
    {"scenario_base", "", "m_row", "fair_day", R"("index":"3")", R"("index":"2")",
     R"(scenario_base.json, m_row: "sector_data[1].custom_event[1].index" is row 2, which has no event node on the map)"},
    {"scenario_base", "", "m_sector", "fair_day", R"("sector":"1","target)", R"("sector":"2","target)",
     R"(scenario_base.json, m_sector: "sector_data[1].custom_event[1]" is for sector 2, but in a campaign this is sector 1)"},
    {"scenario_base", "", "m_pinned", "fair_day", R"("target_event_id":"fair")", R"("target_event_id":"elsewhere")",
     R"(scenario_base.json, m_pinned: "sector_data[1].custom_event[1].target_event_id" names no passage "elsewhere")"},
    {"scenario_base", "", "m_commander", "fair_day", R"("sector":"1","target)",
     R"("sector":"1","target_commanders":["nobody"],"target)",
     R"(scenario_base.json, m_commander: "sector_data[1].custom_event[1].target_commanders" names no commander "nobody")"},
    {"scenario_base", "", "m_enemy", "fair_day", "RelicID_ENEMY_RANK001", "no_relic",
     R"(scenario_base.json, m_enemy: "enemy_relic[1].relic_data[1].relicID" names no enemy relic "no_relic")"},
    {"scenario_base", "", "m_late_relic", "fair_day", R"("sector":"1","relic_data")", R"("sector":"2","relic_data")",
     R"(scenario_base.json, m_late_relic: "enemy_relic[1].sector" is 2, but the campaign has 1 sector)"},
    {"scenario_base", "", "m_mode", "fair_day", R"("gamemode":"CAMPAIGN")", R"("gamemode":"campaign")",
     R"(scenario_base.json, m_mode: "gamemode" is "campaign", not CAMPAIGN or ENDLESS)"},
    {"scenario_base", "", "m_ends", "fair_day", R"("sector_data_id":"only")",
     R"("sector_data_id":"only","sector_end_event":["event_scenario_ch1_1"])",
     R"(scenario_base.json, m_ends: "sector_data[1].sector_end_event" is a list, not a single value: the game reads it as left out)"},
    // Starters and texts.
    {"event_title", "", "RANDOM_EVENT_STARTER", "[]", "[]", "[]",
     R"(event_title.json, RANDOM_EVENT_STARTER: names no list of starters "RANDOM_EVENT_STARTER")"},
    {"text_content", "", "m_text", R"({"en":"Hello"})", "}", R"(,"deu":"Hallo"})",
     R"(text_content.json, m_text: names no language "deu")"},
    {"text_content", "", "m_bare_text", R"("Hello")", "Hello", "Hello",
     R"(text_content.json, m_bare_text: is "Hello", not an object)"},
    // Texts, as the game draws them: their tags, their placeholders and their boxes.
    {"utility_data", "", "m_chapter", kCard, "{", R"({"desc":"m_chapter_text",)", nullptr},
    {"text_content", "", "m_chapter_text", kLongText.c_str(), "{", "{",
     R"(text_content.json, m_chapter_text: "en" does not fit the card's text in the hand, the menu's cards and the )"
     "detail window even at its smallest size, so it is cut off there"},
    {"spell_data", "", "m_long_german", kCard, "{", R"({"name":"m_long_german_name",)", nullptr},
    {"text_content", "", "m_long_german_name", kLongGermanName.c_str(), "{", "{",
     R"(text_content.json, m_long_german_name: "de" does not fit the card's name in the hand and the menu's cards )"
     "even at its smallest size, so it is cut off there"},
    {"text_content", "", "m_red", R"({"en":"Hello"})", "Hello", "<color=red>Hot coals",
     R"(text_content.json, m_red: "en" opens "<color=red>" and never closes it, so it holds to the end of the text)"},
    {"text_content", "", "m_bold", R"({"en":"Hello"})", "Hello", "<b>Loud <b>louder",
     R"(text_content.json, m_bold: "en" opens "<b>" (2 times) and never closes them, so they hold to the end of the )"
     "text"},
    {"text_content", "", "m_commande", R"({"en":"Take the oar [COMMAND]"})", "}",
     R"(,"fr":"Prends la rame [COMMANDE]"})",
     R"(text_content.json, m_commande: "fr" holds [COMMANDE], which its English text does not, so it shows as )"
     "written; and it lacks [COMMAND] of its English text, so what the game fills in there does not show"},
    {"text_content", "", "m_empty_english", R"({"en":"","de":"Hallo"})", "{", "{",
     R"(text_content.json, m_empty_english: "en" is empty, so it shows empty in English and in each language it lacks)"},
    {"text_content", "", "m_underline", R"({"en":"Mind the gap"})", "Mind", "<u>Mind</u>",
     R"(text_content.json, m_underline: "en" holds "<u>" and "</u>", which are no tags that the game draws, so they )"
     "show as written (its tags are <b>, <i>, <color=...>, <size=...>, <sprite=...> and <br>)"},
    {"text_content", "", "m_stray", R"({"en":"Bold move","de":"Kühner Zug"})", "Zug", "Zug</b>",
     R"(text_content.json, m_stray: "de" holds "</b>", which closes nothing, so it is left out)"},
    {"text_content", "", "m_coin", R"({"en":"Pay 5"})", "5", "5 <sprite=no_such_coin>",
     R"(text_content.json, m_coin: "en" shows the sprite "no_such_coin", which the game does not have, so a blank )"
     "stands there"},
    {"relic_data", "", "m_commanding", kCard, "{", R"({"desc":"m_relic_command",)", nullptr},
    {"text_content", "", "m_relic_command", R"({"en":"Gain [COMMAND]"})", "{", "{",
     R"(text_content.json, m_relic_command: "en" holds [COMMAND], which the game fills in only in a choice, so it )"
     R"(shows as written in the relic's description of "m_commanding")"},
    // Relics.
    {"relic_data", "", "m_effect", kCard, "{", R"({"relic_effect":["NoSuchEffect"],)",
     R"(relic_data.json, m_effect: "relic_effect" names no relic effect "NoSuchEffect")"},
    {"relic_data", "", "m_condition", kCard, "{", R"({"require":["NoSuchCondition"],)",
     R"(relic_data.json, m_condition: "require" names no relic condition "NoSuchCondition")"},
    {"relic_data", "", "m_icon", kCard, "{", R"({"image_id":"no_icon",)",
     R"(relic_data.json, m_icon: "image_id" names no relic icon "no_icon")"},
    {"relic_data", "", "m_owner", kCard, "{", R"({"target_commanders":"nobody",)",
     R"(relic_data.json, m_owner: "target_commanders" names no commander "nobody")"},
    {"relic_data", "", "m_name", kCard, "{", R"({"name":"no_name",)",
     R"(relic_data.json, m_name: "name" names no module text "no_name")"},
    {"relic_data", "", "m_one_effect", kCard, "{", R"({"relic_effect":"RE_BaseHealth_Plus25",)",
     R"(relic_data.json, m_one_effect: "relic_effect" is "RE_BaseHealth_Plus25", not a list)"},
    {"relic_data", "", "m_owners", kCard, "{", R"({"target_commanders":["UNIVERSAL"],)",
     R"(relic_data.json, m_owners: "target_commanders" is a list, not a single value: the game reads it as left out)"},
    // Cards.
    {"utility_data", "", "m_card_effect", kCard, "{", R"({"card_effect":["CE_Nothing"],)",
     R"(utility_data.json, m_card_effect: "card_effect" names no card effect "CE_Nothing")"},
    {"utility_data", "", "m_upgrade", kCard, "{", R"({"upgrade_to":["no_card"],)",
     R"(utility_data.json, m_upgrade: "upgrade_to" names no utility card "no_card")"},
    {"utility_data", "", "m_discard", kCard, "{", R"({"discard_behavior":"destroy",)",
     R"(utility_data.json, m_discard: "discard_behavior" is "destroy", not DESTROY or EXHAUST)"},
    {"utility_data", "", "m_in_hand", kCard, "{", R"({"in_hand_behavior":"nothing",)",
     R"(utility_data.json, m_in_hand: "in_hand_behavior" names no in-hand behaviour "nothing")"},
    {"utility_data", "", "m_perk", kCard, "{", R"({"perk_data":"nothing",)",
     R"(utility_data.json, m_perk: "perk_data" names no perk "nothing")"},
    // The line that refuses torn.png stands for the entry that names it.
    {"utility_data", "", "m_torn_icon", kCard, "{", R"({"image_id":"torn",)", nullptr},
    {"utility_data", "", "m_pool", kCard, "EVENT", "event",
     R"(utility_data.json, m_pool: "pool_type" must be BASE, UNLOCKABLE, GENERATED, EVENT, CURSE, BOSS, STARTER or FILLER, not "event")"},
    {"utility_data", "", "m_name_reference", kCard, "{", R"({"name":{"key":"utility_encore_title","type":"mod"},)",
     R"(utility_data.json, m_name_reference: "name" is an object, not a single value: the game reads it as left out)"},
    {"spell_data", "", "m_spell_effect", kCard, "{", R"({"spell_effect":["SE_Nothing"],)",
     R"(spell_data.json, m_spell_effect: "spell_effect" names no spell effect "SE_Nothing")"},
    {"spell_data", "", "m_aim", kCard, "{", R"({"spell_targeting":"EVERYWHERE",)",
     R"(spell_data.json, m_aim: "spell_targeting" is "EVERYWHERE", not ANYWHERE or SUMMON)"},
    {"spell_data", "", "m_visual", kCard, "{", R"({"visual_effect":"Nothing",)",
     R"(spell_data.json, m_visual: "visual_effect" names no visual effect "Nothing")"},
    {"spell_data", "", "m_sound", kCard, "{", R"({"sfx":"nothing",)",
     R"(spell_data.json, m_sound: "sfx" names no sound "nothing")"},
    {"squad_data", "player_squad", "m_size", "jugglers", R"("unit_size":"MEDIUM")", R"("unit_size":"HUGE")",
     R"(squad_data.json, m_size: "unit_size" is "HUGE", not SMALL, MEDIUM, LARGE or VERY_LARGE)"},
    {"squad_data", "player_squad", "m_ability", "jugglers", "{", R"({"ability":["nothing"],)",
     R"(squad_data.json, m_ability: "ability" names no ability "nothing")"},
    {"squad_data", "player_squad", "m_area", "jugglers", R"("attack_area":"Direct")", R"("attack_area":"Wide")",
     R"(squad_data.json, m_area: "attack_area" names no attack area "Wide")"},
    {"squad_data", "player_squad", "m_anim", "jugglers", "AttackAnim_Swing", "AttackAnim_Juggle",
     R"(squad_data.json, m_anim: "attack_anim" names no attack animation "AttackAnim_Juggle")"},
    {"squad_data", "player_squad", "m_projectile", "jugglers", R"("projectile_prefab":"stone")",
     R"("projectile_prefab":"anvil")",
     R"(squad_data.json, m_projectile: "projectile_prefab" names no projectile "anvil")"},
    {"squad_data", "player_squad", "m_motion", "jugglers", "PARABOLIC", "LOBBED",
     R"(squad_data.json, m_motion: "projectile_motion" is "LOBBED", not DIRECT or PARABOLIC)"},
    {"squad_data", "enemy_squad", "m_aiming", "jugglers", "{", R"({"attack_targeting":"ENEMIES",)",
     R"(squad_data.json, m_aiming: "attack_targeting" is "ENEMIES", not HOSTILES, FRIENDLIES or ALL)"},
    {"squad_data", "enemy_squad", "m_body", "jugglers", R"("body":"AD_T1_001_militia")", R"("body":"no_body")",
     R"(squad_data.json, m_body: "body" must be a body's id, not "no_body")"},
    {"squad_data", "enemy_squad", "m_head", "jugglers", R"("head":"AD_T1_001_militia")", R"("head":"no_head")",
     R"(squad_data.json, m_head: "head" names no head "no_head")"},
    {"squad_data", "enemy_squad", "m_arm", "jugglers", R"("arm_sprite_left":"dagger_01")",
     R"("arm_sprite_left":"no_arm")", R"(squad_data.json, m_arm: "arm_sprite_left" names no left arm "no_arm")"},
    // Loading: whole entries, ids, passages, sectors and pictures.
    {"utility_data", "", "UtilityID_001_2_1", kCard, "{", "{", nullptr},
    {"relic_data", "", "RelicID_001", kCard, "{", "{", nullptr},
    {"event_content", "", "m_loop", kPassage, "{",
     R"({"choice":[{"choice_id":"a","target_events":[{"target_event_id":"m_loop","chance":1}]}],)",
     "event_content.json, m_loop: no choice leads out of it to the end of the event, so the game shows continue there, "
     "which ends it"},
    {"text_content", "", "m_german", R"({"de":"Hallo"})", "Hallo", "Hallo",
     R"(text_content.json, m_german: has no English ("en"), so it shows empty in English and in each language it lacks)"},
    {"scenario_base", "", "m_no_boss_event", "fair_day", R"("boss_event":["boss_snow_start_3"])", R"("boss_event":[])",
     R"(scenario_base.json, m_no_boss_event: "sector_data[1]" has no "boss_event", which every sector needs, so the scenario is left out)"},
    {"scenario_base", "", "m_relic_id", "fair_day", R"({"relicID":"RelicID_ENEMY_RANK001","amount":"1"})",
     R"({"amount":"1"})",
     R"(scenario_base.json, m_relic_id: "enemy_relic[1].relic_data[1]" has no "relicID", so it gives the enemy nothing)"},
    {"squad_data", "player_squad", "m_ranged", "jugglers",
     R"("projectile_motion":"PARABOLIC","projectile_prefab":"stone",)", "",
     R"(squad_data.json, m_ranged: is RANGED but has no "projectile_prefab" or "projectile_motion", so it shoots with the default projectile and motion)"},
    {"utility_data", "", "m_capital_icon", kCard, "{", R"({"image_id":"ball2",)",
     R"(utility_data.json, m_capital_icon: "image_id" names no card icon "ball2": images/cardIcon/ball2.PNG is there, but only pictures whose names end in ".png", in lower case, are read)"},
    {"squad_data", "enemy_squad", "m_head_case", "jugglers", R"("head":"AD_T1_001_militia")", R"("head":"mask")",
     R"(squad_data.json, m_head_case: "head" names the head "mask", whose images/head/mask/HeadFront.png is not read, as the game reads only headFront.png, so that side is not drawn)"},
    // Numbers and keys: each number reads as its rule says, with the stand-in named; an unknown key is left out.
    {"utility_data", "", "m_negative_cost", kCard, "{", R"({"mana_cost":"-2",)",
     R"(utility_data.json, m_negative_cost: "mana_cost" is "-2", less than 0: the game uses 0)"},
    {"utility_data", "", "m_word_cost", kCard, "{", R"({"mana_cost":"three",)",
     R"(utility_data.json, m_word_cost: "mana_cost" is "three", not a whole number: the game uses 0)"},
    {"utility_data", "", "m_misspelt", kCard, "{", R"({"mana_cst":"3",)",
     R"(utility_data.json, m_misspelt: "mana_cst" is not a key of a utility card, and is left out (did you mean "mana_cost"?))"},
    {"spell_data", "", "m_half_tier", kCard, "{", R"({"tier":2.5,)",
     R"(spell_data.json, m_half_tier: "tier" is 2.5, not a whole number: the game uses 2)"},
    {"relic_data", "", "m_price", kCard, "{", R"({"shop_cost":"lots",)",
     R"(relic_data.json, m_price: "shop_cost" is "lots", not a whole number: the game uses 0)"},
    {"squad_data", "player_squad", "m_giant", "jugglers", R"("health":"80")", R"("health":1e12)",
     R"(squad_data.json, m_giant: "health" is 1e12, more than 1000000: the game uses 1000000)"},
    {"squad_data", "player_squad", "m_crowd", "jugglers", R"("unit_count":"3")", R"("unit_count":"300")",
     R"(squad_data.json, m_crowd: "unit_count" is "300", more than 100: the game uses 100)"},
    {"squad_data", "enemy_squad", "m_armor", "jugglers", R"("armor":"0")", R"("armor":"-1")",
     R"(squad_data.json, m_armor: "armor" is "-1", not digits with at most one point or comma: the game uses 0)"},
    {"event_content", "", "m_chance", kPassage, "{",
     R"({"choice":[{"choice_id":"a","target_events":[{"target_event_id":"fair_left","chance":"often"}]}],)",
     R"(event_content.json, m_chance: "choice[1].target_events[1].chance" is "often", not a whole number: the game uses 0)"},
    {"event_content", "", "m_comand", kPassage, "{", R"({"comand":["GET_Souls_Flat_5"],)",
     R"(event_content.json, m_comand: "comand" is not a key of a passage, and is left out (did you mean "command"?))"},
    {"scenario_base", "", "m_amount", "fair_day", R"("amount":"1")", R"("amount":"500")",
     R"(scenario_base.json, m_amount: "enemy_relic[1].relic_data[1].amount" is "500", more than 100: the game uses 100)"},
    // Every value against its key's rule: null, a wrong shape, a path, a reference that cannot work.
    {"utility_data", "", "m_null_level", kCard, "{", R"({"level":null,)",
     R"(utility_data.json, m_null_level: "level" is null, not a whole number: the game uses 0)"},
    {"relic_data", "", "m_null_flag", kCard, "{", R"({"enemy_only":null,)",
     R"(relic_data.json, m_null_flag: "enemy_only" is null, not true or false: the game uses false)"},
    {"squad_data", "enemy_squad", "m_null_armor", "jugglers", R"("armor":"0")", R"("armor":null)",
     R"(squad_data.json, m_null_armor: "armor" is null, not digits with at most one point or comma: the game uses 0)"},
    {"event_content", "", "m_null_image", kPassage, "{", R"({"eventImg":null,)",
     R"(event_content.json, m_null_image: "eventImg" is null, not an id: the game reads it as left out)"},
    {"scenario_base", "", "m_null_commander", "fair_day", R"("sector":"1","target)",
     R"("sector":"1","target_commanders":[null],"target)",
     R"(scenario_base.json, m_null_commander: "sector_data[1].custom_event[1].target_commanders" holds null, not an id: the game skips it)"},
    {"relic_data", "", "m_number_name", kCard, "{", R"({"name":5,)",
     R"(relic_data.json, m_number_name: "name" is 5, not a text: the game reads it as "5")"},
    {"scenario_base", "", "m_number_sector_id", "fair_day", R"("sector_data_id":"only")", R"("sector_data_id":7)",
     R"(scenario_base.json, m_number_sector_id: "sector_data[1].sector_data_id" is 7, not a text: the game reads it as "7")"},
    {"event_content", "", "m_number_key", kPassage, "{", R"({"title":{"key":5,"type":"mod"},)",
     R"(event_content.json, m_number_key: "title.key" is 5, not a text: the game reads it as "5")"},
    {"text_content", "", "m_number_text", R"({"en":5})", "5", "5",
     R"(text_content.json, m_number_text: "en" is 5, not a text: the game reads it as "5")"},
    {"event_content", "", "m_reference_key", kPassage, "{",
     R"({"title":{"key":"fair_title","type":"mod","lang":"en"},)",
     R"(event_content.json, m_reference_key: "title.lang" is not a key of a text reference, and is left out)"},
    {"spell_data", "", "m_flag_list", kCard, "{", R"({"spell_targeting":["SUMMON"],)",
     R"(spell_data.json, m_flag_list: "spell_targeting" is a list, not a single value: the game reads it as left out)"},
    {"utility_data", "", "m_path_icon", kCard, "{", R"({"image_id":"../relicIcon/ring",)",
     R"(utility_data.json, m_path_icon: "image_id" is "../relicIcon/ring", a path, not an id: the game finds nothing by it)"},
    {"squad_data", "player_squad", "m_path_sound", "jugglers", "{", R"({"sfx":"hits\\one",)",
     R"(squad_data.json, m_path_sound: "sfx" is "hits\one", a path, not an id: the game finds nothing by it)"},
    {"spell_data", "", "m_self", kCard, "{", R"({"upgrade_to":["m_self"],)",
     R"(spell_data.json, m_self: "upgrade_to" names the spell card itself, so the game leaves it out)"},
    {"utility_data", "", "m_other_kind", kCard, "{", R"({"upgrade_to":["jugglers"],)",
     R"(utility_data.json, m_other_kind: "upgrade_to" names no utility card "jugglers": it is a squad card)"},
    {"event_content", "", "m_preset_kind", kPassage, "{", R"({"command":["GET_Squad_Preset_encore"],)",
     R"(event_content.json, m_preset_kind: "command" holds "GET_Squad_Preset_encore", which names no squad card "encore": it is a utility card)"},
    {"scenario_base", "", "m_endless_map", "fair_day", "MapNodeConfiguration_Campaign", "MapNodeConfiguration_Endless",
     R"(scenario_base.json, m_endless_map: "configID" is "MapNodeConfiguration_Endless", the map of an endless run, but "gamemode" is CAMPAIGN: the game plays a campaign on it)"},
    {"event_content", "", "m_null_choice", kPassage, "{",
     R"({"choice":[null,{"choice_id":"a","target_events":[{"target_event_id":"fair_left","chance":1}]}],)",
     R"(event_content.json, m_null_choice: "choice[1]" is null, not an object: the game reads it as left out)"},
    {"relic_data", "", "m_long_ago", kCard, "{", R"({"active_time":"-2000000",)",
     R"(relic_data.json, m_long_ago: "active_time" is "-2000000", less than -1000000: the game uses -1000000)"},
    {"event_content", "", "m_null_type", kPassage, "{", R"({"portrait":{"type":null,"image_id":"portrait_goblin"},)",
     R"(event_content.json, m_null_type: "portrait.type" is null, not a text: the game reads it as left out)"},
    {"utility_data", "", "m_relic_icon", kCard, "{", R"({"image_id":"Book_2",)",
     R"(utility_data.json, m_relic_icon: "image_id" names no card icon "Book_2": it is a relic icon)"},
    {"event_title", "", "BATTLE_EVENT_STARTERS", "[null]", "null", "null",
     R"(event_title.json, BATTLE_EVENT_STARTERS: holds null, not an id: the game skips it)"},
    {"squad_data", "player_squad", "m_no_units", "jugglers", R"("unit_count":"3")", R"("unit_count":"0")",
     R"(squad_data.json, m_no_units: "unit_count" is "0", less than 1: the game uses 1)"},
    // A whole number written as a text is digits alone, in every key of every file.
    {"utility_data", "", "m_exp_level", kCard, "{", R"({"level":"1e1",)",
     R"(utility_data.json, m_exp_level: "level" is "1e1", not written in digits alone: the game reads it as 10)"},
    {"event_content", "", "m_plus_chance", kPassage, "{",
     R"({"choice":[{"choice_id":"a","target_events":[{"target_event_id":"fair_left","chance":"+3"}]}],)",
     R"(event_content.json, m_plus_chance: "choice[1].target_events[1].chance" is "+3", not written in digits alone: the game reads it as 3)"},
    {"squad_data", "enemy_squad", "m_spaced_hits", "jugglers", R"("hits_per_attack":"1")", R"("hits_per_attack":"2 ")",
     R"(squad_data.json, m_spaced_hits: "hits_per_attack" is "2 ", not written in digits alone: the game reads it as 2)"},
    // Ranges that the thing needs, and keys of the same object that bound one another.
    {"squad_data", "player_squad", "m_sure_crit", "jugglers", R"("crit_rate":"10")", R"("crit_rate":"100,5")",
     R"(squad_data.json, m_sure_crit: "crit_rate" is "100,5", more than 100: the game uses 100)"},
    {"scenario_base", "", "m_sector_zero", "fair_day", R"("sector":"1","target)", R"("sector":"0","target)",
     R"(scenario_base.json, m_sector_zero: "sector_data[1].custom_event[1].sector" is "0", less than 1: the game uses 1)"},
    {"squad_data", "enemy_squad", "m_low_high", "jugglers", R"("damage_min":"14","damage_max":"22")",
     R"("damage_min":8.5,"damage_max":4)",
     R"(squad_data.json, m_low_high: "damage_min" is 8.5, more than "damage_max" (4): the game reads the two as the range from 4 to 8.5)"},
    {"squad_data", "player_squad", "m_melee_motion", "jugglers",
     R"("attack_type":"RANGED","projectile_speed":"14","projectile_motion":"PARABOLIC","projectile_prefab":"stone")",
     R"("attack_type":"MELEE","projectile_motion":"DIRECT")",
     R"(squad_data.json, m_melee_motion: "projectile_motion" is read only when "attack_type" is RANGED, and it is MELEE, so it does nothing)"},
    {"utility_data", "", "m_upgrade_twice", kCard, "{", R"({"upgrade_to":["encore","encore"],)",
     R"(utility_data.json, m_upgrade_twice: "upgrade_to" holds "encore" 2 times, so the game offers it once)"},
    // Tags that read well but cannot give anything, or stand in the other list.
    {"event_content", "", "m_tier_seven", kPassage, "{", R"({"command":["GET_Spell_Draft_Tier_7"],)",
     R"(event_content.json, m_tier_seven: "command" holds "GET_Spell_Draft_Tier_7", but no spell card has the tier 7, so it gives nothing)"},
    {"event_content", "", "m_walls_reversed", kPassage, "{", R"({"command":["GET_MaxHealth_RandomFlat_40_20"],)",
     R"(event_content.json, m_walls_reversed: "command" holds "GET_MaxHealth_RandomFlat_40_20", whose range is written from high to low: the game draws between 20 and 40 all the same)"},
    {"event_content", "", "m_command_needed", kPassage, "{",
     R"({"choice":[{"choice_id":"a","require":["GET_Souls_Flat_5"]}],)",
     R"(event_content.json, m_command_needed: "choice[1].require" holds "GET_Souls_Flat_5", a command tag, which acts only in "command", so it does nothing here)"},
    // What names nothing says what it nearly names: a picture of another folder, an id in other letter case.
    {"utility_data", "", "m_icon_elsewhere", kCard, "{", R"({"image_id":"bg_only",)",
     R"(utility_data.json, m_icon_elsewhere: "image_id" names no card icon "bg_only": images/eventBG/bg_only.png is there, but the game reads these pictures only from images/cardIcon/)"},
    {"squad_data", "enemy_squad", "m_sound_case", "jugglers", "{", R"({"sfx":"sfx_frost",)",
     R"(squad_data.json, m_sound_case: "sfx" names no sound "sfx_frost": there is "SFX_Frost", but ids differ in letter case)"},
    // Texts that the game cannot draw as written.
    {"text_content", "", "m_amount_text", R"({"en":"Gain [AMOUNT] souls."})", "}", "}",
     R"(text_content.json, m_amount_text: "en" holds [AMOUNT], which the game fills in nowhere, so it shows as written (it fills in [COMMAND] and [REQUIRE], in a choice))"},
    {"spell_data", "", "m_glyph_spell", kCard, "{", R"({"name":"m_glyph_name",)", nullptr},
    {"text_content", "", "m_glyph_name", R"({"en":"Eel","de":"Aal 🐟"})", "}", "}",
     R"(text_content.json, m_glyph_name: "de" holds "🐟", which no font of the game has, so it shows a blank box there)"},
};

/// The second module's descriptor lists its files wrongly, one mistake for each kind of file.
constexpr const char* kWaresDescriptor = R"({"data":{"mod_name":"Ember Wares","mandatory_files":{
    "dialog":["Texts"],"relic_data":["relics.json"],"spell_data":["spells"],"utility_data":["tools_a","tools_b"],
    "squad_data":["units"],"scenario":["scenarios"],"title":["starters"],"content":["passages"]}}})";

// Writes modules with mistakes into the data folder, lets the game load them and reads the log
// back. The files must be in place before StartARunWithBothModules, as the run is what reads them,
// and LoggedLines makes sense only after it. WriteModule fills Mods/fair and calls RepeatIds and
// WriteWares itself, while the second test leaves it out and copies two modules of its own.
class ModuleMistakes : public ModuleRun {
protected:
    /// The log's warnings and notes, each without its "warning: " or "note: ", sorted.
    std::pair<std::string, std::string> LoggedLines() const {
        // A line with neither prefix is dropped, so other output in the log can change freely.
        // Nothing is made unique: a mistake that is logged twice stays twice and upsets the
        // comparison, which is how the tests hold the loader to one line for each.
        std::vector<std::string> warnings, notes;
        for (const std::string& line : Split(*Files::Read(options.dataFolder + "/log.txt"), '\n')) {
            // 9 and 6 are the lengths of "warning: " and "note: ", so what is kept begins at
            // "module", as in "module Marrow Fair, images/cardIcon/torn.png: it is a damaged PNG
            // file".
            if (line.starts_with("warning: ")) warnings.push_back(line.substr(9));
            if (line.starts_with("note: ")) notes.push_back(line.substr(6));
        }
        // The order in which the loader comes across the mistakes is no part of the test. The
        // expected lines are sorted by the same comparison, so equal sets of lines meet in equal
        // order.
        std::ranges::sort(warnings);
        std::ranges::sort(notes);
        // Joined into one text each, because GoogleTest prints a line-by-line difference for texts
        // of several lines, which shows the one wrong line among many.
        return {Join(warnings, "\n"), Join(notes, "\n")};
    }

    // The folder is called fair, but the log calls the module Marrow Fair: its lines go by the
    // module's name, not its folder.
    std::string PathOf(const std::string& file) const { return options.dataFolder + "/Mods/fair/" + file; }

    /// The example module with every mistake added, and three pictures that must be refused.
    void WriteModule() {
        // The example lies next to the asset folder. It is copied into the test's own data folder
        // and changed there, so that the files in docs stay as they are.
        const std::string example = Files::AssetFolder() + "/../docs/example_module/";
        for (const std::string& file : Files::ListTree(example, ".json"))
            Files::Write(PathOf(file), *Files::Read(example + file));
        // Each round reads the file, adds one entry and writes it back. Rows of different files
        // are mixed, and a passage changes event_title.json as well, so a document kept over
        // several rounds could write old contents over newer ones.
        for (const Mistake& mistake : kMistakes) {
            const std::string path = PathOf(std::string("json/") + mistake.file + ".json");
            Json document = *Json::Parse(*Files::Read(path));
            // *mistake.list is the first character of the name, which is the closing zero when the
            // name is empty; then the entry goes straight under "data". Both branches give a
            // reference into document, so that Set changes what is written back.
            Json& list = *mistake.list ? document.At("data").At(mistake.list) : document.At("data");
            const Json* base = list.Find(mistake.base);
            // Enemy squads are copied from "jugglers" too, which stands under "player_squad",
            // hence this second look. For a base that is JSON text it finds nothing either, and
            // base is then taken as the entry itself.
            if (!base) base = document["data"]["player_squad"].Find(mistake.base);
            // The text is copied out before Set changes the list that base points into. Dump also
            // settles the form that from must match: keys side by side without spaces, as in
            // "damage_min":"14","damage_max":"22", so a from that spans two keys depends on the
            // order in which they are dumped.
            const std::string text = base ? base->Dump() : mistake.base;
            // Guards the table against changes of the example. If from no longer occurred, the
            // replacement would do nothing, the entry would go in without its mistake, and the
            // test would fail much later with a line that is hard to place; here the row's id is
            // printed. The check leaves this function at once, so the modules are then only half
            // written.
            ASSERT_TRUE(Contains(text, mistake.from)) << mistake.id;
            // For m_crowd, the jugglers' "unit_count":"3" becomes "300" and the copy goes in under
            // "m_crowd" beside the untouched original. The result must parse, as it is used
            // without a check.
            list.Set(mistake.id, *Json::Parse(ReplaceAll(text, mistake.from, mistake.to)));
            // The new passage is put among the starters, so that it opens an event of its own and
            // does not stand there unreached. The list is read again each time, because it grows
            // with each passage.
            if (std::string_view(mistake.file) == "event_content") {
                Json starters = *Json::Parse(*Files::Read(PathOf("json/event_title.json")));
                starters.At("data").At("RANDOM_EVENT_STARTERS").Add(Json(std::string(mistake.id)));
                Files::Write(PathOf("json/event_title.json"), starters.Dump());
            }
            Files::Write(path, document.Dump());
        }
        // Comes after the loop: a parse and a Dump of these files would keep one of two entries
        // with the same id and lose the line breaks that the expected lines count on.
        RepeatIds();
        WriteWares();
        Files::Write(PathOf("images/cardIcon/ball2.PNG"), EncodePng(Pixels(4, 4)));
        // The front's name differs from headFront.png in one capital, while the back is named as
        // the game reads it. The head therefore exists, and m_head_case is told of one side alone.
        Files::Write(PathOf("images/head/mask/HeadFront.png"), EncodePng(Pixels(32, 32)));
        Files::Write(PathOf("images/head/mask/headBack.png"), EncodePng(Pixels(32, 32)));
        // A PNG opens with 8 bytes of signature and 25 of header chunk, so 40 bytes reach 7 bytes
        // into the next chunk. The file is known as a PNG and breaks off in its data, which
        // separates "damaged" from the "not a PNG file" of the picture below.
        Files::Write(PathOf("images/cardIcon/torn.png"), EncodePng(Pixels(4, 4)).substr(0, 40));
        // The name ends in .png but the bytes do not start with a PNG signature, so the refusal
        // comes from the contents. No entry names the picture: it is reported for itself.
        Files::Write(PathOf("images/cardIcon/photo.png"), "\xff\xd8\xff\xe0 not a PNG");
        Files::Write(PathOf("images/relicIcon/banner.png"), EncodePng(Pixels(3000, 1)));
        Files::Write(PathOf("images/eventBG/bg_only.png"), EncodePng(Pixels(64, 36)));
        Files::Write(PathOf("images/cards/lamp.png"), EncodePng(Pixels(4, 4)));
    }

    /// The parser keeps one of two entries with one id, so these are written into the text.
    void RepeatIds() {
        // Puts text right behind the first place where after occurs. after holds the opening brace
        // or bracket, so the new entry becomes the first of its object or list; it carries a comma
        // because others follow. This works on the compact form that Dump wrote, and a file laid
        // out with spaces would not match.
        const auto insert = [this](const char* file, const std::string& after, const std::string& text) {
            const std::string path = PathOf(std::string("json/") + file + ".json");
            std::string content = *Files::Read(path);
            const size_t at = content.find(after);
            // Stops before at is used: npos plus the length of after would wrap round to a small
            // number, 8 for the 9 characters of {"data":{, and put the text in a wrong place.
            ASSERT_NE(at, content.npos) << file;
            Files::Write(path, content.insert(at + after.size(), text));
        };
        insert("spell_data", R"({"data":{)",
               "\n"
               R"("m_twice":{"pool_type":"EVENT"},)"
               "\n"
               R"("m_twice":{"pool_type":"EVENT","tier":1},)");
        const std::string squad = Json::Parse(*Files::Read(PathOf("json/squad_data.json")))
                                      ->At("data")
                                      .At("player_squad")
                                      .At("jugglers")
                                      .Dump();
        insert("squad_data", R"("enemy_squad":{)", "\n\"m_sides\":" + squad + ",\n");
        // Same id, other side: the warning says that the enemy one stands although it comes first,
        // unlike repeats within one object, where the last stands.
        insert("squad_data", R"("player_squad":{)", "\n\"m_sides\":" + squad + ",");
        // Keys written twice in one object of an entry, at every depth.
        insert("relic_data", R"({"data":{)",
               "\n"
               R"("m_tier_twice":{"pool_type":"EVENT","tier":1,)"
               "\n"
               R"("tier":2},)");
        insert("text_content", R"({"data":{)",
               "\n"
               R"("m_de_twice":{"en":"Hi","de":"A","de":"B"},)");
        insert("event_content", R"({"data":{)",
               "\n"
               R"("m_choice_twice":{"choice":[{"choice_id":"a"},{"choice_id":"b",)"
               "\n"
               R"("choice_id":"c"}]},)");
        // The passage did not go through the loop, which makes starters of its rows, so it is
        // entered here by hand. The searched text has the final S, so it does not stop at the
        // "RANDOM_EVENT_STARTER" that a row adds.
        insert("event_title", R"("RANDOM_EVENT_STARTERS":[)", R"("m_choice_twice",)");
    }

    /// A second module, whose files are all there but not where its descriptor says.
    void WriteWares() {
        // Writes relative to the module's root and not to json/, since two of the files below
        // belong outside that folder.
        const auto put = [this](const std::string& file, const std::string& text) {
            Files::Write(options.dataFolder + "/Mods/wares/" + file, text);
        };
        put("mod_data.json", kWaresDescriptor);
        // The descriptor says "Texts", so the loader looks for Texts.json and the expected line
        // points to this one. The empty "data" keeps the contents from adding a line.
        put("json/texts.json", R"({"data":{}})");
        // Listed as "relics.json", to which the loader adds .json, so it looks for
        // relics.json.json.
        put("json/relics.json", R"({"data":{}})");
        // Stands beside the descriptor instead of in json/. For spells the loader answers with an
        // empty json/spells.json of its own, unlike the relics, whose absent file is left out.
        put("spells.json", R"({"data":{}})");
        // tools_a.json and tools_b.json are both listed for utility cards. The second replaces the
        // first, which is why w_cost, in the second, is the entry that gets checked.
        put("json/tools_a.json", R"({"data":{}})");
        put("json/tools_b.json", R"({"version":2,"data":{"w_cost":{"pool_type":"EVENT","mana_cost":"-1"}}})");
        // Files that are not one object with their contents under "data", and two that no list names.
        put("json/scenarios.json", R"([{"w_day":{}}])");
        put("json/starters.json", R"({"RANDOM_EVENT_STARTERS":["w_fair"]})");
        put("json/passages.json", R"({"data":[{"w_fair":{}}]})");
        put("json/extra.json", R"({"data":{}})");
        // No list names this one either, but it bears the same name as the list "relic_data", and
        // kWaresLines expects no line for it, unlike extra.json.
        put("json/relic_data.json", R"({"data":{}})");
        put("json/units.json", "{\"data\": {\n\"player_squad\": {,\n}}}");
    }
};

/// What the second module's descriptor gets, after "warning: module Ember Wares, ".
const char* const kWaresLines[] = {
    "mod_data.json, dialog: Texts.json is not there, so it is left out; there is texts.json, whose name differs in "
    "letter case",
    R"(mod_data.json, relic_data: relics.json.json is not there, so it is left out; there is relics.json, but the list names files without ".json")",
    "mod_data.json, spell_data: spells.json was not there, so the game wrote an empty one and read that; there is "
    "spells.json in the module, but the game reads files only from json/",
    "mod_data.json, utility_data: lists 2 files; they are read in turn, and the last read, tools_b.json, replaces the "
    "others",
    R"(tools_b.json, w_cost: "mana_cost" is "-1", less than 0: the game uses 0)",
    R"(tools_b.json: holds "version" beside "data"; the game reads only "data", so it leaves that out)",
    R"(scenarios.json: it is a list, not one object with its contents under "data", so the file is left out)",
    R"(starters.json: it has no "data", under which its contents must stand, so the file is left out)",
    R"(passages.json: "data" is a list, not an object, so the file is left out)",
    "extra.json: no list of mod_data.json names it, so the game does not read it",
    "units.json: parse error at line 2, column 18: syntax error while parsing object key - unexpected ','; expected "
    "string literal, so the file is left out",
};

// Plays the run with both written modules and compares the log as a whole, then looks into the
// databases to see that the values are the ones the warnings speak of. The modules have to be
// written before the run starts. The second half matters as much as the first: a line that says
// "the game uses 0" would pass the log comparison even if the card had another cost.
TEST_F(ModuleMistakes, EachIsNamedOnceInTheLogAndTheRestOfTheModulePlays) {
    SkipTheGuide();
    WriteModule();
    StartARunWithBothModules();

    // These belong to no row of the table: they come from the pictures and from the repeated ids
    // and keys that WriteModule and RepeatIds add outside it. The picture ones name a path under
    // images/, the others a JSON file and an entry.
    std::vector<std::string> expected = {
        "module Marrow Fair, images/cardIcon/torn.png: it is a damaged PNG file",
        "module Marrow Fair, images/cardIcon/photo.png: it is not a PNG file",
        "module Marrow Fair, images/relicIcon/banner.png: it is 3000 by 1 pixels, more than 2048 a side",
        "module Marrow Fair, images/cards/lamp.png: it is in no folder that the game reads pictures from, so it is not "
        "read (they are images/charaPortrait, images/eventBG, images/relicIcon, images/cardIcon, images/head/<head>)",
        "module Marrow Fair, spell_data.json, m_twice: is defined 2 times, on lines 2 and 3; the last stands",
        R"(module Marrow Fair, squad_data.json, m_sides: is defined 2 times: on line 2 in "enemy_squad" and on line 4 in )"
        R"("player_squad"; the one in "enemy_squad" stands, as player and enemy squads share one space of ids)",
        R"(module Marrow Fair, relic_data.json, m_tier_twice: "tier" is written 2 times, on lines 2 and 3; the last stands)",
        R"(module Marrow Fair, text_content.json, m_de_twice: "de" is written 2 times, on line 2; the last stands)",
        R"(module Marrow Fair, event_content.json, m_choice_twice: "choice[2].choice_id" is written 2 times, on lines 2 )"
        "and 3; the last stands"};
    // A row with a null line is skipped here, not expected as an empty line. If its entry did draw
    // a warning, the comparison below would show it as one line too many.
    for (const Mistake& mistake : kMistakes) {
        if (mistake.line) expected.push_back(std::string("module Marrow Fair, ") + mistake.line);
    }
    for (const char* line : kWaresLines) expected.push_back(std::string("module Ember Wares, ") + line);
    std::ranges::sort(expected);
    const auto [logged, notes] = LoggedLines();
    // One comparison covers a line that is absent, one that is worded differently, one that comes
    // twice and one that nobody expected.
    EXPECT_EQ(logged, Join(expected, "\n"));
    // Taking one of the game's own ids is allowed, and said without a warning.
    EXPECT_EQ(
        notes,
        "module Marrow Fair, relic_data.json, RelicID_001: has the id of one of the game's own relics: both can be "
        "drawn, and whatever names the id gets this one\n"
        "module Marrow Fair, utility_data.json, UtilityID_001_2_1: replaces the game's own utility card of that id");

    // What was right still came in.
    const auto& squads = Assets::Get<KM_SO_SquadDatabase>("SquadDatabase");
    // jugglers is the entry that the squad rows were copied from. m_head, on the next line, shows
    // that a reference to a head that does not exist does not keep the squad out of the database.
    EXPECT_TRUE(squads.GetCardDataById("jugglers"));
    EXPECT_TRUE(squads.GetCardDataById("m_head"));
    EXPECT_TRUE(Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase").GetCardDataById("encore"));

    // What the lines say the game used, it used; and no entry was lost for a number.
    const auto& utilities = Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase");
    // Asserted before the next line follows the pointer, so that a lost entry is a failure with a
    // name and not a crash.
    ASSERT_TRUE(utilities.GetCardDataById("m_negative_cost"));
    EXPECT_EQ(utilities.GetCardDataById("m_negative_cost")->UsageCost(), 0);
    // 2.5 loses its fraction and gives 2, a case apart from a word such as "lots", which gives 0.
    EXPECT_EQ(Assets::Get<KM_SO_SpellDatabase>("SpellDatabase").GetCardDataById("m_half_tier")->CardTier(), 2);
    ASSERT_TRUE(squads.GetCardDataById("m_giant"));
    // m_giant is a copy of jugglers with its 3 units, and its health of 1e12 is cut to the limit
    // for a single unit. The total is then 3 times 1000000, or 3000000, which is above the limit
    // itself, as the limit holds for what is read and not for what is reckoned from it.
    EXPECT_EQ(static_cast<KM_SO_SquadData*>(squads.GetCardDataById("m_giant"))->GetTotalHealth(),
              3 * ModuleEntry::kLargestNumber);
    // A choice that is no object is left out.
    ASSERT_TRUE(EvenDataManager::Instance()->GetEventWithIDFromPool_All("m_null_choice"));
    // Of the null and the object with "choice_id":"a" the second stays, so the count is 1 and not
    // 2: the null leaves no empty choice behind.
    EXPECT_EQ(EvenDataManager::Instance()->GetEventWithIDFromPool_All("m_null_choice")->eventChoices.size(), 1u);
    // A squad has one unit at least, and a card does not upgrade into itself.
    ASSERT_TRUE(squads.GetCardDataById("m_no_units"));
    // The written 0 units became 1, and the jugglers have 80 health each: 1 times 80. Without the
    // lower bound the total would be 0.
    EXPECT_EQ(static_cast<KM_SO_SquadData*>(squads.GetCardDataById("m_no_units"))->GetTotalHealth(), 80);
    ASSERT_TRUE(Assets::Get<KM_SO_SpellDatabase>("SpellDatabase").GetCardDataById("m_self"));
    // m_self listed itself as its one upgrade, and with that left out the list is empty.
    EXPECT_TRUE(Assets::Get<KM_SO_SpellDatabase>("SpellDatabase")
                    .GetCardDataById("m_self")
                    ->GetUpgradeChoiceModIDList()
                    .empty());
}

/// Two modules written by a new modder from docs/modding.md alone (kept in tests/play/files): Tallow Ferry with one
/// mistake in each of its entries, of each kind, and Tallow Ledger, whose descriptor lists each of its files wrongly.
/// What the log must say of them, after "warning: module ".
const char* const kTallowLines[] = {
    // Numbers and keys.
    R"(Tallow Ferry, utility_data.json, tf_neg: "mana_cost" is "-4", less than 0: the game uses 0)",
    R"(Tallow Ferry, utility_data.json, tf_word: "shop_cost" is "ten", not a whole number: the game uses 0)",
    R"(Tallow Ferry, relic_data.json, tf_key: "teir" is not a key of a relic, and is left out (did you mean "tier"?))",
    R"(Tallow Ferry, relic_data.json, tf_shy: "appear_in_shop" is "yes", not true or false: the game uses false)",
    R"(Tallow Ferry, squad_data.json, tf_crowd: "unit_count" is "500", more than 100: the game uses 100)",
    // Ids.
    "Tallow Ferry, utility_data.json, tf_twice: is defined 2 times, on lines 3 and 4; the last stands",
    R"(Tallow Ferry, utility_data.json, tf_upg: "upgrade_to" names no utility card "tf_tolll")",
    R"(Tallow Ferry, relic_data.json, tf_notext: "name" names no module text "relic_tf_notext_title")",
    // Passages, starters and texts.
    "Tallow Ferry, event_content.json, tf_eddy: no choice leads out of it to the end of the event, so the game shows "
    "continue there, which ends it",
    "Tallow Ferry, event_content.json, tf_ghost_target: KEY tf_nowhere FOR CHOICE AT tf_ghost_target DOES NOT EXIST!",
    R"(Tallow Ferry, event_content.json, tf_tide: "choice[1]" has no outcome with a weight above 0, so choosing it )"
    "shows an empty passage that ends the event",
    R"(Tallow Ferry, event_content.json, tf_tagged: "command" holds the unknown tag "GET_Souls_Flatt_15")",
    R"(Tallow Ferry, event_title.json, RANDOM_EVENT_STARTERS: names no passage "tf_unwritten")",
    R"(Tallow Ferry, text_content.json, tf_dutch_dialog: has no English ("en"), so it shows empty in English and in )"
    "each language it lacks",
    // Scenarios and squads.
    R"(Tallow Ferry, scenario_base.json, tf_nobiome: "sector_data[1]" has no "biome", which every sector needs, so )"
    "the scenario is left out",
    R"(Tallow Ferry, scenario_base.json, tf_blindrelic: "enemy_relic[1].relic_data[1]" has no "relicID", so it )"
    "gives the enemy nothing",
    R"(Tallow Ferry, scenario_base.json, tf_row2: "sector_data[1].custom_event[1].index" is row 2, which has no )"
    "event node on the map",
    R"(Tallow Ferry, squad_data.json, tf_archers: is RANGED but has no "projectile_prefab" or "projectile_motion", )"
    "so it shoots with the default projectile and motion",
    R"(Tallow Ferry, squad_data.json, tf_dwarfs: "unit_size" is "MEDUIM", not SMALL, MEDIUM, LARGE or VERY_LARGE)",
    R"(Tallow Ferry, spell_data.json, tf_fizzle: "spell_effect" names no spell effect "SE_Damage_45_Radius44")",
    // Pictures: a refused one is named for itself, and the entry that shows it gets no line of its own.
    "Tallow Ferry, images/cardIcon/sketch.png: it is not a PNG file",
    "Tallow Ferry, images/relicIcon/moon.png: it is 2100 by 1 pixels, more than 2048 a side",
    R"(Tallow Ferry, utility_data.json, tf_caps: "image_id" names no card icon "wax": images/cardIcon/wax.PNG is )"
    R"(there, but only pictures whose names end in ".png", in lower case, are read)",
    R"(Tallow Ferry, utility_data.json, tf_dotted: "image_id" names no card icon "toll.png": images/cardIcon/toll.png )"
    R"(is there, but a picture's id is its file name without ".png")",
    R"(Tallow Ferry, squad_data.json, tf_halfhead: "head" names the head "halfhead", which has no )"
    "images/head/halfhead/headBack.png, so its units always show their front",
    // Whole files.
    "Tallow Ledger, mod_data.json, content: lists 2 files; they are read in turn, and the last read, "
    "event_content.json, replaces the others",
    "Tallow Ledger, mod_data.json, scenario: tallow_scenarios.json is not there, so it is left out; there is "
    "scenario_base.json, which no list names",
    "Tallow Ledger, mod_data.json, spell_data: Spell_Data.json was not there, so the game wrote an empty one and read "
    "that; there is spell_data.json, whose name differs in letter case",
    "Tallow Ledger, mod_data.json, squad_data: squad_data.json was not there, so the game wrote an empty one and read "
    "that; there is squad_data.json in the module, but the game reads files only from json/",
    "Tallow Ledger, mod_data.json, utility_data: utility_data.json.json was not there, so the game wrote an empty one "
    R"(and read that; there is utility_data.json, but the list names files without ".json")",
    "Tallow Ledger, relic_data.json: parse error at line 1, column 61: syntax error while parsing object key - "
    "unexpected '}'; expected string literal, so the file is left out",
};

/// Every file of the data folder and its bytes, but for what the game itself keeps there: log, lock and records.
std::map<std::string, std::string> Holdings(const std::string& folder) {
    // Keyed by the path within folder, so two snapshots can be compared with ==, which takes in
    // names as well as bytes. The paths come out sorted, so a failure reads the same from run to
    // run.
    std::map<std::string, std::string> holdings;
    for (const std::string& file : Files::ListTree(folder, "")) {
        // Left in, these would let the game's own bookkeeping count as a change. The last two
        // conditions go by the start of the path, so they cover whatever begins with "preferences"
        // and the whole Services folder.
        if (file == "log.txt" || file == "lock" || file.starts_with("preferences") || file.starts_with("Services/"))
            continue;
        holdings[file] = Files::Read(folder + "/" + file).value_or("");
    }
    return holdings;
}

// Repeats the idea of the first test with modules that lie in the sources as whole files, and adds
// one more demand: apart from three files named in the log, the run leaves the data folder as it
// was. The order is copy, snapshot, run, compare; a snapshot taken later would already hold what
// the game wrote.
TEST_F(ModuleMistakes, AModuleWrittenFromTheDocsAloneHasEachMistakeNamedOnceAndChangesNothingElse) {
    SkipTheGuide();
    const std::string written = Files::AssetFolder() + "/../tests/play/files/";
    for (const char* module : {"tallow_ferry", "tallow_ledger"}) {
        // The empty ending makes ListTree give files of any kind, so the pictures come along,
        // unlike in WriteModule, which copies .json files. The files go under Mods/ in a folder of
        // the same name, and the run works on the copies.
        for (const std::string& file : Files::ListTree(written + module, ""))
            Files::Write(fmt::format("{}/Mods/{}/{}", options.dataFolder, module, file),
                         *Files::Read(fmt::format("{}{}/{}", written, module, file)));
    }
    const std::map<std::string, std::string> before = Holdings(options.dataFolder);
    StartARunWithBothModules();

    std::vector<std::string> expected;
    for (const char* line : kTallowLines) expected.push_back(std::string("module ") + line);
    std::ranges::sort(expected);
    const auto [logged, notes] = LoggedLines();
    EXPECT_EQ(logged, Join(expected, "\n"));
    EXPECT_EQ(notes,
              "module Tallow Ferry, spell_data.json, SpellID_003_1_0: replaces the game's own spell card of that id");

    // The good entries came in, and the stand-ins are what the lines say.
    const auto& utilities = Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase");
    const auto& squads = Assets::Get<KM_SO_SquadDatabase>("SquadDatabase");
    // tf_caps and tf_upg each have a warning, for a picture that is not read and for an upgrade
    // that names nothing, and must be in the database all the same. No line is expected for
    // tf_toll.
    for (const char* id : {"tf_toll", "tf_caps", "tf_upg"}) EXPECT_TRUE(utilities.GetCardDataById(id)) << id;
    for (const char* id : {"tf_ferrymen", "tf_archers", "tf_dwarfs", "tf_halfhead"})
        EXPECT_TRUE(squads.GetCardDataById(id)) << id;
    EXPECT_TRUE(Assets::Get<KM_SO_SpellDatabase>("SpellDatabase").GetCardDataById("tf_flare"));
    EXPECT_TRUE(Assets::Get<KM_SO_RelicDatabase>("RelicDatabase").GetRelicDataByID_Player("tf_candle"));
    ASSERT_TRUE(utilities.GetCardDataById("tf_neg") && utilities.GetCardDataById("tf_twice"));
    EXPECT_EQ(utilities.GetCardDataById("tf_neg")->UsageCost(), 0);
    EXPECT_EQ(utilities.GetCardDataById("tf_twice")->UsageCost(), 7);
    ASSERT_TRUE(squads.GetCardDataById("tf_crowd"));
    // 500 units were cut to 100, and each has 90 health: 9000 in all.
    EXPECT_EQ(static_cast<KM_SO_SquadData*>(squads.GetCardDataById("tf_crowd"))->GetTotalHealth(), 100 * 90);
    const std::vector<std::string> scenarios = ScenarioDataManager::Instance()->GetAllScenarioID();
    // A count of 1 says that the scenario is there and was not entered twice. tf_blindrelic and
    // tf_row2 have a warning each, but about a part that the scenario can do without.
    for (const char* id : {"tf_crossing", "tf_blindrelic", "tf_row2"})
        EXPECT_EQ(std::ranges::count(scenarios, id), 1) << id;
    // A sector without a biome is one of the mistakes that cost the whole entry, so the scenario's
    // id must be gone.
    EXPECT_EQ(std::ranges::count(scenarios, "tf_nobiome"), 0);
    // tf_eddy, with no way out, and tf_tide, with a choice that has no weighted outcome, are
    // warned of and still kept as passages of the pool.
    for (const char* id : {"tf_landing", "tf_hired", "tf_eddy", "tf_tide", "tl_landing"})
        EXPECT_TRUE(EvenDataManager::Instance()->GetEventWithIDFromPool_All(id)) << id;

    // Nothing changed but the empty card files that the lines say were written.
    std::map<std::string, std::string> after = Holdings(options.dataFolder);
    // erase gives the number of entries taken out, so 1 proves that the game did write the file,
    // and its removal makes the two snapshots comparable. The names are the ones the descriptor
    // listed, with .json added, not those of the files that lie nearby.
    for (const char* file : {"Spell_Data.json", "squad_data.json", "utility_data.json.json"})
        EXPECT_EQ(after.erase(std::string("Mods/tallow_ledger/json/") + file), 1) << file;
    // Equal maps mean that no file was added, removed or rewritten, the modules' own included: the
    // mistakes are reported and the modder's files are not touched.
    EXPECT_EQ(after, before);
}

}  // namespace
