/*
 * Checks how buildings lose points, change sides, yield mana and sink, and how their bars and a
 * destructible follow suit. Each test starts from a prepared practice battle and makes its objects
 * from templates. The runtime sets, the debugger and the player's resources are assets looked up
 * by name, so the tests read there what the buildings did. Hits show their effect at once, while
 * mana, sinking and removal need stepped time.
 */
#include "battle/buildings/building.h"

#include "battle/buildings/building_runtime_sets.h"
#include "battle/buildings/building_ui.h"
#include "battle/buildings/destructible.h"
#include "battle/buildings/destructible_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "engine/data/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "support/shipped_battle_test.h"

namespace {

class Buildings : public ShippedBattleTest {
protected:
    void SetUp() override {
        ShippedBattleTest::SetUp();
        PracticeBattle{}.Prepare();
    }
    static Ref<KM_Building> Raise(const std::string& id) {
        const Ref<KM_Building> building = Instantiate(Templates::Get("buildings/" + id))->GetComponent<KM_Building>();
        // A building is ready only after this call. The test of an unready building makes its own
        // instead of using this helper, because it needs the gap before Init.
        building->Init();
        return building;
    }
};

TEST_F(Buildings, OnlyThePlayerWearsAVillageDownAndItChangesSidesOnce) {
    const Ref<KM_Building> village = Raise("BuildingID_003");
    const Ref<MeshRenderer> roofs = village->Object()->FindDeep("Colours")->GetComponent<MeshRenderer>();
    // Copied before the capture, as the renderer's own colour changes with the owner.
    const Color enemyColor = roofs->color;
    const int points = village->GetMaxHealth();
    village->SaveIncreaseStatMod(5, KM_StatsType::ARMOR);
    village->TakeDamage(100, KM_Allegiance::ENEMY, false, true);
    village->TakeDamage(12, KM_Allegiance::PLAYER, false, false);
    village->TakeDamage(12, KM_Allegiance::PLAYER, false, true);
    // The enemy's 100 counts for nothing. Of the player's two hits of 12, which differ only in the
    // last flag, one loses 5 to armour and the other lands whole: 7 + 12 = 19.
    EXPECT_EQ(village->CurrentAllegiancePoint(), points - 19);

    village->TakeDamage(points, KM_Allegiance::PLAYER, false, true);
    EXPECT_TRUE(Assets::Get<KM_SO_BuildingRuntimeSets>("PlayerBuildings").Containts(village));
    EXPECT_EQ(Assets::Get<KM_SO_BuildingRuntimeSets>("EnemyBuildings").Count(), 0);
    EXPECT_TRUE(village->IsDisabled(KM_Allegiance::PLAYER));
    // The points are full again after the capture, and the surplus of the last hit is not carried
    // over.
    EXPECT_EQ(village->GetCurrentHealth(), points);
    EXPECT_FALSE(roofs->color == enemyColor);

    // Counted after the capture, so that a further hit by the new owner can be seen to add no
    // state.
    const size_t stateChanges = village->StateHistory().size();
    village->TakeDamage(10, KM_Allegiance::PLAYER, false, true);
    EXPECT_EQ(village->StateHistory().size(), stateChanges);
}

TEST_F(Buildings, ABuildingDoesNotTakeItselfForFallenBeforeItIsReady) {
    const Ref<KM_Building> keep = Instantiate(Templates::Get("buildings/BuildingID_002"))->GetComponent<KM_Building>();
    const size_t states = keep->StateHistory().size();
    // These frames run before Init; a new state here would mean that the building judged its
    // health too early.
    StepSeconds(0.5f);
    EXPECT_EQ(keep->StateHistory().size(), states);
    keep->Init();
    keep->TakeDamage(1, KM_Allegiance::PLAYER, false, true);
    EXPECT_FALSE(keep->IsDisabled());
}

TEST_F(Buildings, ACapturedVillagesBarTakesThePlayersColours) {
    const Ref<KM_Building> village = Raise("BuildingID_003");
    village->SetWorldUI(
        Instantiate(Templates::Get<KM_WorldObjectUI>("battle/building_bar"), Instantiate(Templates::Get("ui/canvas"))));
    const Ref<Image> fill = village->BuildingUI()->Object()->FindDeep("Health/Fill")->GetComponent<Image>();
    // Sprites are compared by address, which works because looking one up by name gives the same
    // object each time.
    const Sprite* before = fill->sprite;
    village->TakeDamage(village->GetMaxHealth(), KM_Allegiance::PLAYER, false, true);
    // Without a change of side the colours below would prove nothing, so the test stops here.
    ASSERT_EQ(village->CurrentAllegiance(), KM_Allegiance::PLAYER);
    EXPECT_NE(fill->sprite, before);
    EXPECT_EQ(fill->sprite, &Assets::Get<Sprite>("bar_fill_green"));
}

TEST_F(Buildings, AVillageHandedABarAgainShowsThePointsItHasLeft) {
    const Ref<KM_Building> village = Raise("BuildingID_003");
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    // Each call makes a new bar on the same canvas.
    const auto bar = [&] { return Instantiate(Templates::Get<KM_WorldObjectUI>("battle/building_bar"), canvas); };
    village->SetWorldUI(bar());
    village->TakeDamage(village->GetMaxHealth() / 4, KM_Allegiance::PLAYER, false, true);
    // The second bar was not there for the hit, so it must take the present points when it is
    // handed over.
    village->SetWorldUI(bar());
    const Ref<Image> fill = village->BuildingUI()->Object()->FindDeep("Health/Fill")->GetComponent<Image>();
    // A quarter is gone. The division above rounds down, hence the tolerance: of 1001 points 250
    // are lost, which leaves 0.7502.
    EXPECT_NEAR(fill->fillAmount, 0.75f, 0.01f);
}

TEST_F(Buildings, OnlyThePlayersYieldManaAndOnlyOnceSwitchedOn) {
    auto& debugger = Assets::Get<KM_SO_BattleSceneDebugger>("BattleSceneDebugger");
    // Puts the debugger's own rate and amount in force, so that the sums below do not hang on
    // shipped values.
    debugger.m_ManaRegen_DebugMode = true;
    debugger.m_ManaGenerationRate = 1;
    debugger.m_ManaPerGeneration = 2;
    const auto& mana = Assets::Get<KM_SO_BattleResources>("PlayerResource");
    const Ref<KM_Building> base = Raise("BuildingID_001");
    Raise("BuildingID_003")->SetManaGeneratorStatus(true);
    StepSeconds(1.5f);
    // Time enough for one generation, yet nothing comes: the village is switched on but not the
    // player's, and the base is the player's but not switched on.
    EXPECT_EQ(mana.GetCurrentMana(), 0);
    base->SetManaGeneratorStatus(true);
    StepSeconds(2.5f);
    // Two generations of 2 fit into 2.5 seconds; the spare half second keeps the check away from a
    // tick.
    EXPECT_EQ(mana.GetCurrentMana(), 4);
}

TEST_F(Buildings, ABaseIsHauntedAtATenthAndSinksOnceHoweverOftenItIsHit) {
    const Ref<KM_Building> base = Raise("BuildingID_002");
    const Ref<SceneObject> haunting = base->Object()->Find("Haunting");
    // Two points above the threshold: with 1200 points it starts at 122, the first hit leaves 121
    // and the second 120, which is exactly a tenth and already counts.
    base->SetCurrentHealth(base->GetMaxHealth() / 10 + 2);
    base->TakeDamage(1, KM_Allegiance::PLAYER, false, true);
    EXPECT_FALSE(haunting->IsActive());
    base->TakeDamage(1, KM_Allegiance::PLAYER, false, true);
    EXPECT_TRUE(haunting->IsActive());

    for (int hit = 0; hit < 3; ++hit) base->TakeDamage(100000, KM_Allegiance::PLAYER, false, true);
    StepSeconds(9);
    // Three fatal hits, but the model is only as deep as one sinking takes it.
    EXPECT_NEAR(base->Object()->FindDeep("Model")->LocalPosition().y, -8, 0.01f);
}

TEST_F(Buildings, ADestructibleLeavesItsSetAtOnceAndIsGoneSoonAfter) {
    const auto crates = Instantiate(Templates::Get("buildings/Destructible_001"))->GetComponent<KM_Destructible>();
    const auto& set = Assets::Get<KM_SO_DestructibleRuntimeSets>("Destructibles");
    // The crate gets no Init call, so one frame passes before its health is read.
    Step();
    const int health = crates->CurrentHealth();
    crates->TakeDamage(12, KM_Allegiance::ENEMY, true, true);
    EXPECT_EQ(crates->CurrentHealth(), health - 12);
    crates->RestoreHealth(1000);
    // Healing stops at the health it began with, however much is given.
    EXPECT_EQ(crates->CurrentHealth(), health);
    EXPECT_EQ(set.Count(), 1);

    const Ref<SceneObject> model = crates->Object()->FindDeep("Model");
    const float standing = model->LocalPosition().y;
    // The second hit meets a crate that has already fallen and must not start another descent.
    for (int hit = 0; hit < 2; ++hit) crates->TakeDamage(1000, KM_Allegiance::PLAYER, false, false);
    EXPECT_EQ(set.Count(), 0);
    // Still there after 1.4 seconds and gone by 1.6, although it left the set at the first hit.
    StepSeconds(1.4f);
    EXPECT_TRUE(crates->IsActive());
    StepSeconds(0.2f);
    EXPECT_FALSE(crates->IsActive());
    EXPECT_NEAR(model->LocalPosition().y, standing - 6, 0.01f) << "it came down once";
}

}  // namespace
