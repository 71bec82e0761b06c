/*
 * Drives the card editor as a player would, with taps and typed text, then compares three things:
 * the text the editor shows, the JSON files of the module and the cards held in the game's
 * databases. SetUp() makes an empty module, MakeCard() adds a card through the menu, and
 * EditByHand() alters a file behind the editor's back. A card is edited on a detail page and on a
 * page for its kind, each with its own Save and Console. A refused save must leave the file
 * exactly as it was, so many tests read it before and after.
 */
#include "editors/card/card_editor.h"
#include "battle/combat/attack.h"
#include "battle/flow/practice_battle.h"
#include "battle/units/unit_data.h"
#include "campaign/events/event_tag_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "editors/card/card_search_widgets.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "support/game_test.h"

namespace {

/// The card editor, worked by touches, on the module "Trial".
class CardEditor : public GameTest {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp(), and
    // GameTest::SetUp() needs to find the scene already chosen.
    CardEditor() { options.scene = "KM_CardEditor"; }

    void SetUp() override {
        GameTest::SetUp();
        Hands().Tap("Browser/Add");
        Hands().Fill("ModuleWindow/Input", "Trial");
        Hands().Tap("ModuleWindow/Create");
        // Both the window and the loading screen have to go before a test may tap, or its first
        // tap would meet them and not the card list.
        AwaitGone("ModuleWindow");
        AwaitGone("Loading");
    }

    void AwaitGone(const std::string& path) {
        // The first argument only describes the wait; the condition is that Find() gives nothing
        // for the path any more.
        Hands().Await(path + " gone", [&] { return !Player::Find(path); });
    }

    enum class Kind { SQUAD, SPELL, UTILITY };
    // The side decides the group in squad_data.json: a DOMINION squad is filed under
    // "player_squad", an ACCORD squad under "enemy_squad". Spells and utility cards ignore it.
    enum class Side { DOMINION, ACCORD };
    /// Says what the window answered: empty when the card was made.
    std::string MakeCard(const std::string& id, Kind kind = Kind::SQUAD, Side side = Side::DOMINION) {
        Hands().Tap("Inventory/Add");
        // Nothing is tapped to choose a squad, so this relies on the menu opening on squads. A
        // squad then needs its side, which the other kinds do not have.
        if (kind != Kind::SQUAD) Hands().Tap(kind == Kind::SPELL ? "CardMenu/Spell" : "CardMenu/Utility");
        if (kind == Kind::SQUAD) Hands().Tap(side == Side::DOMINION ? "CardMenu/Dominion" : "CardMenu/Accord");
        Hands().Fill("CardMenu/Input", id);
        Hands().Tap("CardMenu/Create");
        // Read before Confirm, because that closes the menu and the text goes with it. Confirm is
        // tapped after a refusal as well, so the next call starts from a closed menu either way.
        const std::string warning = TextAt("CardMenu/Warning");
        Hands().Tap("CardMenu/Confirm");
        AwaitGone("CardMenu");
        return warning;
    }

    /// What the labels in or below the object say; nothing while it is hidden.
    static std::string TextAt(const std::string& path) {
        const Ref<SceneObject> object = Player::Find(path);
        return object ? Player::TextOf(object) : "";
    }

    std::string PathOf(const std::string& file) const { return options.dataFolder + "/Mods/Trial/json/" + file; }
    Json File(const std::string& file) const {
        // A file that is missing or does not parse gives a null Json. The file is read again on
        // each call, so a result kept in a variable is a snapshot that does not follow later
        // saves.
        return Json::Parse(Files::Read(PathOf(file)).value_or("")).value_or(Json());
    }
    /// Changes the "data" of a module file as a modder would, by hand.
    void EditByHand(const std::string& file, const std::function<void(Json& data)>& edit) const {
        // The whole document is parsed and dumped again, so its layout may change and a key can
        // appear only once in an object. Tests that need a key written twice, or the editor's own
        // layout, replace text in the file instead.
        Json document = File(file);
        edit(document.At("data"));
        Files::Write(PathOf(file), document.Dump());
    }
};

TEST_F(CardEditor, NewCardsAreFiledByKindAndSideWithTheirTextsAndRefuseTakenIds) {
    EXPECT_EQ(MakeCard("Knight"), "");
    EXPECT_EQ(MakeCard("Raider", Kind::SQUAD, Side::ACCORD), "");
    // An id is taken only within its own kind: a second squad "Knight" is refused, while the spell
    // "Knight" on the next line is accepted.
    EXPECT_EQ(MakeCard("Knight"), "That title already exist!");
    EXPECT_EQ(MakeCard("Knight", Kind::SPELL), "");

    const Json squads = File("squad_data.json");
    EXPECT_EQ(squads["data"]["player_squad"]["Knight"]["name"].AsString(), "squad_Knight_title");
    EXPECT_EQ(squads["data"]["player_squad"]["Knight"]["attack_targeting"].AsString(), "HOSTILES");
    // A new record is written out with its full set of keys, not just the ones that were chosen.
    // Adding a key to new cards, or dropping one, changes this count and those for the spell and
    // the utility card below.
    EXPECT_EQ(squads["data"]["player_squad"]["Knight"].Members().size(), 45u);
    EXPECT_TRUE(squads["data"]["enemy_squad"].Has("Raider"));
    EXPECT_FALSE(squads["data"]["player_squad"].Has("Raider"));
    EXPECT_EQ(File("spell_data.json")["data"]["Knight"]["spell_targeting"].AsString(), "ANYWHERE");
    EXPECT_EQ(File("spell_data.json")["data"]["Knight"].Members().size(), 20u);
    // The record holds only a text key. "squad_Knight_title" from its "name" field leads to the
    // entry here, whose "en" text is what a new card is called at first.
    EXPECT_EQ(File("text_content.json")["data"]["squad_Knight_title"]["en"].AsString(), "default_name");
    EXPECT_EQ(MakeCard("Lamp", Kind::UTILITY), "");
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"].Members().size(), 15u);
}

TEST_F(CardEditor, ASquadWrittenByTheEditorIsWhatTheGameLoads) {
    MakeCard("Knight");
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Fill("CardName/Input", "Bone Archers");
    // The detail page is saved before the squad page is opened, since each Save covers its own
    // page: this one stores the name, the one below the fighting values.
    Hands().Tap("Detail/Save");
    Hands().Tap("SquadButton");
    Hands().Tap("Ranged");
    Hands().Fill("Projectile/Input", "stone");
    // Typing only searches; tapping the suggestion picks the projectile.
    Hands().Tap("Projectile/Suggestion");
    Hands().Fill("ProjectileSpeed/Value", "12");
    Hands().Tap("Parabolic");
    // Typed as a percentage: 25 in the field comes back from the load as a critical rate of 0.25.
    Hands().Fill("CritRate/Value", "25");
    // A comma is a decimal sign here. The file keeps "2,5" as typed, and the loaded unit has an
    // armor of 2.5.
    Hands().Fill("Armor/Value", "2,5");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "CARD SAVED SUCCESSFULLY");
    EXPECT_EQ(File("squad_data.json")["data"]["player_squad"]["Knight"]["armor"].AsString(), "2,5");

