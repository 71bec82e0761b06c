/*
 * Stages one small fight for each row of a table and steps it until the row's check holds, failing
 * when 45 seconds pass first. A row names a squad, the way its scene is set up and a predicate
 * over that scene. The dummies are placed and the ally wounded before the unit under test arrives,
 * so the ally's recorded health is a baseline for measuring heals. A separate test stuns a walking
 * unit and measures how far it gets.
 */
#include "battle/combat/buff_data.h"

#include "battle/units/runtime_sets.h"
#include "battle/units/unit_data.h"
#include "cards/staged_battle_test.h"
#include "engine/data/strings.h"
#include "engine/physics/body.h"

namespace {

/// The unit on trial, a wounded dummy of its own side and a dummy to fight.
struct Scene {
    // Only the unit is set in the Alone and WoundedAlone setups, so the checks of those rows must
    // not touch the other three.
    Ref<KM_Unit> unit, ally, foe, bystander;
    int allyHealth = 0;
};
using Check = std::function<bool(const Scene&)>;

enum class Setup { Fight, Alone, Wounded, WoundedAlone, Killed };

struct Case {
    const char* name;
    // Written without the SquadID_ prefix, which the test adds. An id starting with AD stands on
    // the player's side, any other against it.
    const char* squad;
    Setup setup;
    Check shows;
};

// The pointer to member picks the unit when the check runs, as no scene exists yet when the table
// is built. The buff name is kept as a bare pointer, so pass a literal.
Check Has(Ref<KM_Unit> Scene::*who, const char* buff) {
    return [=](const Scene& scene) { return (scene.*who)->IsBuffExisted(std::string("Buff_") + buff); };
}

/// A stat of 100 would come out so.
Check Makes(KM_StatsType stat, float value) {
    return [=](const Scene& scene) { return std::abs(scene.unit->GetModifiedStats(100, stat) - value) < 0.01f; };
}

// Asks for the exact sum: an ally recorded at 500 must stand at 520 for an amount of 20, and 540
// would not do.
Check HealsAlly(int amount) {
    return [=](const Scene& scene) { return scene.ally->GetCurrentHealth() == scene.allyHealth + amount; };
}

// Looks for the kind within the unit id, so a row can leave out the rest of the id. A unit that
// was placed and not summoned does not count, even if its id fits.
Check Summons(const char* kind) {
    return [=](const Scene& scene) {
        return std::ranges::any_of(scene.unit->UnitRuntimeSets()->Entities(), [&](const Ref<KM_Unit>& unit) {
            return unit->IsSummonedUnit() && Contains(unit->UnitData()->UnitId(), kind);
        });
    };
}

int Lost(const Ref<KM_Unit>& unit) {
    return unit->GetMaxHealth() - unit->GetCurrentHealth();
}

bool IsUntargetable(const Scene& scene) {
    return !scene.unit->Targetable();
}

// The 0.6 is the share the test passes to Wound, and the two must change together. With 200
// maximum health, 120 lost fails and 119 passes.
bool Recovers(const Scene& scene) {
    return Lost(scene.unit) < RoundToInt(0.6f * scene.unit->GetMaxHealth());
}

// The product drops the vertical part, so a foe that merely falls or bounces does not count as
// pushed.
bool PushesFoe(const Scene& scene) {
    return glm::length(scene.foe->MyRig()->velocity * Vec3(1, 0, 1)) > 2;
}

using enum KM_StatsType;
using enum Setup;
// Each name becomes part of a test name, so it must be unique and hold nothing but letters, digits
// and underscores. One squad may serve several rows, as LA_T10_002_1_0 does for three abilities.
const Case kCases[] = {
    {"Stealth", "AD_T1_001_2_5", Alone, IsUntargetable},
    {"Evasion", "AD_T2_004_2_2", Fight, IsUntargetable},
    {"Ambush", "AD_T4_003_1_0", Alone, Makes(DAMAGE, 200)},
    {"IronSkin", "AD_T2_003_2_2", WoundedAlone, Makes(ARMOR, 106)},
    {"Fortify", "AD_T1_002_2_4", Fight, Makes(ARMOR, 104)},
    {"Enrage", "AD_T2_001_1_0", WoundedAlone, Makes(ATTACK_SPEED, 160)},
    {"Haste", "AD_T4_005_2_5", Alone, Makes(MOVE_SPEED, 130)},
    {"Charge", "AD_T3_001_2_2", Alone, Makes(MOVE_SPEED, 150)},
    {"Regeneration", "AD_T2_003_2_3", WoundedAlone, Recovers},
    {"ExplosiveFinish", "AD_T99_002_2_2", Killed, [](const Scene& scene) { return Lost(scene.foe) == 39; }},
    {"EnemyExplosiveFinish", "LA_T1_151_2_2", Killed, [](const Scene& scene) { return Lost(scene.foe) >= 39; }},
    {"FinalBurn", "AD_T3_004_1_0", Killed, Has(&Scene::foe, "Burning")},
    {"Burst", "AD_T2_007_1_0", Killed, Summons("AD_T1_005")},
    {"Battlecry", "AD_T2_001_2_4", Fight, Has(&Scene::ally, "Roused")},
    {"IncitingAura", "AD_T3_006_1_0", Fight, Has(&Scene::ally, "Incited")},
    {"IntimidatingAura", "LA_T3_110_1_0", Fight, Has(&Scene::foe, "Intimidated")},
    {"CallOfDeath", "AD_T3_003_1_0", Fight, Has(&Scene::foe, "Held")},
    {"HeavyImpact", "AD_T1_004_2_3", Fight, PushesFoe},
    {"BrutalImpact", "AD_T4_005_1_0", Fight,
     [](const Scene& scene) {
         return Has(&Scene::foe, "Flattened")(scene) || Has(&Scene::bystander, "Flattened")(scene);
     }},
    {"StunAttack", "AD_T2_003_2_4", Fight, Has(&Scene::foe, "Dazed")},
    {"Heal", "AD_T2_005_1_0", Fight, HealsAlly(20)},
    {"GreaterHeal", "LA_T3_160_1_0", Fight, HealsAlly(60)},
    {"SummonSkeletons", "AD_T99_001_1_0", Alone, Summons("AD_T1_001")},
    {"SummonFiends", "AD_T3_007_1_0", Alone, Summons("AD_T1_005")},
    {"SummonRams", "LA_T2_009_1_0", Fight, Summons("LA_T1_005")},
    {"SummonBears", "LA_T2_059_1_0", Fight, Summons("LA_T1_055")},
    {"SummonBeetles", "LA_T2_109_1_0", Fight, Summons("LA_T1_105")},
    {"SummonBoars", "LA_T2_209_1_0", Fight, Summons("LA_T1_205")},
    {"FreezeAttack", "AD_T4_002_2_4", Fight, Has(&Scene::foe, "Chilled")},
    {"PoisonAttack", "AD_T1_003_2_4", Fight, Has(&Scene::foe, "Poisoned")},
    {"BurningAttack", "AD_T1_003_2_5", Fight, Has(&Scene::foe, "Burning")},
    {"ArmorBreaker", "AD_T2_002_2_5", Fight, Has(&Scene::foe, "Dented")},
    {"InjuringAttack", "AD_T2_002_2_4", Fight, Has(&Scene::foe, "Injured")},
    {"SelfDestruct", "AD_T2_006_1_0", Fight,
     [](const Scene& scene) { return scene.unit->IsDead() && Lost(scene.foe) > 300; }},
    {"Avalanche", "LA_T10_001_1_0", Fight, Has(&Scene::bystander, "Chilled")},
    {"ChainAttack", "LA_T10_002_1_0", Fight,
     [](const Scene& scene) { return Lost(scene.foe) > 0 && Lost(scene.bystander) > 0; }},
    {"Quicksand", "LA_T10_002_1_0", Fight, Has(&Scene::foe, "Sinking")},
    {"CostlyWish", "LA_T10_002_1_0", Fight,
     [](const Scene& scene) { return Lost(scene.unit) >= 1800 && Summons("LA_T1_102")(scene); }},
    {"Brambles", "LA_T10_003_1_0", Fight, Has(&Scene::foe, "Snagged")},
    {"LickWounds", "LA_T10_003_1_0", Wounded, Recovers},
};

class Ability : public StagedBattleTest, public testing::WithParamInterface<Case> {
protected:
    Ref<KM_Unit> StandSturdyDummy(bool ofPlayer, const Vec3& offset) {
        const Ref<KM_Unit> dummy = Stand(kDummy, ofPlayer, offset);
        dummy->SaveIncreaseStatMod(9000, MAX_HEALTH);
        return dummy;
    }
};

TEST_P(Ability, ShowsInABattle) {
    const Case& row = GetParam();
    const bool ofPlayer = std::string_view(row.squad).starts_with("AD");
    StartQuietBattle();
    FindStage(18);

    Scene scene;
    if (row.setup != Alone && row.setup != WoundedAlone) {
        scene.foe = StandSturdyDummy(!ofPlayer, {2, 0, 0});
        scene.bystander = StandSturdyDummy(!ofPlayer, {4.5f, 0, 1});
        scene.ally = StandSturdyDummy(ofPlayer, {0, 0, 2.5f});
        // Half wounded, so that a heal has missing health to restore.
        Wound(*scene.ally, 0.5f);
        scene.allyHealth = scene.ally->GetCurrentHealth();
    }
    scene.unit = Stand(std::string("SquadID_") + row.squad, ofPlayer, {0, 0, 0});
    if (row.setup == Wounded || row.setup == WoundedAlone) Wound(*scene.unit, 0.6f);
    if (row.setup == Killed) {
        // It falls in the fight, facing its foe, as a summon on its death needs.
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(scene.unit->GetCurrentTarget()); }, 3));
        Wound(*scene.unit, 1);
    }

    // Long enough for the slowest, Summon Boars, which first calls after 40 s.
    EXPECT_TRUE(StepUntil([&] { return row.shows(scene); }, 45));
}
INSTANTIATE_TEST_SUITE_P(Every, Ability, testing::ValuesIn(kCases), [](const auto& row) { return row.param.name; });

class Stun : public StagedBattleTest {};

// The unit gets a second to start walking before the buff lands. It must stay within 0.2 of that
// spot for 1.9 seconds, then be more than 1 away at 2.9 seconds, so the stun has to end between
// the two readings with time left to walk.
TEST_F(Stun, HoldsAWalkerUntilItWearsOff) {
    StartQuietBattle();
    FindStage(12);
    const Ref<KM_Unit> unit = Stand("SquadID_AD_T2_003_1_0", true, {0, 0, 0});
    StepSeconds(1);
    unit->AddBuff(&Assets::Get<KM_SO_BuffData>("Buff_Flattened"));
    const Vec3 stunnedAt = unit->Position();
    StepSeconds(1.9f);
    EXPECT_LT(Distance(unit->Position(), stunnedAt), 0.2f);
    StepSeconds(1);
    EXPECT_GT(Distance(unit->Position(), stunnedAt), 1);
}

}  // namespace
