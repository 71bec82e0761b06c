/*
 * Exercises units, squads, abilities, buffs and land mines on a flat piece of ground without a
 * battle around them. Definitions are written as JSON and read into assets, the fixture builds the
 * managers, and tests spawn single units or whole squads. Most outcomes appear only after frames
 * have been stepped, since abilities, deaths, squad spawning and mines are worked off over time.
 * The runtime sets of both sides are the shared state: units move between them when they spawn,
 * convert, die or come back. Tests that depend on chance seed the shared generator and predict its
 * rolls with a second one.
 */
#include "battle/units/unit.h"

#include "battle/combat/attack.h"
#include "battle/combat/buff_data.h"
#include "battle/flow/state.h"
#include "battle/units/ability.h"
#include "battle/units/land_mine_data.h"
#include "battle/units/land_mine_manager.h"
#include "battle/units/squad.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_movement.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle/units/unit_ui.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_data.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "engine/animation/animator.h"
#include "engine/data/serializer.h"
#include "engine/data/templates.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

using enum KM_StatsType;

// The numbers below rest on 100 health and 10 armour. The behaviour graph only waits for death, so
// a living soldier does nothing by itself and attacks or moves when a test tells it to.
constexpr const char* kSoldier = R"({ "type": "KM_SO_UnitData", "m_UnitName": "Soldier",
    "m_UnitStats": { "m_HealthPoint": 100, "m_Armor": 10 }, "m_DeadBehavior": "UnitDead", "m_AnimController": "UnitWalk",
    "m_HeadSprite": "circle", "m_HeadBackSprite": "ring", "m_bodySprite": "white", "m_BodyBackSprite": "rounded",
    "m_NormalAttackBehavior": { "type": "KM_SO_UnitAttackMelee", "m_AttackSpeed": 100, "m_HitsPerAttack": 1 },
    "m_UnitBehavior": { "type": "KM_SO_BasicState", "m_Transitions": [ {
        "m_Conditions": [ { "type": "KM_SO_IsUnitDead", "m_Value": true } ],
        "m_TrueState": { "type": "KM_SO_BasicState", "m_Actions": [ { "type": "KM_SO_ExecuteDead" } ] } } ] } })";

// Adds 5 armour while health is below half, so a soldier hurt by 60 goes from 10 to 15.
constexpr const char* kRage = R"({ "type": "KM_SO_Ability",
    "m_RequirementList": [ { "type": "KM_SO_AC_CurrentStats", "m_StatsType": "CURRENT_HEALTH",
        "m_ValueComparisonType": "LESS_THAN", "m_IsUsingPercentage": true, "m_PercentageValue": 0.5 } ],
    "m_EffectList": [ { "type": "KM_SO_AbEf_ChargeStats", "m_StatsType": "ARMOR", "m_CalculationType": "INCREASE",
        "m_Value": 5 } ] })";

template <class T>
T* Define(const char* json) {
    T* asset = nullptr;
    // The definition is read as though it were a field that refers to an asset, so the text must
    // name its type. The pointer stays null if the reader fills in nothing.
    FieldReader("test", true).Read(*Json::Parse(json), FieldTypeOf<T*>(), &asset);
    return asset;
}

void Hurt(Ref<KM_Unit> unit, int damage) {
    // The last argument makes the damage ignore armour, so the health lost equals the number
    // given.
    unit->TakeDamage(damage, KM_Allegiance::NEUTRAL, false, true);
}

/// Level ground from (0, 0) to (40, 40), with the squad and mine managers.
class UnitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both assets are created anew for each test, so modifiers added by one do not reach the
        // next. They are in place before a unit or manager exists.
        hub = Assets::Create<KM_SO_GlobalStatsMod>();
        KM_SenceScripableDataSaver::Instance()->m_PlayerGlobalStatsMod = hub;
        KM_SenceScripableDataSaver::Instance()->gameParameters = Assets::Create<KM_SO_GameParameters>();
        // The ground lies at height 5, and its edges matter to the mine tests, which look for
        // places beyond them.
        const std::vector<Vec3> corners{{0, 5, 0}, {0, 5, 40}, {40, 5, 40}, {40, 5, 0}};
        Make(R"({ "name": "Ground", "layer": 8, "components": { "MeshCollider": {} } })")
            ->GetComponent<MeshCollider>()
            ->SetMesh(corners, std::vector{0, 1, 3, 3, 1, 2});
        Instantiate(Templates::Get("battle/unit_managers"));
        soldier = Define<KM_SO_UnitData>(kSoldier);
        players = &Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits");
        enemies = &Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits");
    }

    Ref<KM_Unit> Spawn(const Vec3& position = {20, 5, 20}) {
        const Ref<KM_Unit> unit = Instantiate(Templates::Get<KM_Unit>("battle/player_unit"), position, kNoRotation);
        // The template carries no unit data of its own, so a unit is usable only after Init. It
        // belongs to no squad, which keeps leaders out of the single-unit tests.
        unit->Init(soldier, KM_Unit::NoCell);
        return unit;
    }
    void SummonSquad(int count) {
        auto* card = Assets::Create<KM_SO_SquadData>();
        card->SetSquadMembers({{soldier, count}});
        // The first member appears at once and the others over the next frames, so callers step
        // before they rely on the whole squad.
        KM_SquadManager::Instance()->SpawnSummonedSquad_Free(card, {20, 5, 20}, true);
    }

    KM_SO_GlobalStatsMod* hub = nullptr;
    KM_SO_UnitData* soldier = nullptr;
    KM_SO_UnitRuntimeSets* players = nullptr;
    KM_SO_UnitRuntimeSets* enemies = nullptr;
};