    // As a new game reads it.
    const Ref<KM_EventModManager> loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
    // Empties the log first, so that the check after the load sees only the warnings that this
    // load causes.
    Log::TakeWarnings();
    // With the databases and the parsed content emptied, "Knight" can come only from the module's
    // files and not from what the editor left in memory.
    loader->ClearDatabases();
    loader->jsonManager->ClearContentJsonNode();
    loader->ImportModulesFromModsFolder();
    // The base game goes in before the mods, so that a module's card can refer to what the base
    // game defines, such as the projectile picked above.
    loader->LoadModules_Base({loader->SO_ModulesDatabase->basegameModule}, true, true, true, false);
    bool isDone = false;
    // This load reports its end through the callback, which sets a local by reference; the wait
    // below must finish before the databases are used and before that local goes out of scope.
    loader->LoadModules_Mod(loader->SO_ModulesDatabase->modModuleList, true, true, true, false, [&] { isDone = true; });
    ASSERT_TRUE(Hands().WaitUntil([&] { return isDone; }));
    // The names come from the text pool, so it has to be filled from the loaded texts before
    // GetCardName() is asked.
    KM_Localizer::PopulateTextContentPool();
    EXPECT_EQ(Join(Log::TakeWarnings(), "\n"), "");

    const auto* squad = loader->SO_SquadDatabase->GetCardDataById<KM_SO_SquadData>("Knight");
    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->GetCardName("en"), "Bone Archers");
    const KM_SO_UnitData& unit = *squad->SquadMembers().front().m_UnitData;
    EXPECT_FLOAT_EQ(unit.UnitStats().Armor(), 2.5f);
    const auto* attack = dynamic_cast<const KM_SO_UnitAttackRanged*>(unit.NormalAttackBehavior());
    ASSERT_TRUE(attack);
    EXPECT_FLOAT_EQ(attack->CriticalRate(), 0.25f);
    EXPECT_FLOAT_EQ(attack->Speed(), 12);
    // An event of the module hands it out by its id.
    PracticeBattle{}.Prepare();
    // The end of the command is the card's id. The result is compared by address: it must be the
    // very card from the database, not one that looks like it.
    EXPECT_EQ(ScripableDataSaver::Instance()->eventTagManager->GetCommandCardResult("GETFORCED_Squad_Preset_Knight", 0),
              squad);
}

TEST_F(CardEditor, AFailedWriteIsReportedAndLeavesEveryFileAsItWas) {
    MakeCard("Knight");
    const std::string texts = Files::Read(PathOf("text_content.json")).value();
    const std::string squads = Files::Read(PathOf("squad_data.json")).value();
    // A folder where the new file would be written first makes the write fail, as a full disk would.
    ASSERT_TRUE(Files::CreateFolder(PathOf("squad_data.json.tmp")));

    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    // The name belongs in text_content.json and the mana cost in squad_data.json. Only the second
    // file is blocked, so this also proves that the first does not keep a change whose other half
    // failed.
    Hands().Fill("CardName/Input", "Bone Archers");
    Hands().Fill("ManaCost/Value", "25");
    Hands().Tap("Detail/Save");
    EXPECT_TRUE(Contains(TextAt("Detail/Console"), "NOT SAVED"));
    EXPECT_EQ(Files::Read(PathOf("text_content.json")).value(), texts);
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads);
    // Takes the warnings of the failed write, so that none are left in the log when the test ends.
    Log::TakeWarnings();
}

TEST_F(CardEditor, UnreadableNumbersStopTheSquadsSaveBeforeAnythingChanges) {
    MakeCard("Knight");
    const std::string squads = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("SquadButton");
    Hands().Fill("Health/Value", "");
    Hands().Fill("Armor/Value", "-1");
    Hands().Tap("Ranged");
    Hands().Fill("Projectile/Input", "stone");
    Hands().Tap("Projectile/Suggestion");
    // The motion is chosen, so the attack lacks only its speed. Nothing is typed there, which is
    // why the console calls "projectile_speed" missing and does not quote a value.
    Hands().Tap("Direct");
    Hands().Tap("SquadPanel/Save");
    const std::string console = TextAt("SquadPanel/Console");
    EXPECT_TRUE(Contains(console, "\"armor\" is \"-1\", not digits with at most one point or comma: the game uses 0\n"))
        << console;
    EXPECT_TRUE(Contains(console, "\"projectile_speed\" is missing")) << console;
    EXPECT_FALSE(Contains(console, "HEALTH")) << console;
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads);
}

TEST_F(CardEditor, ARangedAttackWithoutAMotionIsNotSaved) {
    MakeCard("Knight");
    const std::string squads = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("SquadButton");
    Hands().Tap("Ranged");
    Hands().Fill("Projectile/Input", "stone");
    Hands().Tap("Projectile/Suggestion");
    // Everything a ranged attack needs is given except Direct or Parabolic, so the motion is the
    // only thing the save can object to.
    Hands().Fill("ProjectileSpeed/Value", "12");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "PROJECTILE MOTION MUST BE DIRECT OR PARABOLIC!\n");
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads);
}

TEST_F(CardEditor, ASizeTheGameDoesNotKnowStopsTheSaveUntilOneIsPicked) {
    MakeCard("Knight");
    // Misspelt in the file itself, as a modder might do; the editor has to carry the unknown word
    // along and not swap it for a size of its own.
    EditByHand("squad_data.json", [](Json& data) { data.At("player_squad").At("Knight").Set("unit_size", "MEDUIM"); });
    const std::string written = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("SquadButton");
    // A valid change made next to the bad size: the comparison of the file below shows that not
    // even this part was written.
    Hands().Fill("Health/Value", "80");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "\"unit_size\" is \"MEDUIM\", not SMALL, MEDIUM, LARGE or VERY_LARGE\n");
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), written);

    Hands().Tap("Size/Value");
    // The "=" picks the option by its label.
    Hands().Tap("=MEDIUM");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "CARD SAVED SUCCESSFULLY");
    EXPECT_EQ(File("squad_data.json")["data"]["player_squad"]["Knight"]["unit_size"].AsString(), "MEDIUM");
}

