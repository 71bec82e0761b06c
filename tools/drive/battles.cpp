// The `battles` command, and the script steps that start and end a battle.

#include "battle/flow/battle_data.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/practice_battle.h"
#include "battle/layers.h"
#include "battle/units/squad_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_data.h"
#include "cards/play/cards_manager.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/shell/scene_names.h"
#include "drive/battle_bot.h"
#include "drive/script.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace {

/// Long enough for the victory camera and the end window to run, and to show their errors.
constexpr float kAftermathSeconds = 12;

// The scene must be set before Start, which reads the options. The returned player belongs to the
// game, so the game has to outlive it.
Player& StartWithoutMenus(Playthrough& game) {
    game.options.scene = "Empty";
    Player& player = game.Start();
    player.AwaitScene(game.options.scene);
    return player;
}

// A game is started here just to read the battle database, and ends with this function.
std::vector<std::string> ChooseBattles(const DriveOptions& options) {
    Playthrough game(options);
    StartWithoutMenus(game);
    std::vector<std::string> ids;
    for (const KM_SO_BattleData* battle : KM_SenceScripableDataSaver::Instance()->battleDatabase->DataList())
        ids.push_back(battle->BattleID());
    // With 40 battles and a sample of 10, the list is shuffled by the seed and cut to 10, so the
    // same seed picks the same ones. A sample of zero, or one that covers the whole list, keeps
    // every battle in database order.
    if (options.sample > 0 && options.sample < Count(ids)) {
        RandomGenerator(options.seed).Shuffle(ids);
        ids.resize(options.sample);
    }
    return ids;
}

Json FightBattle(const DriveOptions& options, const std::string& id) {
    Playthrough game(options);
    Player& player = StartWithoutMenus(game);
    PracticeBattle{id, options.commander, options.seed}.Start();
    BattleBot bot(player);
    bot.SkipOpening();
    const bool won = bot.FightToTheEnd();
    // Read before the aftermath, so that those seconds of waiting are not part of the battle's
    // length.
    const int seconds = TruncateToInt(KM_PlayerBaseManager::Instance()->BattleElapsedTime());
    player.Wait(kAftermathSeconds);
    // This comes after the aftermath wait, so errors from the victory camera and the end window
    // are also put down to this battle.
    if (Log::ErrorCount() > 0) Log::Warning("the errors above are from {}", id);
    return Json::Object({{"finished", 1}, {"won", won ? 1 : 0}, {"game_seconds", seconds}});
}

Json RunBattles(const DriveOptions& options) {
    // The choice is made once, before the jobs, so that an index means the same battle in each of
    // them.
    const std::vector<std::string> ids = ChooseBattles(options);
    std::vector<Json> results =
        RunJobs("battles", Count(ids), options.jobs, [&](int index) { return FightBattle(options, ids[index]); });
    // Puts the number of chosen battles beside the zero for "finished", so both figures are there
    // even if no battle ends.
    results.insert(results.begin(), Json::Object({{"battles", Count(ids)}, {"finished", 0}}));
    return SumFigures(results);
}

Player& OpenBattle(Script& script, const Script::Words& words) {
    Player& player = StartWithoutMenus(script.Game());
    // Both words may be left out, and a missing one is passed on as empty text. The seed comes
    // from the options, not from the script.
    const auto wordOrEmpty = [&](size_t index) { return index < words.list.size() ? words[index] : ""; };
    PracticeBattle{wordOrEmpty(0), wordOrEmpty(1), script.Options().seed}.Start();
    player.AwaitScene(KM_SceneNames::BATTLESCENE);
    return player;
}

void Summon(Script& script, const Script::Words& words) {
    auto* squad = &Assets::Get<KM_SO_SquadData>(words[0]);
    // The third word names a point on the screen, and the squad appears where the ray through it
    // meets the ground. The mask lets the ray hit that layer alone, so a unit or building in front
    // does not catch it.
    const Ray ray = Camera::Main()->ScreenPointToRay(script.PointFor(words[2]));
    const auto ground = Physics::Raycast(ray, Physics::kUnbounded, 1 << BattleLayer::Ground);
    if (!ground) throw std::runtime_error("there is no ground at " + words[2]);
    // Any second word other than "player" puts the squad on the enemy's side.
    KM_SquadManager::Instance()->SpawnSummonedSquad_Free(squad, ground->point, words[1] == "player");
}

/// A card of the game or of a loaded module, by its id.
KM_SO_CardData* FindCard(const std::string& id) {
    // The databases are asked in this order and the first match wins. Only an id unknown to all
    // three is looked up as an asset of its own.
    for (const char* database : {"SquadDatabase", "SpellDatabase", "UtilityDatabase"}) {
        if (KM_SO_CardData* card = Assets::Get<KM_SO_CardDatabase>(database).GetCardDataById(id)) return card;
    }
    return &Assets::Get<KM_SO_CardData>(id);
}

/// Gives one side another copy of a relic of the game or of a loaded module, as a draft or the enemy's rank would.
void GiveRelic(Script&, const Script::Words& words) {
    const bool isPlayer = words[1] == "player";
    const auto& relics = Assets::Get<KM_SO_RelicDatabase>("RelicDatabase");
    KM_SO_RelicData* relic =
        isPlayer ? relics.GetRelicDataByID_Player(words[0]) : relics.GetRelicDataByID_Enemy(words[0]);
    // The database of the chosen side comes first, and a relic it does not know is looked up as an
    // asset by the same id.
    if (!relic) relic = &Assets::Get<KM_SO_RelicData>(words[0]);
    Assets::Get<KM_SO_RelicPersistents>(isPlayer ? "PlayerRelics" : "EnemyRelics").AddRelic(relic, true);
}

/// Draws the named cards into the open battle's hand, as a card effect would.
void Deal(Script& script, const Script::Words& words) {
    std::vector<KM_SO_CardData*> cards;
    for (const std::string& id : words.list) cards.push_back(FindCard(id));
    if (cards.empty()) throw std::invalid_argument("deal needs the ids of cards");
    const Ref<KM_CardsManager> hand = KM_CardsManager::Instance();
    // Drawing is a routine that runs on over later frames, so the step waits a second before the
    // script goes on.
    hand->StartRoutine(hand->DoDrawCards(hand->GenerateCards(cards, nullptr, nullptr)));
    script.Hands().Wait(1);
}

}  // namespace

REGISTER_DRIVE_COMMAND("battles", "Play shipped battles to their end", RunBattles);
// Goes on to where the fighting has begun, whereas "opening" stops as soon as the battle scene is
// there.
REGISTER_SCRIPT_STEP("battle", [](Script& script, const Script::Words& words) {
    BattleBot(OpenBattle(script, words)).SkipOpening();
});
REGISTER_SCRIPT_STEP("opening", [](Script& script, const Script::Words& words) { OpenBattle(script, words); });
// Needs a battle that is already open, and returns once there is a result, whichever side has won.
REGISTER_SCRIPT_STEP("fight", [](Script& script, const Script::Words&) { BattleBot(script.Hands()).FightToTheEnd(); });
REGISTER_SCRIPT_STEP("win", [](Script&, const Script::Words&) { KM_BattleSceneManager::Instance()->InstantWin(); });
REGISTER_SCRIPT_STEP("lose", [](Script&, const Script::Words&) { KM_BattleSceneManager::Instance()->InstantLose(); });
REGISTER_SCRIPT_STEP("summon", Summon);
REGISTER_SCRIPT_STEP("relic", GiveRelic);
REGISTER_SCRIPT_STEP("deal", Deal);