TEST_F(UnitTest, RoundsAndClampsItsStatsWithItsSidesModifiers) {
    const Ref<KM_Unit> unit = Spawn();
    // 100 - 89.5 = 10.5 gives 10 while 100 - 88.5 = 11.5 gives 12, so halves round to the even
    // number. The other two rows run into the limits of 0 and 9999.
    for (const auto& [increase, expected] : {std::pair{-89.5f, 10}, {-88.5f, 12}, {-120.f, 0}, {12345.f, 9999}}) {
        hub->Unit_IncreaseStatsMods() = {{MAX_HEALTH, increase}};
        EXPECT_EQ(unit->GetMaxHealth(), expected);
    }
    hub->Unit_IncreaseStatsMods().clear();
    unit->SaveIncreaseStatMod(50, MAX_HEALTH);
    // Raising the maximum by 50 lifts the current health with it, from 100 to 150.
    EXPECT_EQ(unit->GetCurrentHealth(), 150);
    unit->SaveMultiplyStatMod(5, ATTACK_SPEED);
    EXPECT_FLOAT_EQ(unit->GetCastTime() + unit->GetAttackAnimTime() + unit->GetAttackCooldown(), 0.5f);
}

TEST_F(UnitTest, ABarShowsItsHealthOnceHurtAndUntilDeath) {
    const Ref<KM_Unit> unit = Spawn();
    const Ref<KM_UnitUI> bar = Instantiate(Templates::Get<KM_UnitUI>("battle/unit_bar"));
    unit->SetWorldUI(bar);
    const Ref<SceneObject> health = bar->Object()->FindDeep("Health");
    EXPECT_FALSE(health->IsActiveSelf());
    Hurt(unit, 0);
    EXPECT_FALSE(health->IsActiveSelf()) << "nothing lost, nothing to show";
    Hurt(unit, 30);
    EXPECT_TRUE(health->IsActiveSelf());
    unit->RestoreHealth(30);
    EXPECT_TRUE(health->IsActiveSelf()) << "healing refreshes the bar and leaves it shown";
    // The unit is back at 100, so this kills it, and the bar goes although it was shown a moment
    // before.
    Hurt(unit, 100);
    EXPECT_FALSE(health->IsActiveSelf());
}

TEST_F(UnitTest, ABarWithItsTextOnReadsHealthOverMaximumFromZero) {
    const Ref<KM_UnitUI> bar =
        Make(R"({ "extends": "battle/unit_bar", "components": { "KM_UnitUI": { "m_ShowHealthText": true } } })")
            ->GetComponent<KM_UnitUI>();
    const Ref<Image> fill = bar->Object()->FindDeep("Fill")->GetComponent<Image>();
    const Ref<SceneObject> text = bar->Object()->FindDeep("Text");
    // 75 of 120 fills 0.625 of the bar. A health of -30 must read as 0 in the text and in the fill
    // alike.
    for (const auto& [current, shown, filled] :
         {std::tuple{75.f, "75/120", 0.625f}, {0.f, "0/120", 0.f}, {-30.f, "0/120", 0.f}, {120.f, "120/120", 1.f}}) {
        bar->UpdateHealthBar(current, 120);
        EXPECT_TRUE(text->IsActiveSelf());
        EXPECT_EQ(text->GetComponent<Label>()->Text(), shown);
        EXPECT_FLOAT_EQ(fill->fillAmount, filled);
    }
}

TEST_F(UnitTest, AReusedBarBringsNoMarkAndWearsItsUnitsSide) {
    const Ref<KM_Unit> marked = Spawn(), unit = Spawn({22, 5, 20});
    const Ref<KM_UnitUI> bar = Instantiate(Templates::Get<KM_UnitUI>("battle/unit_bar"));
    marked->SetWorldUI(bar);
    bar->SetDeadIconVisibility(true);
    // The bar is released by its first unit before the second takes it, as happens when bars are
    // reused. The mark set on it must not travel along.
    marked->RemoveUI();
    unit->SetWorldUI(bar);
    EXPECT_FALSE(bar->Object()->FindDeep("Dead")->IsActiveSelf()) << "the mark was on the bar's last unit";

    const Ref<Image> fill = bar->Object()->FindDeep("Fill")->GetComponent<Image>();
    unit->Convert(enemies);
    EXPECT_EQ(fill->sprite, &Assets::Get<Sprite>("bar_fill_red"));
    // The unit dies as an enemy with a red bar. Bringing it back undoes the conversion, so the
    // colour has to be set again.
    Hurt(unit, 100);
    StepSeconds(1);
    unit->Resurrect();
    EXPECT_EQ(fill->sprite, &Assets::Get<Sprite>("bar_fill_green")) << "brought back on its own side";
}

