/*
 * Checks the content tables: their sizes, their lookups, the conversion of cells and the rules
 * that tie rows of different tables together. A table is reached through Instance(), and its Rows
 * and rowNames run in parallel, so one index serves both. Many expectations are exact totals over
 * a whole sheet, which makes them change with almost any edit of the data. Conversion errors that
 * a test does not take itself are reported by the teardown of EngineTest.
 */
#include <map>
#include <set>

#include "support/engine_test.h"
#include "tables/table_archetypes.h"
#include "tables/table_battledatabase.h"
#include "tables/table_bossbattlecarddistribution.h"
#include "tables/table_building.h"
#include "tables/table_buildingattacks_basic.h"
#include "tables/table_elitebattlecarddistribution.h"
#include "tables/table_enemyarmy.h"
#include "tables/table_enemyspawnpattern.h"
#include "tables/table_factions.h"
#include "tables/table_randombattlecarddistribution.h"
#include "tables/table_specialbattledatabase.h"
#include "tables/table_squad.h"
#include "tables/table_unit.h"
#include "tables/table_unitattacks_basic.h"

using namespace ContentTables;
using Texts = std::vector<std::string>;

namespace {

using Tables = EngineTest;

template <class T>
void ExpectShape(int rows, int columns, const std::string& lastId) {
    const T& table = T::Instance();
    // The assertion leaves only this helper, so the remaining sheets are still checked. It also
    // protects the access to the first and last row below.
    ASSERT_EQ(table.Rows.size(), rows) << lastId;
    EXPECT_EQ(table.Rows[0].Length(), columns) << lastId;
    // Comparing addresses shows that the lookup returns the stored row and not a copy of it.
    EXPECT_EQ(table.GetRow(lastId), &table.Rows.back());
}

TEST_F(Tables, EverySheetParsesWithoutErrors) {
    ExpectShape<Table_Unit>(269, 13, "Unit_LA_T10_002_1_0");
    ExpectShape<Table_UnitAttacks_Basic>(269, 28, "Unit_LA_T10_002_1_0");
    ExpectShape<Table_Squad>(269, 25, "SquadID_LA_T10_002_1_0");
    ExpectShape<Table_Building>(11, 9, "BuildingID_011");
    ExpectShape<Table_BuildingAttacks_Basic>(8, 27, "BuildingID_010");
    ExpectShape<Table_Archetypes>(27, 1, "ID_027");
    ExpectShape<Table_Factions>(2, 1, "LA");
    ExpectShape<Table_BattleDatabase>(342, 10, "battleID_plains_T3_event005_001");
    ExpectShape<Table_SpecialBattleDatabase>(93, 10, "battleID_forest_T6_BOSS_huntress_001");
    ExpectShape<Table_EnemyArmy>(97, 2, "ArmyID_plains_T3_event005");
    ExpectShape<Table_EnemySpawnPattern>(842, 6, "ID_0842");
    ExpectShape<Table_RandomBattleCardDistribution>(6, 16, "random_006");
    ExpectShape<Table_EliteBattleCardDistribution>(6, 19, "elite_006");
    ExpectShape<Table_BossBattleCardDistribution>(6, 16, "boss_006");
}

TEST_F(Tables, FindRowsByIdOrNumberAndLogMisses) {
    const auto& table = Table_Archetypes::Instance();
    const auto* decoy = table.GetRow(Table_Archetypes::rowIds::ID_027);
    EXPECT_EQ(decoy->_name, "Decoy");
    // Numbers count from zero, so the 27th id is number 26. Surrounding whitespace and a plus sign
    // are accepted.
    for (const char* text : {"ID_027", " ID_027\n", "26", "+26"}) EXPECT_EQ(table.GetGenRow(text), decoy) << text;

    // Ids are case-sensitive, and 27 is one past the last of the 27 rows. Every miss has to log
    // exactly one message, which is taken here before the next lookup.
    for (const std::string text : {"id_001", "27", "-1", "99999999999", ""}) {
        EXPECT_EQ(table.GetRow(text), nullptr);
        EXPECT_EQ(Log::TakeErrors(), Texts{text + " is not a member of the rowIds enumeration."});
    }
    // A number outside the enumeration takes another path than a text does and logs a different
    // message.
    EXPECT_EQ(table.GetGenRow(Table_Archetypes::rowIds{27}), nullptr);
    EXPECT_TRUE(Log::TakeErrors().at(0).starts_with("27 not found: "));
}

TEST_F(Tables, RowsGiveColumnsAsTextAndSurviveBadCells) {
    // The first argument is the row's id, which is not a column; the nine cells follow. The "x" is
    // meant to fail, and the cells after it must still be read.
    const Table_BuildingRow row("id", " Hut ", "1", "x", "1,200", "0.40", "1", "0", "12", "TRUE");
    EXPECT_EQ(Log::TakeErrors(), Texts{"Failed To Convert _zSize string: x to int"});
    // The text is made from the converted fields and not from the cells: "1,200" comes back as
    // 1200, "0.40" as 0.4 and "TRUE" as True.
    EXPECT_EQ(row.ToString(),
              "{name : Hut} {xSize : 1} {zSize : 0} {health : 1200} {goldSpawnRate : 0.4} {goldPerSpawn : 1} "
              "{population : 0} {viewDistance : 12} {canBeCaptured : True} ");
    EXPECT_EQ(row.GetStringData("health"), "1200");
    // Column names must match exactly, without the underscore of the field. An unknown name gives
    // an empty text, as does an index just outside either end.
    for (const char* name : {"Health", "_health", ""}) EXPECT_EQ(row.GetStringData(name), "");
    for (const int index : {-1, row.Length()}) EXPECT_EQ(row.Item(index), "");
}

TEST_F(Tables, UnitsAttacksAndSquadsGoRowForRow) {
    const auto& units = Table_Unit::Instance();
    // Equal names in equal order mean that row i describes the same unit in both tables; the loop
    // extends this to the squads.
    EXPECT_EQ(Table_UnitAttacks_Basic::Instance().rowNames, units.rowNames);
    for (size_t i = 0; i < units.Rows.size(); ++i) {
        const Table_SquadRow& squad = Table_Squad::Instance().Rows.at(i);
        EXPECT_EQ(squad._unit1_ID, units.rowNames[i]);
        EXPECT_EQ(squad._squadName, units.Rows[i]._name);
    }
    // A cell may hold several lines, and the line break must survive the reading.
    EXPECT_EQ(units.GetRow("Unit_AD_T2_001_2_1")->_ability, "Enrage\nRegeneration");
}

TEST_F(Tables, StepsAreWrittenOutAsChunks) {
    const auto& table = Table_EnemySpawnPattern::Instance();
    std::map<std::string, float> seconds;
    for (const auto& chunk : table.Rows) seconds[chunk._patternID] += chunk._chunkDuration;
    // Counted before the lookup below, because operator[] would add a missing pattern to the map.
    EXPECT_EQ(seconds.size(), 17);
    EXPECT_EQ(seconds["PatternID_ranged_hard_002"], 670);
    EXPECT_EQ(table.GetRow("ID_0006")->_squadSpawnWeights, (std::vector{0, 0, 1, 0}));
    // These neighbouring rows differ, so a shift by a single row would show.
    EXPECT_EQ(table.GetRow("ID_0301")->_loopStartIndex, 30);
    EXPECT_EQ(table.GetRow("ID_0302")->_loopStartIndex, 40);
}

TEST_F(Tables, RunsAreWrittenOutAsIds) {
    // Counts a map once however many battles share it. The parameter is generic because the two
    // tables have different row types.
    const auto distinctMaps = [](const auto& table) {
        std::set<std::string> maps;
        for (const auto& battle : table.Rows) maps.insert(battle._mapIDs.begin(), battle._mapIDs.end());
        return maps.size();
    };
    EXPECT_EQ(distinctMaps(Table_BattleDatabase::Instance()), 257);
    EXPECT_EQ(distinctMaps(Table_SpecialBattleDatabase::Instance()), 147);
}

TEST_F(Tables, EliteAndBossBattlesBringTheRelicsOfTheirTier) {
    // Relic counts by tier; a boss battle brings five relics, the first of them twice.
    const std::map<int, std::vector<int>> counts = {{1, {1}},          {2, {1, 1}},          {3, {1, 1, 1}},
                                                    {4, {1, 1, 1, 1}}, {5, {2, 2, 1, 1, 1}}, {6, {2, 1, 1, 1, 1}}};
    const auto& table = Table_SpecialBattleDatabase::Instance();
    for (size_t i = 0; i < table.Rows.size(); ++i) {
        const Table_SpecialBattleDatabaseRow& battle = table.Rows[i];
        // A tier outside 1 to 6 makes at() throw and so fails the test.
        EXPECT_EQ(battle._relicsCount, counts.at(battle._tier)) << table.rowNames[i];
        // Counts pair with relics by position: {2, 2, 1, 1, 1} needs five ids and stands for seven
        // relics.
        EXPECT_EQ(battle._relics.size(), battle._relicsCount.size()) << table.rowNames[i];
    }
    EXPECT_EQ(table.GetRow("battleID_desert_T6_BOSS_amsahir_001")->_relics,
              (Texts{"RelicID_ENEMY_001", "RelicID_ENEMY_003", "RelicID_ENEMY_RANK102", "RelicID_ENEMY_RANK103",
                     "RelicID_ENEMY_RANK105"}));
}

TEST_F(Tables, RegularArmiesFieldTheirOwnBlock) {
    // Slot by slot, the block numbers that an army of a biome may field; the block's base is added.
    const std::map<std::string, int> bases = {{"plains", 0}, {"snow", 50}, {"desert", 100}, {"forest", 200}};
    // The two kinds of army differ only in the fourth slot: 4 for melee, 6 or 9 for ranged.
    const std::vector<std::set<int>> melee = {{1, 5}, {2}, {3, 7}, {4}};
    const std::vector<std::set<int>> ranged = {{1, 5}, {2}, {3, 7}, {6, 9}};
    const auto& table = Table_EnemyArmy::Instance();
    int regular = 0;
    for (size_t i = 0; i < table.Rows.size(); ++i) {
        const std::string& id = table.rowNames[i];
        // The biome starts after the seven characters of "ArmyID_" and ends at the next
        // underscore: "ArmyID_plains_T3_event005" gives "plains".
        const std::string biome = id.substr(7, id.find('_', 7) - 7);
        // Leaves out other biomes, event armies and tier 3, which need not follow the blocks. The
        // biome check also guarantees that bases.at finds its key below.
        if (!bases.contains(biome) || id.find("event") != std::string::npos || id.find("_T3_") != std::string::npos) {
            continue;
        }
        ++regular;
        const auto& slots = id.find("_ranged_") != std::string::npos ? ranged : melee;
        const auto& squads = table.Rows[i]._squadList;
        // There are four sets of allowed numbers, so a longer list would index past them.
        ASSERT_EQ(squads.size(), 4) << id;
        for (size_t slot = 0; slot < squads.size(); ++slot) {
            // Searching from position 11, where the tier begins, finds the underscore after it for
            // both T1 and T10. "SquadID_AD_T1_001_1_0" gives 001, hence 1; in a snow army 055 less
            // the base of 50 gives 5, which the first slot allows.
            const int number = std::stoi(squads[slot].substr(squads[slot].find('_', 11) + 1, 3)) - bases.at(biome);
            EXPECT_TRUE(slots[slot].contains(number)) << id << " slot " << slot + 1 << ": " << squads[slot];
        }
    }
    // Shows that the filter above let the expected armies through: 84 of the 97 rows.
    EXPECT_EQ(regular, 84);
}

TEST_F(Tables, UnitFiguresKeepTheSpreadOfTheRoster) {
    std::map<float, int> armour, speed;
    std::set<int> healths;
    int emptyAbilities = 0, severalLines = 0, described = 0;
    for (const Table_UnitRow& unit : Table_Unit::Instance().Rows) {
        // Floats work as keys here because the expected values are multiples of a quarter, which
        // binary stores exactly.
        ++armour[unit._armor];
        ++speed[unit._moveSpeed];
        healths.insert(unit._health);
        // Each comparison adds 1 when true and 0 when false.
        emptyAbilities += unit._ability.empty();
        severalLines += unit._ability.find('\n') != std::string::npos;
        described += unit._ability.find(": ") != std::string::npos;
    }
    // The counts add up to the 269 units, as do those of the speeds, so one changed unit moves two
    // of them.
    EXPECT_EQ(armour, (std::map<float, int>{{0, 84}, {1, 43}, {2, 61}, {3, 45}, {4, 8}, {5, 26}, {7, 2}}));
    EXPECT_EQ(speed, (std::map<float, int>{{0, 8},
                                           {0.25f, 2},
                                           {2, 39},
                                           {2.25f, 5},
                                           {2.5f, 61},
                                           {2.75f, 6},
                                           {3, 54},
                                           {3.5f, 20},
                                           {4, 45},
                                           {4.25f, 2},
                                           {5, 20},
                                           {5.5f, 6},
                                           {6, 1}}));
    EXPECT_EQ(healths.size(), 36);
    EXPECT_EQ(emptyAbilities, 163);
    EXPECT_EQ(severalLines, 14);
    EXPECT_EQ(described, 16);
}

TEST_F(Tables, UnitAttacksUseEveryValueOfTheirTimings) {
    // The values are kept as text, because a float read from "0.1" would not equal the double 0.1.
    std::map<std::string, std::set<std::string>> values;
    for (const Table_UnitAttacks_BasicRow& attack : Table_UnitAttacks_Basic::Instance().Rows) {
        for (const char* column : {"castTime", "hitDelay", "attackCooldown", "criticalRate"})
            values[column].insert(attack.GetStringData(column));
    }
    // The sets must match both ways: a new value fails, and so does one that no attack uses any
    // longer. A misspelt column would put an empty text into its set.
    EXPECT_EQ(values["castTime"], (std::set<std::string>{"0", "0.5", "1"}));
    EXPECT_EQ(values["hitDelay"], (std::set<std::string>{"0", "0.2", "0.25", "0.5"}));
    EXPECT_EQ(values["attackCooldown"], (std::set<std::string>{"0", "1", "1.2", "2"}));
    EXPECT_EQ(values["criticalRate"], (std::set<std::string>{"0", "0.1", "0.15", "0.2", "0.25", "0.4"}));
}

TEST_F(Tables, RewardTiersSplitTheirCardChancesAlikeAndOnlyEliteOnesWeighRelics) {
    // Squad, spell and utility shares of the hundred card chances; spells and utilities go rarity by rarity alike.
    const auto expectShares = [](const auto& table, const std::vector<int>& shares) {
        for (size_t i = 0; i < table.Rows.size(); ++i) {
            const auto& row = table.Rows[i];
            SCOPED_TRACE(table.rowNames[i]);
            // Rows are in order of tier, starting with tier 1 at index 0.
            EXPECT_EQ(row._tier, static_cast<int>(i) + 1);
            const std::vector<int> spell = {row._spell_common, row._spell_uncommon, row._spell_rare, row._spell_epic};
            EXPECT_EQ(spell,
                      (std::vector{row._utility_common, row._utility_uncommon, row._utility_rare, row._utility_epic}));
            EXPECT_EQ((std::vector{row._squad_common + row._squad_uncommon + row._squad_rare + row._squad_epic,
                                   spell[0] + spell[1] + spell[2] + spell[3]}),
                      (std::vector{shares[0], shares[1]}));
            // Utilities are covered too, because their epic chance was compared with that of the
            // spells above.
            EXPECT_EQ(row._squad_epic + row._spell_epic, 0);
        }
    };
    expectShares(Table_RandomBattleCardDistribution::Instance(), {40, 30});
    expectShares(Table_EliteBattleCardDistribution::Instance(), {30, 35});
    expectShares(Table_BossBattleCardDistribution::Instance(), {30, 35});

    const auto& elite = Table_EliteBattleCardDistribution::Instance();
    // Items count from zero, so 16 is the first of the three relic columns that end the 19 of an
    // elite row.
    EXPECT_EQ(elite.GetRow("elite_001")->Item(16), "3");
    EXPECT_EQ(elite.GetRow(Table_EliteBattleCardDistribution::rowIds::elite_005)->GetStringData("relic_rare"), "1");
    EXPECT_TRUE(
        elite.Rows[0].ToString().ends_with("{upgraded_chance : 20} {relic_common : 3} {relic_uncommon : 1} "
                                           "{relic_rare : 0} "));
    const auto* boss = Table_BossBattleCardDistribution::Instance().GetRow("boss_004");
    EXPECT_EQ(boss, &Table_BossBattleCardDistribution::Instance().Rows[3]);
    EXPECT_EQ(boss->Length(), 16);
    EXPECT_EQ((std::vector{boss->_minSoul, boss->_maxSoul, boss->_upgraded_chance}), (std::vector{125, 150, 35}));
    EXPECT_TRUE(boss->ToString().ends_with("{upgraded_chance : 35} "));
    // Boss rows have no relic columns, and "_tier" is the name of the field, not of the column.
    for (const char* name : {"relic_rare", "_tier"}) EXPECT_EQ(boss->GetStringData(name), "") << name;
    // One past the last of the 16 columns.
    EXPECT_EQ(boss->Item(16), "");

    const Table_EliteBattleCardDistributionRow bare("elite_007", "7", "200", "225", "0", "20", "10", "0", "0", "15",
                                                    "20", "0", "0", "15", "20", "0", "50", "1", "2", "");
    // The last cell does not convert: it logs a single error and leaves its field at 0, while the
    // cells before it keep their values.
    EXPECT_EQ(Log::TakeErrors(), Texts{"Failed To Convert _relic_rare string:  to int"});
    EXPECT_EQ((std::vector{bare._tier, bare._relic_uncommon, bare._relic_rare}), (std::vector{7, 2, 0}));
}

}  // namespace