TEST_F(CardEditor, AnIdThatTheFileNamesAndTheGameLacksIsShownRedAndKeptUntilMended) {
    MakeCard("Knight", Kind::SPELL);
    const std::string path = PathOf("spell_data.json");
    // Replaces the empty list exactly as the editor lays it out, tabs and line feeds included. If
    // that layout changes nothing is replaced, and the ASSERT below stops the test at once.
    Files::Write(path, ReplaceAll(Files::Read(path).value(), "\"card_effect\": [\n\t\t\t\t\n\t\t\t]",
                                  "\"card_effect\": [\"CE_Draw1\", \"CE_Nowhere\"]"));
    const std::string written = Files::Read(path).value();
    ASSERT_TRUE(Contains(written, "CE_Nowhere"));

    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    // Each row gives two lines, its search prompt and then the effect. The known id CE_Draw1
    // appears as its description, while the unknown one has none and appears as the id itself.
    EXPECT_EQ(TextAt("CardEffects/Rows"),
              "Type three letters to search\nDraw 1 card\nType three letters to search\nCE_Nowhere");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD EFFECT FOR \" CE_Nowhere\" NOT FOUND!\n");
    EXPECT_EQ(Files::Read(path).value(), written);
}

TEST_F(CardEditor, AnEvolutionTheGameLacksIsShownAndStopsTheSaveUntilMended) {
    MakeCard("Knight");
    EditByHand("squad_data.json",
               [](Json& data) { data.At("player_squad").At("Knight").Set("upgrade_to", Json::Array({"Sqiure"})); });
    const std::string written = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    EXPECT_EQ(TextAt("Evolutions/Rows"), "Type three letters to search\nSqiure");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD EVOLUTION FOR \" Sqiure\" NOT FOUND!\n");
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), written);

    // Removing the only row leaves an empty list, so the next save is accepted and writes "[]"
    // over the bad name.
    Hands().Tap("Evolutions/Rows/Row/Remove");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD SAVED SUCCESSFULLY");
    EXPECT_EQ(File("squad_data.json")["data"]["player_squad"]["Knight"]["upgrade_to"].Dump(), "[]");
}

TEST_F(CardEditor, EveryProblemOfTheDetailIsListedInOrderAndStopsTheSave) {
    MakeCard("Knight", Kind::SPELL);
    const std::string path = PathOf("spell_data.json");
    Files::Write(path, ReplaceAll(Files::Read(path).value(), "\"card_effect\": [\n\t\t\t\t\n\t\t\t]",
                                  "\"card_effect\": [\"CE_Nowhere\"]"));
    const std::string written = Files::Read(path).value();
    ASSERT_TRUE(Contains(written, "CE_Nowhere"));
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");

    // The name's message has no line feed of its own; the effect's that follows it has one.
    const struct {
        std::string name, manaCost, console;
    } cases[] = {
        {"Ab", "1", "Card Name must have at least 3 charactersCARD EFFECT FOR \" CE_Nowhere\" NOT FOUND!\n"},
        {"Abc", "1", "CARD EFFECT FOR \" CE_Nowhere\" NOT FOUND!\n"},
        {"Ab", "9999999999",
         "\"mana_cost\" is \"9999999999\", more than 1000000: the game uses 1000000\nCard Name must have at least 3 "
         "characters"
         "CARD EFFECT FOR \" CE_Nowhere\" NOT FOUND!\n"},
    };
    // Both fields are typed afresh in each case, so nothing carries over although the page is not
    // reverted between them. "Ab" is one character short and "Abc" just long enough. The messages
    // come in a set order: numbers, then the name, then the effects.
    for (const auto& [name, manaCost, console] : cases) {
        Hands().Fill("CardName/Input", name);
        Hands().Fill("ManaCost/Value", manaCost);
        Hands().Tap("Detail/Save");
        EXPECT_EQ(TextAt("Detail/Console"), console) << name << " " << manaCost;
        // Even when only the effect is at fault, the valid name and cost stay out of the file.
        EXPECT_EQ(Files::Read(path).value(), written) << name << " " << manaCost;
    }
}

TEST_F(CardEditor, GoingBackFromACardClosesItsPageAndThenTheList) {
    MakeCard("Knight");
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    ASSERT_TRUE(Player::Find("Detail"));
    const Ref<KM_CardEditor> editor = World::FindComponent<KM_CardEditor>();
    editor->_Back();
    // Waits for both signs, since the page may still be closing when the list is already there.
    Hands().Await("the list", [] { return Player::Find("Inventory/Grid/Face") && !Player::Find("Detail"); });
    editor->_Back();
    AwaitGone("Inventory");
    EXPECT_EQ(TextAt("Browser/Add"), "Add Module");
    // The module browser is the outermost level: a further step back has nothing to close and
    // leaves it standing.
    editor->_Back();
    EXPECT_EQ(TextAt("Browser/Add"), "Add Module");
}