TEST_F(UnitTest, ACorpseStandsStillAndTopplesByTheRunsSeed) {
    std::set<float> ways;
    for (int seed = 0; seed < 8; ++seed) {
        const Ref<KM_Unit> unit = Spawn();
        // The unit is set moving first, so that standing still afterwards is the work of its
        // death.
        unit->ContinueMovement();
        Random::Seed(seed);
        // A second generator with the same seed foretells the first roll that dying takes from the
        // shared one. Nothing else may draw between the seeding and the blow, or the prediction no
        // longer fits.
        const float first = RandomGenerator(seed).Value();
        Hurt(unit, 100);
        StepSeconds(2);
        EXPECT_FALSE(unit->GetComponent<NavAgent>()->canMove);
        EXPECT_FALSE(unit->MyAnimator()->IsEnabled());
        const float angle = unit->RendererContainerTransform()->LocalRotation().z;
        EXPECT_EQ(angle < 0, first < 0.5f) << "seed " << seed;
        ways.insert(angle < 0 ? -1.f : 1.f);
    }
    // Eight seeds have to produce both directions; otherwise a corpse that fell one way each time
    // could go unnoticed.
    EXPECT_EQ(ways.size(), 2u);
}

TEST_F(UnitTest, ArmourComesOffEveryHitUnlessIgnored) {
    const Ref<KM_Unit> unit = Spawn();
    // 7 damage against 10 armour comes to nothing, not to a gain of 3 health.
    unit->TakeDamage(7, KM_Allegiance::ENEMY, false, false);
    EXPECT_EQ(unit->GetCurrentHealth(), 100);
    Hurt(unit, 7);
    EXPECT_EQ(unit->GetCurrentHealth(), 93);
    // Armour falls to 10 - 20 = -10, which adds to the hit: 7 + 10 = 17, and 93 - 17 = 76.
    unit->SaveIncreaseStatMod(-20, ARMOR);
    unit->TakeDamage(7, KM_Allegiance::ENEMY, true, false);
    EXPECT_EQ(unit->GetCurrentHealth(), 76);
}

TEST_F(UnitTest, RestsAfterItsCountOfAttacksAndForGoodWithACountOfZero) {
    const Ref<KM_Unit> target = Spawn({10, 5, 10});
    // A rest of 10 seconds outlasts the frames simulated, so the unit stops for good after two
    // attacks. A count of 0 rests before the first attack, but with no rest time it has no effect.
    for (const auto& [count, rest, expected] : {std::tuple{2, 10.f, 2}, {0, 10.f, 0}, {0, 0.f, 4}}) {
        soldier->NormalAttackBehavior()->SetAttackCountBeforeRest(count);
        soldier->NormalAttackBehavior()->SetRestTime(rest);
        const Ref<KM_Unit> unit = Spawn();
        int attacks = 0;
        for (int frame = 0; frame < 255; ++frame) {
            const float before = unit->TimePassedAfterAttacking();
            unit->Attack(kFrame, *target, *unit->GetAttackBehavior());
            Step();
            // The time since the last attack grows until an attack sets it back, so a drop from
            // one frame to the next marks an attack.
            attacks += unit->TimePassedAfterAttacking() < before;
        }
        EXPECT_EQ(attacks, expected);
    }
}

TEST_F(UnitTest, CastsForItsCastTimeAsItStandsOnItsFirstFrame) {
    soldier->NormalAttackBehavior()->SetCastTime(1);
    soldier->NormalAttackBehavior()->SetAttackAnimTime(0);
    soldier->NormalAttackBehavior()->SetAttackCooldown(0);
    const Ref<KM_Unit> target = Spawn({10, 5, 10}), unit = Spawn();
    unit->SaveMultiplyStatMod(1, ATTACK_SPEED);
    // With no animation time the attack is over in the frame it starts.
    int frames = 0;
    // One frame passes before counting starts. If no attack comes, the loop ends at 120 frames and
    // the check below fails.
    for (Step(); frames < 120;) {
        const float before = unit->TimePassedAfterAttacking();
        unit->Attack(kFrame, *target, *unit->GetAttackBehavior());
        Step();
        ++frames;
        if (unit->TimePassedAfterAttacking() < before) break;
    }
    EXPECT_NEAR(frames, 31, 1) << "half a second at twice the speed";
}

TEST_F(UnitTest, TheOldestBuffMakesRoomAndAnUnstackableOneIsOnlyRenewed) {
    auto* buff = Define<KM_SO_BuffData>(R"({ "type": "KM_SO_BuffData", "m_BuffID": "Plate", "m_BuffDuration": 1,
        "m_BuffEffects": [ { "type": "KM_SO_BE_ModifyStats", "m_StatsType": "ARMOR", "m_CalculationType": "INCREASE",
                             "m_Value": 1 } ] })");
    auto* renewal =
        Define<KM_SO_BuffData>(R"({ "type": "KM_SO_BuffData", "m_BuffID": "Plate", "m_IsStackable": false })");
    const Ref<KM_Unit> unit = Spawn();
    // Seven are added but armour reads 10 + 5 = 15, so five stacks are held at once.
    for (int i = 0; i < 7; ++i) unit->AddBuff(buff);
    EXPECT_EQ(unit->GetArmor(), 15);
    StepSeconds(0.6f);
    // The renewal shares the ID but is not stackable, so it refreshes one stack and adds none. At
    // 1.2 seconds the other four have passed their 1 second, while the renewed one lasts until
    // 1.6, which leaves 10 + 1.
    unit->AddBuff(renewal);
    StepSeconds(0.6f);
    EXPECT_EQ(unit->GetArmor(), 11);
}

