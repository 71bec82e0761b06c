/*
 * Checks the random picks behind a campaign: battles by tier and biome, maps, elite battles and
 * the squads of a spawn chunk. Picks that take a seed must repeat for the same seed and leave the
 * shared generator alone, while a squad is drawn by weight and tested over many draws.
 */
#include "battle/flow/battle_data.h"

#include "battle/flow/boss.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/map/map_database.h"
#include "support/game_test.h"

namespace {

using BattlePicks = GameTest;

TEST_F(BattlePicks, KeepToTierAndBiomeAvoidTheLastBattleAndMapAndSpareTheSharedGenerator) {
    const auto& battles = Assets::Get<KM_SO_BattleDataList>("BattleDatabase");
    // A copy of the generator; if its next number still matches the shared one at the end, no pick
    // has drawn from that.
    RandomGenerator untouched = Random::State();
    for (int seed = 0; seed < 40; ++seed) {
        KM_SO_BattleData* first = battles.GetRandomBattleData(seed, 2, KM_Biome::Biome::SNOW, "");
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->IsRandomBattle() && first->Tier() == 2 && first->Biome() == KM_Biome::Biome::SNOW);
        EXPECT_EQ(battles.GetRandomBattleData(seed, 2, KM_Biome::Biome::SNOW, ""), first);
        EXPECT_NE(battles.GetRandomBattleData(seed, 2, KM_Biome::Biome::SNOW, first->BattleID()), first);

        KM_SO_MapData* map = first->GetRandomMapData(seed, "");
        // The last map may come again only when the battle has no other.
        EXPECT_EQ(first->GetRandomMapData(seed, map->MapName()) == map, first->MapDataList().size() == 1);
    }
    EXPECT_FALSE(battles.GetRandomBattleData(1, 999, KM_Biome::Biome::SNOW, ""));
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(BattlePicks, EliteTiersBeyondTheLastUseTheLast) {
    KM_SO_Boss boss;
    // Added out of order, so a lookup by position instead of tier would give the wrong one.
    boss.AddEliteBattle("third", 3);
    boss.AddEliteBattle("first", 1);
    EXPECT_EQ(boss.GetRandomEliteBattle(5, 1), "first");
    EXPECT_EQ(boss.GetRandomEliteBattle(5, 7), "third");
}

TEST_F(BattlePicks, AChunkDrawsByWeightAndNeverAWeightlessSquad) {
    const KM_EnemySpawnChunk chunk(3, 10, {1, 0, 3});
    int drawn[3] = {};
    for (int i = 0; i < 2000; ++i) ++drawn[chunk.GetSquadToSpawnIndex()];
    // Weight 1 of 4 gives 500 of 2000 draws; the margin of 80 is about four standard deviations.
    EXPECT_NEAR(drawn[0], 500, 80);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_EQ(KM_EnemySpawnChunk(3, 10, {0, 0}).GetSquadToSpawnIndex(), -1);
    // A first argument of 0 gives -1 too, even with a squad that has weight.
    EXPECT_EQ(KM_EnemySpawnChunk(0, 10, {1}).GetSquadToSpawnIndex(), -1);
}

}  // namespace