TEST_F(CardEditor, ACopyKeepsTheEvolutionsItsRecordNames) {
    MakeCard("Knight");
    MakeCard("Squire");
    const Json upgrades = Json::Array({"Squire"});
    EditByHand("squad_data.json",
               [&](Json& data) { data.At("player_squad").At("Knight").Set("upgrade_to", upgrades); });

    Hands().Tap("Inventory/Grid/Face");
    // Makes sure that the first face is Knight and not Squire before the clone is made; a copy of
    // Squire would have no evolutions to keep.
    ASSERT_EQ(TextAt("CardMenu/Current"), "Current Card ID : Knight");
    Hands().Tap("CardMenu/Clone");
    EXPECT_EQ(File("squad_data.json")["data"]["player_squad"]["Knight - copy"]["upgrade_to"].Dump(), upgrades.Dump());
    // The copy takes the old id with " - copy" added. It must have its evolutions in the database
    // as well as in the file, since the running game uses it without a new load.
    const auto* copy = Assets::Get<KM_SO_SquadDatabase>("SquadDatabase").GetCardDataById("Knight - copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->CardUpgradeChoiceDataIDList(), std::vector<std::string>{"Squire"});
}

TEST_F(CardEditor, ANewCardsTextsAreWrittenBeforeTheEntryThatNamesThem) {
    MakeCard("Knight");
    // Neither file can be written: the first one tried is named.
    ASSERT_TRUE(Files::CreateFolder(PathOf("text_content.json.tmp")));
    ASSERT_TRUE(Files::CreateFolder(PathOf("squad_data.json.tmp")));
    Hands().Tap("Inventory/Add");
    Hands().Fill("CardMenu/Input", "Squire");
    Hands().Tap("CardMenu/Create");
    // The order matters when the second write fails: a text that no card uses does no harm, but an
    // entry written first would name texts that do not exist.
    EXPECT_EQ(TextAt("CardMenu/Warning"), "NOT SAVED: text_content.json could not be written.");
    Log::TakeWarnings();
}

TEST_F(CardEditor, TheSquadsPreviewShowsWhatItsPanelSaved) {
    MakeCard("Knight");
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    // The number before the "x" is the squad's health: it goes from 60 to 80 below once the panel
    // has saved 80, while the 5 stays.
    EXPECT_TRUE(Contains(TextAt("PreviewFrame"), "\n60x5\n"));
    Hands().Tap("SquadButton");
    Hands().Fill("Health/Value", "80");
    Hands().Tap("SquadPanel/Save");
    Hands().Tap("SquadPanel/Exit");
    EXPECT_TRUE(Contains(TextAt("PreviewFrame"), "\n80x5\n"));
    // The detail page was opened before the health changed. Its own save must not put the old 60
    // back into the preview.
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD SAVED SUCCESSFULLY");
    EXPECT_TRUE(Contains(TextAt("PreviewFrame"), "\n80x5\n"));
}

TEST_F(CardEditor, ASpellsMagicCircleFollowsTheFirstEffectThatNamesASide) {
    MakeCard("Hex", Kind::SPELL);
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("SpellButton");
    Hands().Tap("SpellEffects/Add");
    const auto circle = [] {
        // Looked up by id on every call, so a card object that a save replaced is not held on to.
        // An unknown spell or one without a circle gives an empty name.
        const auto* spell = Assets::Get<KM_SO_SpellDatabase>("SpellDatabase").GetCardDataById<KM_SO_SpellData>("Hex");
        return spell && spell->MagicCirclePrefab() ? spell->MagicCirclePrefab()->Name() : "";
    };
    // Foes, then allies, then a field that names no side: the last keeps the circle before it.
    for (const auto& [effect, expected] : {std::pair{"Foes in radius 4 lose 40 health", "MagicCircleRed"},
                                           {"Allies in radius 5 heal 90", "MagicCircleGreen"},
                                           {"Foes in radius 4 lose 40 health", "MagicCircleRed"},
                                           {"For 10 s, foes in radius 4 lose 14 health a second", "MagicCircleRed"}}) {
        // The same single row is filled again each time, so every save holds one effect only.
        // Typing the full description is enough to choose it; no suggestion is tapped.
        Hands().Fill("SpellEffects/Rows/Row/Search/Input", effect);
        Hands().Tap("SpellPanel/Save");
        ASSERT_EQ(TextAt("SpellPanel/Console"), "CARD SAVED SUCCESSFULLY") << effect;
        EXPECT_EQ(circle(), expected) << effect;
    }
}

TEST_F(CardEditor, EffectRowsAreReusedAndOnlyTheShownOnesCount) {
    MakeCard("Lamp", Kind::UTILITY);
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    const auto& database = Assets::Get<KM_SO_CardEffectsDatabase>("CardEffectsDatabase");
    // Takes the first five effects by their descriptions, whichever they are, so the test does not
    // depend on certain ids. The ASSERT below guards against a database with fewer.
    std::vector<KM_SO_CardEffect*> effects;
    for (const std::string& label : database.GetCardEffectDescStringList())
        if (Count(effects) < 5) effects.push_back(database.GetCardEffectByDesc(label));
    ASSERT_EQ(Count(effects), 5);
    const Ref<KM_CardEditor_CardEffectUI> list = World::FindComponent<KM_CardEditor_CardEffectUI>();
    const auto rows = [] { return Player::FindAll("CardEffects/Rows/Row"); };

    list->InitEffectList(effects);
    const std::vector<Ref<SceneObject>> five = rows();
    ASSERT_EQ(Count(five), 5);
    // Fewer effects and in reverse order: the first three row objects must stay the same ones,
    // while what they hold is replaced.
    list->InitEffectList({effects[4], effects[3], effects[2]});
    // Compares the objects themselves, so rows that were destroyed and built anew would fail even
    // if they looked the same. The two hidden rows are not found.
    EXPECT_EQ(rows(), std::vector(five.begin(), five.begin() + 3));
    EXPECT_EQ(list->GetCardEffectList(), (std::vector{effects[4], effects[3], effects[2]}));
    // A hidden row is neither counted nor checked; the next one added is the first hidden one, empty.
    EXPECT_EQ(list->CheckIfInputValuesAreCorrect(), "");
    list->AddCardEffect();
    EXPECT_EQ(rows(), std::vector(five.begin(), five.begin() + 4));
    EXPECT_EQ(list->GetCardEffectCount(), 4);
    // The new row has no effect yet, so its id in the message is empty and only the space before
    // it is left between the quotes.
    EXPECT_EQ(list->CheckIfInputValuesAreCorrect(), "CARD EFFECT FOR \" \" NOT FOUND!\n");
}

TEST_F(CardEditor, ACardWithoutTextKeysOrWithoutAnEntryIsSavedSoundly) {
    MakeCard("Lamp", Kind::UTILITY);
    auto* lamp = Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase").GetCardDataById("Lamp");
    ASSERT_TRUE(lamp);
    // Clears the keys on the card in memory, not in the file, so that the editor meets a card that
    // has no text keys when it saves a name.
    lamp->cardNameTextContent_Mod.m_TranslationKey.clear();
    lamp->cardDescTextContent_Mod.m_TranslationKey.clear();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Fill("CardName/Input", "Old Lamp");
    Hands().Tap("Detail/Save");
    // Keys of its own, not one shared "" that every such card would overwrite.
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"]["name"].AsString(), "utility_Lamp_title");
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"]["desc"].AsString(), "utility_Lamp_desc");
    EXPECT_EQ(File("text_content.json")["data"]["utility_Lamp_title"]["en"].AsString(), "Old Lamp");
    EXPECT_FALSE(File("text_content.json")["data"].Has(""));

    // An entry taken out of the file by hand is not written back half.
    EditByHand("utility_data.json", [](Json& data) { data.Remove("Lamp"); });
    const std::string texts = Files::Read(PathOf("text_content.json")).value();
    // The name would go into the text file and its key into the card's entry. With the entry gone
    // the save stops before either, so the texts are compared as well.
    Hands().Fill("CardName/Input", "Older Lamp");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "NOT SAVED: the module's file holds no entry for this card.");
    EXPECT_EQ(Files::Read(PathOf("text_content.json")).value(), texts);
    EXPECT_FALSE(File("utility_data.json")["data"].Has("Lamp"));
}