TEST_F(UnitTest, AnAbilityHoldsOnlyWhileItsRequirementsDo) {
    auto* rage = Define<KM_SO_Ability>(kRage);
    const Ref<KM_Unit> unit = Spawn();
    unit->AddTempAbility(rage);
    // Removed before a frame has passed, so the bonus was never granted. Subtracting it anyway
    // would leave 5.
    unit->RemoveTempAbility(rage);
    EXPECT_EQ(unit->GetArmor(), 10) << "an ability that never ran has nothing to take back";

    unit->AddTempAbility(rage);
    Hurt(unit, 60);
    Step(3);
    EXPECT_EQ(unit->GetArmor(), 15);
    unit->RestoreHealth(100);
    Step();
    EXPECT_EQ(unit->GetArmor(), 10);
}

TEST_F(UnitTest, APeriodicAbilityFiresOnceEachPeriodWithinItsRadius) {
    const Ref<KM_Unit> healer = Spawn(), near = Spawn({22, 5, 20}), far = Spawn({26, 5, 20});
    Hurt(near, 50);
    Hurt(far, 50);
    healer->AddTempAbility(Define<KM_SO_Ability>(R"({ "type": "KM_SO_Ability",
        "m_RequirementList": [ { "type": "KM_SO_AC_AbilityNotActiveForPeriod", "m_WaitPeriod": 1 } ],
        "m_EffectList": [ { "type": "KM_SO_AbEf_RestoreHPToNearby", "m_Radius": 3, "m_HealAmount": 4,
                            "m_UnitRuntimeSets": "PlayerUnits" } ] })"));
    StepSeconds(3.5f);
    // Three full periods fit into 3.5 seconds, and 3 * 4 added to 50 makes 62. The far unit stands
    // 6 away, outside the radius of 3.
    EXPECT_EQ(near->GetCurrentHealth(), 62);
    EXPECT_EQ(far->GetCurrentHealth(), 50);
}

TEST_F(UnitTest, APeriodicAbilitysBurstPlaysOutAfterItsOneFrame) {
    const Ref<KM_Unit> healer = Spawn();
    healer->AddTempAbility(Define<KM_SO_Ability>(R"({ "type": "KM_SO_Ability", "m_AbilityVfx": "abilities/mending",
        "m_RequirementList": [ { "type": "KM_SO_AC_AbilityNotActiveForPeriod", "m_WaitPeriod": 1 } ],
        "m_EffectList": [ { "type": "KM_SO_AbEf_RestoreSelfHP", "m_HealAmount": 1 } ] })"));
    // The effect hangs under the unit by the last part of its template's path.
    const Ref<SceneObject> burst = healer->Object()->Find("mending");
    ASSERT_TRUE(burst);
    StepSeconds(1.1f);
    EXPECT_TRUE(burst->IsActive()) << "the ability has ended, but its burst still plays";
    // At 1.9 seconds the first burst is over and the second, due at about 2, has not begun.
    StepSeconds(0.8f);
    EXPECT_FALSE(burst->IsActive());
}

TEST_F(UnitTest, AStatConditionReadsTheStatOrItsShareOfTheUnmodifiedOne) {
    struct Row {
        const char* stat;
        bool percentage;
        const char* comparison;
        float threshold;
        bool holds;
    };
    // Armour is 10 + 2 = 12, or 1.2 of its unmodified 10, and health is 40 of 100. The mana rows
    // divide zero by zero and must come out as a share of 0, which equals 0 and is not more than
    // it.
    const Row rows[] = {
        {"ARMOR", false, "EQUAL", 12, true},
        {"ARMOR", true, "EQUAL", 1.2f, true},
        {"CURRENT_HEALTH", true, "LESS_THAN", 0.5f, true},
        {"CURRENT_HEALTH", false, "EQUAL", 40, true},
        {"ATTACK_SPEED", true, "EQUAL", 1, true},
        {"MANA_GENERATION_RATE", false, "EQUAL", 0, true},
        {"MANA_GENERATION_RATE", true, "EQUAL", 0, true},
        {"MANA_GENERATION_RATE", true, "MORE_THAN", 0, false},
    };
    const Ref<KM_Unit> unit = Spawn();
    unit->SaveIncreaseStatMod(2, ARMOR);
    Hurt(unit, 60);
    for (const Row& row : rows) {
        // The threshold goes into both value fields, and the percentage flag decides which of them
        // is read.
        auto* condition = Define<KM_SO_AbilityCondition>(
            fmt::format(R"({{ "type": "KM_SO_AC_CurrentStats", "m_StatsType": "{}", "m_ValueComparisonType": "{}",
                "m_IsUsingPercentage": {}, "m_PercentageValue": {}, "m_Value": {} }})",
                        row.stat, row.comparison, row.percentage, row.threshold, row.threshold)
                .c_str());
        EXPECT_EQ(condition->IsConditionMeet(*unit, 0), row.holds) << row.stat << " " << row.percentage;
    }

    // The share of damage is read from a roll of its own, after the roll of the value.
    soldier->NormalAttackBehavior()->SetDamage(KM_MinMax(10, 30));
    int seed = 0;
    float first = 0, second = 0;
    for (;; ++seed) {
        RandomGenerator rolls(seed);
        first = RoundHalfEven(rolls.Range(10.f, 30.f));
        second = RoundHalfEven(rolls.Range(10.f, 30.f));
        // Looks for a seed whose first two rolls differ after rounding. With equal rolls the test
        // could not tell which of them the share was read from.
        if (first != second) break;
    }
    auto* share = Define<KM_SO_AbilityCondition>(
        fmt::format(R"({{ "type": "KM_SO_AC_CurrentStats", "m_StatsType": "DAMAGE", "m_ValueComparisonType": "EQUAL",
            "m_IsUsingPercentage": true, "m_PercentageValue": {} }})",
                    second / 20)
            .c_str());
    Random::Seed(seed);
    EXPECT_TRUE(share->IsConditionMeet(*unit, 0)) << "seed " << seed;

    soldier->SetNormalAttackBehavior(nullptr);
    auto* range = Define<KM_SO_AbilityCondition>(R"({ "type": "KM_SO_AC_CurrentStats", "m_StatsType": "ATTACK_RANGE",
        "m_ValueComparisonType": "EQUAL", "m_IsUsingPercentage": true, "m_PercentageValue": 0 })");
    EXPECT_TRUE(range->IsConditionMeet(*Spawn(), 0)) << "a unit without an attack has none of its stats";
}

