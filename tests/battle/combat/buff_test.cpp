/*
 * Gives units buffs that last three seconds and steps time past their ticks and ends to see what
 * they do and whether it is taken back. Each test wraps one effect, written as JSON, in a new
 * definition. These definitions share one id, and the tests rely on it to have repeated buffs
 * treated as the same one. Waits stop a little before or after a buff's end rather than on it.
 */
#include "battle/combat/buff_data.h"
#include "battle/combat/buff_icon.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "support/skirmish_test.h"

namespace {

class Buffs : public SkirmishTest {
protected:
    static KM_SO_BuffData* ForThreeSeconds(const std::string& effect, bool stacks = true) {
        return Define<KM_SO_BuffData>(fmt::format(
            R"({{ "type": "KM_SO_BuffData", "m_BuffID": "test", "m_BuffDuration": 3, "m_IsStackable": {},
                  "m_BuffEffects": [ {{ {} }} ] }})",
            stacks, effect));
    }
    static constexpr const char* kArmour =
        R"("type": "KM_SO_BE_ModifyStats", "m_StatsType": "ARMOR", "m_CalculationType": "INCREASE", "m_Value": 2)";
};

TEST_F(Buffs, PoisonEndsBeforeItsLastTick) {
    const Ref<KM_Unit> unit = Dummy(At(20, 20));
    unit->AddBuff(ForThreeSeconds(R"("type": "KM_SO_BE_Poison", "m_DamageOvertime": 7, "m_UpdateTick": 1.01)"));
    StepSeconds(5);
    // Ticks fall at 1.01 and 2.02 seconds; the third, at 3.03, comes after the end. That makes 2 x
    // 7 = 14.
    EXPECT_EQ(Wounds(unit), 14);
}

TEST_F(Buffs, AnIconBlinksNearItsEndAndStopsWhenItsBuffIsRenewed) {
    const Ref<KM_BuffIcon> icon =
        Instantiate(Templates::Get<KM_BuffIcon>("battle/buff_icon"), Instantiate(Templates::Get("ui/canvas")));
    icon->Init(nullptr);
    // One icon goes through these in order, because the last step has to stop the blinking that
    // the second began.
    for (const auto& [left, blinks] : {std::pair{1.5f, false}, {0.3f, true}, {3.f, false}}) {
        icon->UpdateBuffDurationVfx(left, 3);
        EXPECT_EQ(icon->IsBlinking(), blinks) << left;
    }
}

TEST_F(Buffs, StackUpToTheLimitOrRefreshAndAreTakenBack) {
    const Ref<KM_Unit> stacked = Dummy(At(20, 20)), refreshed = Dummy(At(30, 20));
    for (int i = 0; i < 7; ++i) stacked->AddBuff(ForThreeSeconds(kArmour));
    refreshed->AddBuff(ForThreeSeconds(kArmour, false));
    StepSeconds(2);
    // Seven buffs of 2 would make 14; the limit keeps five of them.
    EXPECT_EQ(stacked->GetArmor(), 10);
    // Renewed after 2 seconds, the buff now runs until the fifth. At 4 seconds the stacked ones
    // are gone and this one still holds; at 6 it is gone too.
    refreshed->AddBuff(ForThreeSeconds(kArmour, false));
    StepSeconds(2);
    EXPECT_EQ(stacked->GetArmor(), 0);
    EXPECT_EQ(refreshed->GetArmor(), 2);
    StepSeconds(2);
    EXPECT_EQ(refreshed->GetArmor(), 0);
}

TEST_F(Buffs, WithNoRoomForBuffsAUnitKeepsOnlyTheNewest) {
    auto* parameters = Assets::Create<KM_SO_GameParameters>();
    // Must be in place before the buffs are added.
    parameters->MAX_UNIT_BUFF_COUNT = 0;
    KM_SenceScripableDataSaver::Instance()->gameParameters = parameters;
    const Ref<KM_Unit> unit = Dummy(At(20, 20));
    for (int i = 0; i < 3; ++i) unit->AddBuff(ForThreeSeconds(kArmour));
    // Neither 0 nor 6: each new buff pushes out the one before, and its armour goes with it.
    EXPECT_EQ(unit->GetArmor(), 2);
}

TEST_F(Buffs, AStunnedUnitNeitherWalksNorStrikesUntilItWearsOff) {
    const Ref<KM_Unit> foe = Dummy(At(26, 20));
    const Ref<KM_Unit> walker = Spawn(Kind(Attack("Melee")), At(20, 20));
    const Ref<KM_Unit> fighter = Spawn(Kind(Attack("Melee")), At(27, 20));
    // The walker starts 6 away and shows movement; the fighter starts 1 away and shows strikes.
    for (const Ref<KM_Unit>& unit : {walker, fighter}) unit->AddBuff(ForThreeSeconds(R"("type": "KM_SO_BE_Stun")"));
    StepSeconds(2.9f);
    EXPECT_NEAR(walker->Position().x, 20, 0.1f);
    EXPECT_EQ(Wounds(foe), 0);
    StepSeconds(1);
    EXPECT_GT(walker->Position().x, 23);
    EXPECT_GT(Wounds(foe), 0);
}

TEST_F(Buffs, AConvertedUnitFightsItsOldSideAndComesBack) {
    const Ref<KM_Unit> comrade = Dummy(At(22, 20));
    const Ref<KM_Unit> turncoat = Spawn(Kind(Attack("Melee")), At(20, 20), kEnemy);
    // A chance of 1 makes the conversion certain.
    turncoat->AddBuff(
        ForThreeSeconds(R"("type": "KM_SO_BE_ConvertUnit", "m_ConvertToSet": "PlayerUnits", "m_ConvertChance": 1)"));
    StepSeconds(3.2f);
    // Taken just after the buff has ended; any wound added in the next three seconds would come
    // from a unit that had not changed back.
    const int wounds = Wounds(comrade);
    EXPECT_GT(wounds, 0);
    StepSeconds(3);
    EXPECT_EQ(turncoat->Allegiance(), kEnemy);
    EXPECT_EQ(Wounds(comrade), wounds);
}

}  // namespace