TEST_F(CardEditor, ASaveKeepsWhatTheModderWroteIntoTheFileByHand) {
    MakeCard("Lamp", Kind::UTILITY);
    // "note" is a key that the editor has no field for. It survives only if a save changes single
    // values in the record that is there and does not build a new one.
    EditByHand("utility_data.json", [](Json& data) { data.At("Lamp").Set("note", "by hand"); });
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Fill("ManaCost/Value", "7");
    Hands().Tap("Detail/Save");
    ASSERT_EQ(TextAt("Detail/Console"), "CARD SAVED SUCCESSFULLY");
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"]["mana_cost"].AsString(), "7");
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"]["note"].AsString(), "by hand");
}

TEST_F(CardEditor, AFileThatDefinesAnIdTwiceIsNotWrittenBackWithOneCopyLost) {
    MakeCard("Lamp", Kind::UTILITY);
    MakeCard("Wick", Kind::UTILITY);
    const std::string path = PathOf("utility_data.json");
    const std::string mended = Files::Read(path).value();
    // Puts a short "Wick" with only a mana cost in front of the full one. A parse keeps the last
    // of the two, so writing the file back would silently drop the first.
    Files::Write(path, ReplaceAll(mended, "\"Wick\": {", "\"Wick\": {\"mana_cost\": \"3\"},\n\"Wick\": {"));
    const std::string twice = Files::Read(path).value();

    Hands().Tap("Inventory/Grid/Face");
    ASSERT_EQ(TextAt("CardMenu/Current"), "Current Card ID : Lamp");
    Hands().Tap("CardMenu/Edit");
    Hands().Fill("ManaCost/Value", "7");
    // The card being saved is Lamp, while Wick is the one defined twice: the whole file is
    // refused, because saving any card writes all of it.
    Hands().Tap("Detail/Save");
    const std::string console = TextAt("Detail/Console");
    // Only the two ends of the message are compared; the line numbers between them depend on the
    // file's layout.
    EXPECT_TRUE(console.starts_with("NOT SAVED: utility_data.json, Wick: is defined 2 times, on lines ")) << console;
    EXPECT_TRUE(console.ends_with("; the last stands")) << console;
    EXPECT_EQ(Files::Read(path).value(), twice);
    // The refusal also opens a box, which has to be closed before the page can be tapped again.
    Hands().Tap("Confirmation/=OK");
    Log::TakeWarnings();

    Files::Write(path, mended);
    // The page has stayed open with the 7 still in its field, so saving again is enough once the
    // file is mended.
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD SAVED SUCCESSFULLY");
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"]["mana_cost"].AsString(), "7");
}

TEST_F(CardEditor, RenamingACardTheFileNoLongerHoldsRenamesItInTheGame) {
    MakeCard("Lamp", Kind::UTILITY);
    // From here on the card exists only in the running game. The rename must go through there and
    // must not give the file a half entry under the new id.
    EditByHand("utility_data.json", [](Json& data) { data.Remove("Lamp"); });
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Rename");
    Hands().Fill("CardMenu/Input", "Lantern");
    Hands().Tap("CardMenu/Accept");
    EXPECT_EQ(TextAt("CardMenu/Current"), "Current ID: Lantern");
    EXPECT_TRUE(Assets::Get<KM_SO_UtilityCardDatabase>("UtilityDatabase").GetCardDataById("Lantern"));
    EXPECT_FALSE(File("utility_data.json")["data"].Has("Lantern"));
}

TEST_F(CardEditor, TheOwnerIsChosenByNameAndStoredByIdAsTheRunsCompareIt) {
    MakeCard("Lamp", Kind::UTILITY);
    // Takes whichever commander comes first, so the database must hold at least one. The name is
    // what gets tapped and shown, the id what is stored.
    const KM_SO_CommanderData& first =
        *Assets::Get<KM_SO_CommanderDatabase>("CommanderDatabase").GetAllCommanderData()[0];
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("Owner/Value");
    Hands().Tap("=" + first.commanderName);
    Hands().Tap("Detail/Save");
    EXPECT_EQ(File("utility_data.json")["data"]["Lamp"]["target_commanders"].AsString(), first.commanderID);
    EXPECT_EQ(TextAt("Owner"), "Commander\n" + first.commanderName);
}