TEST_F(UnitTest, AnUntargetableUnitIsHiddenOnlyWhileItLives) {
    const Ref<KM_Unit> ghost = Spawn(), shade = Spawn({22, 5, 20});
    ghost->AddTempAbility(Define<KM_SO_Ability>(R"({ "type": "KM_SO_Ability", "m_InvokeOnDead": true,
        "m_EffectList": [ { "type": "KM_SO_AbEf_Untargetable" } ] })"));
    shade->AddTempAbility(Define<KM_SO_Ability>(R"({ "type": "KM_SO_Ability",
        "m_EffectList": [ { "type": "KM_SO_AbEf_Untargetable" } ] })"));
    Step(2);
    EXPECT_FALSE(ghost->Targetable());
    EXPECT_FALSE(shade->Targetable());

    Hurt(ghost, 100);
    Hurt(shade, 100);
    Step(2);
    EXPECT_FALSE(shade->Targetable()) << "a corpse stays out of reach when the ability ends";
    // While the ghost lived, its ability hid it again every frame. The setting can survive two
    // frames only if that has stopped, even though the ability is allowed to run on the dead.
    ghost->SetTargetable(true);
    Step(2);
    EXPECT_TRUE(ghost->Targetable()) << "a corpse is no longer hidden frame by frame";
}

TEST_F(UnitTest, ASummonerFacesItsTargetAndOnlyThenSummons) {
    auto* summon = Define<KM_SO_Ability>(R"({ "type": "KM_SO_Ability", "m_InvokeOnDead": true,
        "m_RequirementList": [ { "type": "KM_SO_AC_CurrentStats", "m_StatsType": "CURRENT_HEALTH",
            "m_ValueComparisonType": "EQUAL_LESS", "m_Value": 50 } ],
        "m_EffectList": [ { "type": "KM_SO_AbEf_SpawnSquad", "m_SquadData": { "type": "KM_SO_SquadData" },
                            "m_IsPlayerSquad": true, "m_SpawnDistance": 2 } ] })");
    // The members are filled in here because the JSON has no way to point at the soldier made in
    // SetUp.
    dynamic_cast<KM_SO_AbEf_SpawnSquad*>(summon->EffectList()[0])->GetSquadData()->SetSquadMembers({{soldier, 1}});
    const auto walks = [](const Ref<KM_Unit>& unit) { return unit->GetComponent<NavAgent>()->canMove; };

    const Ref<KM_Unit> alone = Spawn();
    alone->AddTempAbility(summon);
    alone->ContinueMovement();
    // Leaves 40 health, under the limit of 50, so the requirement holds and only the target is
    // lacking.
    Hurt(alone, 60);
    StepSeconds(1.5f);
    ASSERT_EQ(players->Count(), 1) << "with no target it summons nothing";
    EXPECT_FALSE(walks(alone)) << "and stands until its graph moves it again";

    // One summoner stands still to fight; the other walks until a state that holds it still begins meanwhile.
    const Ref<KM_Unit> fighter = Spawn({10, 5, 20}), walker = Spawn({10, 5, 30}), foe = Spawn({14, 5, 20});
    auto* hold =
        Define<KM_SO_State>(R"({ "type": "KM_SO_BasicState", "m_Actions": [ { "type": "KM_SO_StopMovement" } ] })");
    for (const Ref<KM_Unit>& unit : {fighter, walker}) {
        unit->AddTempAbility(summon);
        // The foe is a target although it is spawned on the same side, so it counts among the
        // players' units below.
        unit->ChangeCurrentTarget(foe);
        Hurt(unit, 60);
    }
    fighter->StopMovement();
    walker->ContinueMovement();
    StepSeconds(0.3f);
    // Enters a state that stops movement while the summons is still under way. When the summons
    // ends, it must not set the walker going again.
    walker->ChangeToState(hold);
    StepSeconds(1.2f);
    // Four units spawned by hand and one from each of the two summoners.
    ASSERT_EQ(players->Count(), 6);
    // The summoned unit stands 2 units from the fighter towards the foe at x = 14, so at 10 + 2.
    // The walker's would be near x = 10.7, outside the tolerance.
    EXPECT_NEAR(players->Entities()[4]->Position().x, 12, 0.5f);
    EXPECT_FALSE(walks(fighter)) << "a fighter held still stays so after its summons";
    EXPECT_FALSE(walks(walker)) << "the state entered meanwhile decides";
}

TEST_F(UnitTest, ComesBackFromDeathOnItsOwnSideWithEachAbilityOnce) {
    auto* rage = Define<KM_SO_Ability>(kRage);
    // The same ability comes from the unit's own data and from its side's modifiers. Both are
    // meant to count, so full effect is 10 + 5 + 5 = 20; granting them again on return would give
    // more.
    soldier->Abilities() = {rage};
    hub->Unit_AdditionalAbilities() = {rage};
    const Ref<KM_Unit> unit = Spawn();
    StepSeconds(0.3f);
    unit->Convert(enemies);
    EXPECT_EQ(unit->Object()->Tag(), KM_Unit::ENEMY_TAG);
    EXPECT_EQ(players->Count(), 0);
    Hurt(unit, 100);
    StepSeconds(1);
    // It fell while converted, so the death is counted against the enemy.
    EXPECT_EQ(KM_SquadManager::Instance()->EnemyUnit_DeadCounter(), 1);

    unit->Resurrect();
    EXPECT_EQ(unit->Allegiance(), KM_Allegiance::PLAYER);
    EXPECT_EQ(players->Count(), 1);
    EXPECT_EQ(enemies->Count(), 0);
    Hurt(unit, 60);
    StepSeconds(2);
    EXPECT_EQ(unit->GetArmor(), 20);
    // Death tints and topples the figure, and both have to be undone.
    EXPECT_EQ(unit->HeadRenderer()->color, Color::White());
    EXPECT_EQ(unit->RendererContainerTransform()->LocalRotation(), kNoRotation);
}

TEST_F(UnitTest, FacesTheWayItGoesAsTheCameraSeesIt) {
    Make(R"({ "name": "Camera", "position": [20, 30, -10], "components": { "Camera": {} } })");
    const Ref<KM_Unit> unit = Spawn();
    for (const Vec3& direction : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
        unit->UpdateSpriteFacingByDirection(direction);
        // The camera stands at low z and looks along the field, so a positive z leads away from
        // it. The unit then shows its back and its head is drawn before the body, while the sign
        // of x mirrors the figure.
        const bool away = direction.z > 0;
        EXPECT_EQ(unit->RendererContainerTransform()->LocalScale().x, direction.x);
        EXPECT_EQ(unit->BodyRenderer()->sprite, away ? soldier->BodyBackSprite() : soldier->BodySprite());
        EXPECT_EQ(unit->HeadRenderer()->order < unit->BodyRenderer()->order, away);
    }
}

TEST_F(UnitTest, AStoppedUnitStillFollowsWhereItsTargetGoes) {
    const Ref<KM_Unit> unit = Spawn();
    const Ref<SceneObject> marker = Make(R"({ "name": "Marker", "position": [30, 5, 20] })");
    unit->MoveToTarget(marker);
    unit->StopMovement();
    // The target moves only after the stop, so a destination fixed at the time of the order would
    // still read (30, 5, 20).
    marker->SetPosition({30, 5, 30});
    Step();
    const std::optional<Vec3>& destination = unit->GetComponent<NavAgent>()->Destination();
    ASSERT_TRUE(destination);
    EXPECT_EQ(*destination, Vec3(30, 5, 30));
}

TEST_F(UnitTest, AUnitGoingStraightUpOrDownKeepsItsFacing) {
    Make(R"({ "name": "Camera", "position": [20, 30, -10], "components": { "Camera": {} } })");
    auto* facing = Define<KM_SO_StateAction>(R"({ "type": "KM_SO_UnitFacingPath" })");
    const Ref<KM_Unit> unit = Spawn();
    // Turns the unit left and away first, since a fall that reset the facing to its default would
    // otherwise not show.
    unit->UpdateSpriteFacingByDirection({-1, 0, 1});
    const Vec3 turned = unit->RendererContainerTransform()->LocalScale();
    ASSERT_EQ(turned.x, -1);
    // The move since the last position is purely vertical, so there is no direction on the plan to
    // face.
    unit->SetPosition(unit->LastPosition() + Vec3(0, -0.5f, 0));
    facing->UpdateAction(*unit);
    EXPECT_EQ(unit->RendererContainerTransform()->LocalScale(), turned);
    EXPECT_EQ(unit->BodyRenderer()->sprite, soldier->BodyBackSprite());
}