TEST_F(CardEditor, EveryNumberIsTakenAsTypedAndWhatTheLoadWouldNameIsNotSaved) {
    MakeCard("Knight");
    const std::string squads = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    struct Typed {
        std::string field, typed, console;
    };
    // No character is dropped on the way in, so the field says what the file would hold.
    const auto expectRefused = [&](const std::string& page, const std::vector<Typed>& cases) {
        // One round per case: type, check that the field kept every character, save, compare the
        // console and the file. The console is compared whole, so a second complaint would fail
        // the case too.
        for (const auto& [field, typed, console] : cases) {
            Hands().Fill(field, typed);
            EXPECT_EQ(Player::Find(field)->GetComponent<TextField>()->Text(), typed);
            Hands().Tap(page + "/Save");
            EXPECT_EQ(TextAt(page + "/Console"), console) << field << " " << typed;
            EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads) << field << " " << typed;
            // Puts the file's value back into the field. Without this the refused value would
            // still be there in the next case and add its own message.
            Hands().Tap(page + "/Revert");
        }
    };
    // Both fields take whole numbers. The message ends with what a load would make of the text:
    // 1e12 is cut to the limit of 1000000, 2.5 loses its fraction and becomes 2, and "1,000" is
    // unreadable and becomes 0.
    expectRefused(
        "Detail",
        {
            {"ManaCost/Value", "1e12", "\"mana_cost\" is \"1e12\", more than 1000000: the game uses 1000000\n"},
            {"ShopCost/Value", "1e12", "\"shop_cost\" is \"1e12\", more than 1000000: the game uses 1000000\n"},
            {"ShopCost/Value", "1,000", "\"shop_cost\" is \"1,000\", not a whole number: the game uses 0\n"},
            {"ManaCost/Value", "2.5", "\"mana_cost\" is \"2.5\", not a whole number: the game uses 2\n"},
        });

    Hands().Tap("SquadButton");
    // The limits differ by field: a unit count runs from 1 to 100, so 0 becomes 1 and 1e12 becomes
    // 100, while other numbers may go up to 1000000. The decimal fields accept digits with one
    // point or comma only, so a sign, an exponent, a space or a unit makes them unreadable.
    expectRefused(
        "SquadPanel",
        {
            {"Count/Value", "0", "\"unit_count\" is \"0\", less than 1: the game uses 1\n"},
            {"Count/Value", "1e12", "\"unit_count\" is \"1e12\", more than 100: the game uses 100\n"},
            {"Health/Value", "6O", "\"health\" is \"6O\", not a whole number: the game uses 0\n"},
            {"Armor/Value", "+1", "\"armor\" is \"+1\", not digits with at most one point or comma: the game uses 0\n"},
            {"Armor/Value", "1 ", "\"armor\" is \"1 \", not digits with at most one point or comma: the game uses 0\n"},
            {"BeforeRest/Value", "-2", "\"attack_count_before_rest\" is \"-2\", less than 0: the game uses 0\n"},
            {"Armor/Value", "1e2",
             "\"armor\" is \"1e2\", not digits with at most one point or comma: the game uses 0\n"},
            {"Sight/Value", "1,5,0",
             "\"view_distance\" is \"1,5,0\", not digits with at most one point or comma: the game uses 0\n"},
            {"MoveSpeed/Value", "fast",
             "\"move_speed\" is \"fast\", not digits with at most one point or comma: the game uses 0\n"},
            {"DamageMin/Value", "12abc", "\"damage_min\" is \"12abc\", not a number: the game uses 0\n"},
            {"DamageMax/Value", "1e12", "\"damage_max\" is \"1e12\", more than 1000000: the game uses 1000000\n"},
            {"CritRate/Value", "-1",
             "\"crit_rate\" is \"-1\", not digits with at most one point or comma: the game uses 0\n"},
            {"CritMultiplier/Value", "x2",
             "\"crit_multiplier\" is \"x2\", not digits with at most one point or comma: the game uses 0\n"},
            {"HitDelay/Value", "0.5s",
             "\"hits_delay\" is \"0.5s\", not digits with at most one point or comma: the game uses 0\n"},
            {"RestTime/Value", "99999999", "\"rest_time\" is \"99999999\", more than 1000000: the game uses 1000000\n"},
            {"Range/Value", "1e1",
             "\"attack_range\" is \"1e1\", not digits with at most one point or comma: the game uses 0\n"},
            {"AttackSpeed/Value", "1.2.3",
             "\"attack_speed\" is \"1.2.3\", not digits with at most one point or comma: the game uses 0\n"},
        });
    // A ranged attack's speed is read by the same rule, and is never left out.
    Hands().Tap("Ranged");
    Hands().Fill("Projectile/Input", "stone");
    Hands().Tap("Projectile/Suggestion");
    Hands().Tap("Direct");
    // Unlike the squad's decimals, this field reads an exponent: 1e12 is a number that is too
    // large, not text that is no number.
    Hands().Fill("ProjectileSpeed/Value", "1e12");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"),
              "\"projectile_speed\" is \"1e12\", more than 1000000: the game uses 1000000\n");
    // Unlike the squad's own decimals, the speed is read with a point only.
    Hands().Fill("ProjectileSpeed/Value", "1,5");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "\"projectile_speed\" is \"1,5\", not a number: the game uses 0\n");
    Hands().Fill("ProjectileSpeed/Value", "1.5");
    // Sets the count to its lowest valid value; together with the values below it shows the
    // accepted side of each limit.
    Hands().Fill("Count/Value", "1");
    // What the load takes as it stands is saved as typed: no health or no hits plays (a hit is always struck),
    // and a whole number may carry its point.
    Hands().Fill("Health/Value", "0");
    Hands().Fill("Hits/Value", "0");
    Hands().Fill("BeforeRest/Value", "2.0");
    Hands().Fill("Armor/Value", "1,5");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "CARD SAVED SUCCESSFULLY");
    // Read only after the save. The values are stored as strings, so "2.0" and "1,5" must come
    // back in the very form they were typed.
    const Json knight = File("squad_data.json")["data"]["player_squad"]["Knight"];
    EXPECT_EQ(knight["unit_count"].AsString(), "1");
    EXPECT_EQ(knight["projectile_speed"].AsString(), "1.5");
    EXPECT_EQ(knight["health"].AsString(), "0");
    EXPECT_EQ(knight["hits_per_attack"].AsString(), "0");
    EXPECT_EQ(knight["attack_count_before_rest"].AsString(), "2.0");
    EXPECT_EQ(knight["armor"].AsString(), "1,5");
}

TEST_F(CardEditor, ASquadOfNoUnitsOrANullInItsFileOpensRedAndIsNotSavedSo) {
    MakeCard("Knight");
    // Two values that the number fields would refuse, put in by hand: a count below 1 and a null
    // where text is expected.
    EditByHand("squad_data.json",
               [](Json& data) { data.At("player_squad").At("Knight").Set("unit_count", "0").Set("health", Json()); });
    const std::string squads = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("SquadButton");
    const Ref<TextField> count = Player::Find("Count/Value")->GetComponent<TextField>();
    EXPECT_EQ(count->Text(), "0");
    // Red marks a value that the save would refuse, and it has to be there on opening, before
    // anything was typed.
    EXPECT_EQ(count->TargetImage()->color, (Color{1, 0, 0, 1}));
    // The null is shown as the word "null", so the field does not look empty or pretend to hold a
    // number.
    EXPECT_EQ(Player::Find("Health/Value")->GetComponent<TextField>()->Text(), "null");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"),
              "\"unit_count\" is \"0\", less than 1: the game uses 1\n\"health\" is null, not a "
              "whole number: the game uses 0\n");
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads);
}