TEST_F(UnitTest, SquadMembersStandOnARingLeaderAhead) {
    const Vec3 target(10, 0, 10);
    // Places go round in equal turns from straight ahead: with four members, a quarter turn each
    // at radius 1.
    const Vec3 ring[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 place = KM_UnitMovement::GetAdjustedPosition(i, 4, target, 1);
        EXPECT_NEAR(Distance(place, target + ring[i]), 0, 1e-5f) << "member " << i;
    }
    SummonSquad(3);
    const Ref<KM_Unit> first = players->Entities().at(0);
    EXPECT_EQ(first->Object()->Name(), "Soldier0");
    EXPECT_NEAR(Distance(first->Position(), Vec3(20, 6.5f, 20.75f)), 0, 1e-5f) << "0.75 ahead, 1.5 up";
}

TEST_F(UnitTest, SquadsSpawnHalfASecondApart) {
    SummonSquad(3);
    SummonSquad(2);
    StepSeconds(0.4f);
    // The second squad is still waiting at 0.4 seconds and has arrived by 0.7.
    EXPECT_EQ(players->Count(), 3);
    StepSeconds(0.3f);
    EXPECT_EQ(players->Count(), 5);
}

TEST_F(UnitTest, ASquadReplacesItsLeaderRetiresAndIsReusedAsNew) {
    const auto& squads = Assets::Get<KM_SO_SquadRuntimeSets>("Squads");
    SummonSquad(3);
    Step(5);
    const std::vector<Ref<KM_Unit>> units = players->Entities();
    // Taken while the unit follows a leader, since following changes the mass. The end of the test
    // compares against it.
    const float followerMass = units[2]->MyRig()->mass;
    EXPECT_EQ(units[2]->GetLeader(), units[0]);

    Hurt(units[0], 100);
    Step(2);
    EXPECT_TRUE(units[1]->IsLeader());
    EXPECT_EQ(units[2]->GetLeader(), units[1]);

    // The first unit is struck again although it is dead. The counter of 3 shows that it is not
    // counted twice.
    for (const Ref<KM_Unit>& unit : units) Hurt(unit, 100);
    ASSERT_TRUE(StepUntil([&] { return squads.Count() == 0; }));
    EXPECT_EQ(players->Count(), 0);
    EXPECT_EQ(KM_SquadManager::Instance()->PlayerUnit_DeadCounter(), 3);

    SummonSquad(3);
    Step(5);
    // The same objects return in the same order, so they are reused and not created again. The
    // mass check shows that the change made for followers does not pile up from one life to the
    // next.
    EXPECT_EQ(players->Entities(), units);
    EXPECT_EQ(units[2]->MyRig()->mass, followerMass);
}

TEST_F(UnitTest, AReusedUnitTakesItsSidesAbilitiesOnce) {
    hub->Unit_AdditionalAbilities() = {Define<KM_SO_Ability>(kRage)};
    SummonSquad(1);
    StepSeconds(0.8f);
    const Ref<KM_Unit> unit = players->Entities().at(0);
    Hurt(unit, 100);
    ASSERT_TRUE(StepUntil([&] { return players->Count() == 0; }));

    SummonSquad(1);
    StepSeconds(0.8f);
    // Makes sure that this is the unit from the first squad; a new one would prove nothing about
    // reuse.
    ASSERT_EQ(players->Entities().at(0), unit);
    Hurt(unit, 60);
    Step(2);
    // 10 + 5. An ability left over from the first life would add another 5.
    EXPECT_EQ(unit->GetArmor(), 15);
}

TEST_F(UnitTest, AFirstUnitThatFallsWhileItsSquadSpawnsLeadsNoMore) {
    SummonSquad(3);
    // The other two members have not spawned yet, so the blow falls on a squad of one.
    ASSERT_EQ(players->Count(), 1);
    const Ref<KM_Unit> fallen = players->Entities().at(0);
    Hurt(fallen, 100);
    Step(5);
    const std::vector<Ref<KM_Unit>> units = players->Entities();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_TRUE(units[1]->IsLeader());
    EXPECT_EQ(units[2]->GetLeader(), units[1]);
    // Led by the living from the first, the last follower has been given a leader once.
    EXPECT_FLOAT_EQ(units[2]->MyRig()->mass, 1.5f * units[1]->MyRig()->mass);
}

TEST_F(UnitTest, ASquadNeitherFollowsNorIsLedByAUnitThatChangedSides) {
    SummonSquad(4);
    Step(2);
    // The leader changes sides while later members are still arriving. A leader must then be
    // chosen from those who remain, in each frame of the spawning.
    players->Entities().front()->Convert(enemies);
    const Ref<KM_Squad> squad = Assets::Get<KM_SO_SquadRuntimeSets>("Squads").GetObject(0);
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        EXPECT_FALSE(squad->CurrentLeader()->IsConverted()) << "while spawning, frame " << frame;
    }
    const std::vector<Ref<KM_Unit>> units = squad->UnitList();
    // A converted unit stays on the squad's list, so the list's indexes still match the order of
    // spawning.
    ASSERT_EQ(units.size(), 4u);
    EXPECT_TRUE(units[1]->IsLeader());
    EXPECT_EQ(units[3]->GetLeader(), units[1]);

    // The next in line has changed sides, so the lead passes over it to the last member when the
    // leader falls.
    units[2]->Convert(enemies);
    Hurt(units[1], 100);
    Step(2);
    EXPECT_TRUE(units[3]->IsLeader());
    EXPECT_FALSE(units[2]->GetLeader());
    EXPECT_FALSE(units[0]->GetLeader());
}