TEST_F(CardEditor, AnIdIsPlainTextWhereverItIsTypedOrCopied) {
    const struct {
        std::string id, warning;
    } refused[] = {
        {"../salt eel/men", "Title can't hold \"/\" or \"\\\"!"},
        {"salt\\eel", "Title can't hold \"/\" or \"\\\"!"},
        {"salt..eel", "Title can't hold \"..\"!"},
        {" salt eel", "Title can't start or end with a space!"},
        {"salt eel ", "Title can't start or end with a space!"},
    };
    // The first id breaks two rules, with both ".." and "/", and gets the warning about the slash,
    // so that check comes before the one for dots.
    for (const auto& [id, warning] : refused) EXPECT_EQ(MakeCard(id), warning) << id;
    EXPECT_EQ(File("squad_data.json")["data"]["player_squad"].Members().size(), 0u);

    // Spaces inside an id are allowed; only those at its ends are refused.
    EXPECT_EQ(MakeCard("salt eel men"), "");
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Rename");
    // The same ids and the same warnings as for a new card: renaming must not be a way round the
    // rule.
    for (const auto& [id, warning] : refused) {
        Hands().Fill("CardMenu/Input", id);
        Hands().Tap("CardMenu/Accept");
        EXPECT_EQ(TextAt("CardMenu/Warning"), warning) << id;
    }
    Hands().Tap("CardMenu/Cancel");
    const Json squads = File("squad_data.json")["data"]["player_squad"];
    EXPECT_EQ(squads.Members().size(), 1u);
    EXPECT_EQ(squads["salt eel men"]["name"].AsString(), "squad_salt eel men_title");

    // An id written by hand is not copied into one that the editor would refuse.
    EditByHand("squad_data.json", [](Json& data) {
        // A reference into the document, so the new entry lands in what EditByHand() writes back.
        Json& side = data.At("player_squad");
        side.Set("salt/eel", side["salt eel men"]);
    });
    // The running game does not know the entry just written; the restart makes it load the module
    // with both cards.
    Restart();
    Hands().Tap("Browser/=Trial");
    Hands().Tap("ModuleWindow/Edit");
    Hands().Await("both cards", [] { return Player::FindAll("Inventory/Grid/Face").size() == 2; });
    // The order of the two cards is not taken for granted: each face is tapped until the menu
    // names the one with the slash, and Confirm closes the menu of the wrong one. The ASSERT below
    // fails if neither was it.
    for (int i = 0; i < 2 && TextAt("CardMenu/Current") != "Current Card ID : salt/eel"; ++i) {
        Hands().Tap(fmt::format("Inventory/Grid/Face[{}]", i));
        if (TextAt("CardMenu/Current") != "Current Card ID : salt/eel") Hands().Tap("CardMenu/Confirm");
    }
    ASSERT_EQ(TextAt("CardMenu/Current"), "Current Card ID : salt/eel");
    Hands().Tap("CardMenu/Clone");
    // The copy would be called "salt/eel - copy" and keep the slash, so it is refused in a box of
    // its own, since nothing was typed that a warning could stand beside.
    EXPECT_EQ(TextAt("Confirmation/Text"), "Title can't hold \"/\" or \"\\\"!");
    EXPECT_FALSE(File("squad_data.json")["data"]["player_squad"].Has("salt/eel - copy"));
}

TEST_F(CardEditor, ASaveKeepsUnknownKeysAndRefusesAFileThatWritesAKeyTwice) {
    MakeCard("Lamp", Kind::UTILITY);
    MakeCard("Wick", Kind::UTILITY);
    const std::string path = PathOf("utility_data.json");
    EditByHand("utility_data.json", [](Json& data) {
        data.At("Lamp").Set("lamp_note", "by hand");
        data.At("Wick").Set("wick_note", "by hand");
    });
    const std::string mended = Files::Read(path).value();
    // The parse keeps the last of a key written twice, so the first would be lost by writing the file back.
    std::string twice = ReplaceAll(mended, "\"lamp_note\":\"by hand\"", "\"tier\":\"2\",\n\"lamp_note\":\"by hand\"");
    // Lamp's extra "tier" goes in before the added line break and Wick's second note after one.
    // That is why the messages below say "on line" for the first, whose two copies share a line,
    // and "on lines" for the second.
    twice = ReplaceAll(twice, "\"wick_note\":\"by hand\"", "\"wick_note\":\"by hand\",\n\"wick_note\":\"again\"");
    // Both replacements count on Dump() writing no space after the colon; if neither text is
    // found, the test stops here.
    ASSERT_NE(twice, mended);
    Files::Write(path, twice);

    Hands().Tap("Inventory/Grid/Face");
    ASSERT_EQ(TextAt("CardMenu/Current"), "Current Card ID : Lamp");
    Hands().Tap("CardMenu/Edit");
    Hands().Fill("ManaCost/Value", "7");
    Hands().Tap("Detail/Save");
    const std::string console = TextAt("Detail/Console");
    // Lamp is the card being saved, yet the repeated key in Wick is reported as well, because both
    // would be written back with the file.
    EXPECT_TRUE(Contains(console, "NOT SAVED: utility_data.json, Lamp: \"tier\" is written 2 times, on line "))
        << console;
    EXPECT_TRUE(Contains(console, "\nutility_data.json, Wick: \"wick_note\" is written 2 times, on lines ")) << console;
    EXPECT_EQ(Files::Read(path).value(), twice);
    Hands().Tap("Confirmation/=OK");
    Log::TakeWarnings();

    Files::Write(path, mended);
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD SAVED SUCCESSFULLY");
    const Json cards = File("utility_data.json")["data"];
    EXPECT_EQ(cards["Lamp"]["mana_cost"].AsString(), "7");
    EXPECT_EQ(cards["Lamp"]["lamp_note"].AsString(), "by hand");
    // Compared with the record parsed from the mended text: saving Lamp must leave every value of
    // Wick as it was, its unknown key included.
    EXPECT_EQ(cards["Wick"], Json::Parse(mended).value()["data"]["Wick"]);
}