TEST_F(UnitTest, AMineTicksUntilItsTimeIsUp) {
    auto* mine = Define<KM_SO_LandMineData>(R"({ "type": "KM_SO_LandMineData", "m_Prefab": "battle/land_mine",
        "m_EffectRadius": 2, "m_UpdateTick": 1, "m_LifeTime": 3.5, "m_LandMineEffects": [
            { "type": "KM_SO_LME_Damage", "m_DamageOverTime": 15, "m_TargetUnitRuntimeSet": "PlayerUnits" } ] })");
    const Ref<KM_Unit> inside = Spawn({21, 5, 20}), outside = Spawn({23, 5, 20});
    KM_LandMineManager::Instance()->SpawnLandMine(mine, {20, 5, 20});
    StepSeconds(5);
    // Each tick does 15 - 10 armour = 5 damage. Ticks at 1, 2 and 3 seconds fit into the life of
    // 3.5, so 15 health is lost.
    EXPECT_EQ(inside->GetCurrentHealth(), 85);
    EXPECT_EQ(outside->GetCurrentHealth(), 100);
    EXPECT_EQ(Assets::Get<KM_SO_LandMineRuntimeSets>("LandMines").Count(), 0);
}

TEST_F(UnitTest, AMineRestsWhileTheBattleIsPaused) {
    auto* mine = Define<KM_SO_LandMineData>(R"({ "type": "KM_SO_LandMineData", "m_Prefab": "battle/land_mine",
        "m_EffectRadius": 2, "m_UpdateTick": 0, "m_LifeTime": 1, "m_LandMineEffects": [
            { "type": "KM_SO_LME_Damage", "m_DamageOverTime": 1, "m_TargetUnitRuntimeSet": "PlayerUnits",
              "m_IgnoreArmor": true } ] })");
    const Ref<KM_Unit> inside = Spawn({21, 5, 20});
    Time::SetScale(0);
    KM_LandMineManager::Instance()->SpawnLandMine(mine, {20, 5, 20});
    // With a tick of 0 the mine strikes in each frame that time moves. Ten frames at a time scale
    // of 0 do nothing, and the three after it cost 1 health each.
    Step(10);
    EXPECT_EQ(inside->GetCurrentHealth(), 100);
    Time::SetScale(1);
    Step(3);
    EXPECT_EQ(inside->GetCurrentHealth(), 97);
}

TEST_F(UnitTest, MinesAreLaidOnlyWhereThereIsGround) {
    const Ref<KM_LandMineManager> mines = KM_LandMineManager::Instance();
    EXPECT_EQ(mines->GetRandomLandMinePos({20, 6, 21}, 2, 1, 3).size(), 3u);
    // There are five places to choose from here, however many are asked for. Near the edge at x =
    // 1 two of them have no ground beneath, and three are left.
    EXPECT_EQ(mines->GetRandomLandMinePos({20, 6, 21}, 2, 1, 99).size(), 5u);
    EXPECT_EQ(mines->GetRandomLandMinePos({1, 6, 21}, 2, 1, 99).size(), 3u);
}

TEST_F(UnitTest, AMineAtTheMidpointOnTheGroundIsNotLaidTwice) {
    const Ref<KM_LandMineManager> mines = KM_LandMineManager::Instance();
    Make(R"({ "name": "Ledge", "layer": 8, "components": { "MeshCollider": {} } })")
        ->GetComponent<MeshCollider>()
        ->SetMesh(std::vector<Vec3>{{0, 5.7f, 0}, {0, 5.7f, 12}, {12, 5.7f, 12}, {12, 5.7f, 0}},
                  std::vector{0, 1, 3, 3, 1, 2});
    std::vector<Vec3> midPoints{{20, 5, 21}};
    for (const Vec3& from : {Vec3(37.3f, 41.9f, 29.1f), Vec3(-13.1f, 23.3f, 44.7f)}) {
        // The line runs through a point on the ledge and as far again beyond it, so it crosses the
        // surface for certain. The slanting start gives a hit whose coordinates carry rounding,
        // which an exact comparison of positions could miss.
        const std::optional<RaycastHit> aim = Physics::Linecast(from, from + (Vec3(6.1f, 5.7f, 5.3f) - from) * 2.f);
        ASSERT_TRUE(aim);
        midPoints.push_back(aim->point);
    }
    for (const Vec3& midPoint : midPoints) {
        const std::vector<Vec3> laid = mines->GetRandomLandMinePos(midPoint, 2, 1, 99);
        ASSERT_EQ(laid.size(), 4u) << midPoint.x;
        EXPECT_EQ(laid.front(), midPoint);
        // Mines other than the first lie about 2 away, so one nearer than 1.9 would be the
        // midpoint laid a second time.
        for (const Vec3& other : std::span(laid).subspan(1)) EXPECT_GT(Distance(other, midPoint), 1.9f);
    }
}

}  // namespace