TEST_F(CardEditor, ARepeatedKeyOfASquadIsFoundOnEitherSide) {
    MakeCard("Knight");
    MakeCard("Raider", Kind::SQUAD, Side::ACCORD);
    const std::string path = PathOf("squad_data.json");
    // Each squad already has an "is_boss" of its own, so adding one before "ability" makes it two
    // in both Knight and Raider. They lie in different groups of the file, and both groups have to
    // be searched.
    Files::Write(path, ReplaceAll(Files::Read(path).value(), "\"ability\": [", "\"is_boss\": true, \"ability\": ["));
    const std::string twice = Files::Read(path).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("SquadButton");
    Hands().Tap("SquadPanel/Save");
    const std::string console = TextAt("SquadPanel/Console");
    EXPECT_TRUE(Contains(console, "squad_data.json, Knight: \"is_boss\" is written 2 times")) << console;
    EXPECT_TRUE(Contains(console, "squad_data.json, Raider: \"is_boss\" is written 2 times")) << console;
    EXPECT_EQ(Files::Read(path).value(), twice);
    Log::TakeWarnings();
}

}  // namespace

// What the load names in a card's file is refused in its words, or kept as it stands: never saved over in silence.
TEST_F(CardEditor, WhatTheLoadNamesInACardsFileIsRefusedInItsWordsOrKept) {
    MakeCard("Knight");
    MakeCard("Bolt", Kind::SPELL);
    // Values that a load would object to, spread over both pages: a path as the image, a squad
    // that evolves into itself, a path as the sound, and two nulls. Each page answers for the
    // fields it writes.
    EditByHand("squad_data.json", [](Json& data) {
        Json self = Json::Array();
        self.Add(Json("Knight"));
        data.At("player_squad")
            .At("Knight")
            .Set("image_id", "../relicIcon/x")
            .Set("upgrade_to", self)
            .Set("sfx", "../y")
            .Set("tier", Json())
            .Set("armor", Json());
    });
    const std::string squads = Files::Read(PathOf("squad_data.json")).value();
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Fill("CardName/Input", "Bone Archers");
    Hands().Tap("Detail/Save");
    EXPECT_TRUE(
        Contains(TextAt("Detail/Console"), "\"upgrade_to\" names the squad card itself, so the game leaves it out\n"))
        << TextAt("Detail/Console");
    // The valid new name was typed along with the bad evolution and does not get into the file
    // either.
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads);

    // A null stays the loader's null until a value is typed over it; a path where a sound's id belongs is named too.
    Hands().Tap("SquadButton");
    Hands().Fill("Health/Value", "70");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(
        TextAt("SquadPanel/Console"),
        "\"armor\" is null, not digits with at most one point or comma: the game uses 0\n\"sfx\" is \"../y\", a path, "
        "not an id: the game finds nothing by it\n");
    EXPECT_EQ(Files::Read(PathOf("squad_data.json")).value(), squads);
    Hands().Fill("Armor/Value", "1");
    // With the armor typed over and the toggle of the spawn sound tapped, neither of the two
    // messages is left and the same page saves.
    Hands().Tap("SpawnSound/Enabled");
    Hands().Tap("SquadPanel/Save");
    EXPECT_EQ(TextAt("SquadPanel/Console"), "CARD SAVED SUCCESSFULLY");
    // The keys that the panel does not write are kept as they were, mistakes and all.
    const Json knight = File("squad_data.json")["data"]["player_squad"]["Knight"];
    EXPECT_EQ(knight["health"].AsString(), "70");
    EXPECT_EQ(knight["armor"].AsString(), "1");
    EXPECT_EQ(knight["image_id"].AsString(), "../relicIcon/x");
    EXPECT_TRUE(knight["tier"].IsNull());
}

// A value that the load names and that a picker, a toggle or a list cannot show as written is kept as the file holds
// it while its field is left alone, on every page; an id that the load names is refused in the words of its line.
TEST_F(CardEditor, KeepsWhatItCannotShowAndRefusesIdsInTheWordsOfTheLoad) {
    MakeCard("Bolt", Kind::SPELL);
    // Each value has a form its field cannot show: a file name for the picker, an object where a
    // list belongs, an unknown targeting word, and text where a true or false belongs.
    const std::vector<std::pair<std::string, Json>> written = {{"image_id", Json("moth.png")},
                                                               {"card_effect", Json::Object({{"CE_Draw1", true}})},
                                                               {"spell_targeting", Json("EVERYWHERE")},
                                                               {"is_damaging_spell", Json("yes")}};
    EditByHand("spell_data.json", [&](Json& data) {
        for (const auto& [key, value] : written) data.At("Bolt").Set(key, value);
    });
    Hands().Tap("Inventory/Grid/Face");
    Hands().Tap("CardMenu/Edit");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "CARD SAVED SUCCESSFULLY");
    Hands().Tap("SpellButton");
    // Both pages are saved without a field being touched, so any value that differs afterwards was
    // changed by the save alone.
    Hands().Tap("SpellPanel/Save");
    EXPECT_EQ(TextAt("SpellPanel/Console"), "CARD SAVED SUCCESSFULLY");
    const Json bolt = File("spell_data.json")["data"]["Bolt"];
    // The dumped text is compared, so the type counts too: "yes" must still be text and must not
    // have become true.
    for (const auto& [key, value] : written) EXPECT_EQ(bolt[key].Dump(), value.Dump()) << key;

    // A number where a perk's id belongs, and the look of a spell named where its sound belongs.
    EditByHand("spell_data.json", [&](Json& data) { data.At("Bolt").Set("perk_data", 5); });
    Hands().Tap("SpellPanel/Exit");
    // The page was opened before the edit by hand; Revert makes it read the file again, so the
    // save meets the new "perk_data".
    Hands().Tap("Detail/Revert");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(TextAt("Detail/Console"), "\"perk_data\" names no perk \"5\"\n");
    // The message quotes the id as "5", but the file still holds the number 5 and not a string.
    EXPECT_EQ(File("spell_data.json")["data"]["Bolt"]["perk_data"], Json(5));
    // Empties the perk so that it raises no complaint, which leaves the sound as the only thing
    // wrong.
    EditByHand("spell_data.json",
               [&](Json& data) { data.At("Bolt").Set("perk_data", "").Set("sfx", "spelleffect_frost"); });
    const std::string sounds = Files::Read(PathOf("spell_data.json")).value();
    Hands().Tap("SpellButton");
    Hands().Tap("SpellPanel/Save");
    EXPECT_EQ(TextAt("SpellPanel/Console"), "\"sfx\" names no sound \"spelleffect_frost\": it is a visual effect\n");
    EXPECT_EQ(Files::Read(PathOf("spell_data.json")).value(), sounds);
}
