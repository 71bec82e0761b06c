/*
 * Applies souls, health and maximum health to the run, either at once or through a line in the
 * reward window. The random variants draw a number from the node's seed, the ratio variants turn a
 * percentage into an amount, and both end in the same few grant methods. Soul gains are scaled
 * before GrantSouls, which adds exactly what it is given. After a change the navigation menu is
 * refreshed from the run's own values.
 */
#include "campaign/world_map/navigation_menu_ui.h"
#include "campaign/world_map/soul_gain.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_reward_ui.h"
#include "campaign/world_map/world_map_ui.h"
#include "campaign/world_map/world_map_vfx.h"
#include "cards/data/global_stats_mod.h"
#include "core/data_holders.h"
#include "core/save/game_data.h"
#include "core/save/stored_values.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "progression/buffs/buff_bonus_control.h"

namespace {

constexpr float MOST_SOULS_GAINED = 10000;
constexpr int SUPER_COIN_SOULS = 9999;

// The cast drops the fraction towards zero: 15 percent of 90 is 13.5 and gives 13, and 5 percent
// of 10 gives 0.
int PercentOf(int percent, int base) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(base));
}

}  // namespace

int ApplySoulGainModifiers(int amount) {
    const auto assets = KM_SenceScripableDataSaver::Instance();
    return ApplySoulGainModifiers(amount, *assets->m_PlayerGlobalStatsMod, *assets->m_EnemyGlobalStatsMod);
}

// Flat bonuses come first, then both multipliers as one sum. With 100 souls, a flat bonus of 10
// and multipliers of 0.5 and 0.25, this is 110 + 110 * 0.75 = 192.5, returned as 192. A block on
// either side gives 0.
int ApplySoulGainModifiers(int amount, const KM_SO_GlobalStatsMod& player, const KM_SO_GlobalStatsMod& enemy) {
    if (!player.CanGainSoul() || !enemy.CanGainSoul()) return 0;
    const float increased = static_cast<float>(amount) + player.SoulGainIncreaseMod() + enemy.SoulGainIncreaseMod();
    const float multiplied = increased + increased * (player.SoulGainMultiplyMod() + enemy.SoulGainMultiplyMod());
    return static_cast<int>(std::clamp(multiplied, 0.0f, MOST_SOULS_GAINED));
}

int KM_WorldMap::DrawAmount(int min, int max, int seedOffset) const {
    // The one added to max makes max itself a possible result; INT32_MAX goes in unchanged because
    // adding to it would overflow. The generator is new on each call, so equal seeds and bounds
    // repeat the same amount.
    return RandomGenerator(NodeSeed(seedOffset)).Range(min, max == INT32_MAX ? max : max + 1);
}

void KM_WorldMap::GrantSouls(int amount, bool isReward, bool forced) {
    // A gain offered as a reward only adds a line here. Its click comes back with isReward false
    // and reaches the code below; a loss goes there directly.
    if (isReward && amount >= 0)
        return worldMapUI->rewardUI->AddSoulsReward(amount, forced,
                                                    [this, amount] { GrantSouls(amount, false, false); });
    Run().AddSouls(amount);
    worldMapUI->m_navigationMenuUI->ModifySoulsText(Run().souls);
    worldMapUI->rewardUI->CheckRemainingOptions();
}

void KM_WorldMap::AddSoulsFlat(int amount, bool isReward, bool forced) {
    // Losses skip the modifiers, whose lower limit of 0 would turn a loss of 50 into nothing.
    GrantSouls(amount < 0 ? amount : ApplySoulGainModifiers(amount), isReward, forced);
}

void KM_WorldMap::AddSoulsFlatRandom(int min, int max, bool isReward, bool forced, int seedOffset) {
    int amount = DrawAmount(min, max, seedOffset);
    if (amount >= 0) {
        amount = ApplySoulGainModifiers(amount) *
                 (1 + KM_BuffBonusControl::EffectValue(KM_SO_BuffBonusType::MoreSold) / 100);
        // Added after the modifiers, so it is neither scaled nor held to their upper limit.
        if (GameData::Storage::GetBoolean(GameData::Storage::SUPER_COIN)) amount += SUPER_COIN_SOULS;
    }
    // Goes straight to GrantSouls, since AddSoulsFlat would apply the modifiers a second time.
    GrantSouls(amount, isReward, forced);
}

void KM_WorldMap::AddSoulsRatio(int ratio, bool forced) {
    AddSoulsFlat(PercentOf(ratio, Run().souls), true, forced);
}

void KM_WorldMap::AddSoulsRatioRandom(int minRatio, int maxRatio, bool forced, int seedOffset) {
    AddSoulsRatio(DrawAmount(minRatio, maxRatio, seedOffset), forced);
}

void KM_WorldMap::SetHealth() {
    worldMapUI->m_navigationMenuUI->ModifyHealthText(Run().Health(), Run().MaxHealth());
}

void KM_WorldMap::AddHealthFlat(int amount) {
    Run().AddHealth(amount);
    SetHealth();
    if (Run().Health() <= 0) GameOverLose();
}

void KM_WorldMap::AddHealthFlatRandom(int min, int max, int seedOffset) {
    AddHealthFlat(DrawAmount(min, max, seedOffset));
}

void KM_WorldMap::AddHealthRatio(bool byMaxHealth, int ratio, bool isReward, bool forced) {
    const int amount = PercentOf(ratio, byMaxHealth ? Run().MaxHealth() : Run().Health());
    if (!isReward) return AddHealthFlat(amount);
    // The amount is fixed when the line is added, so health changes before the click do not alter
    // it. The click leaves the refresh of the health text to the effect's callback, which is why
    // it does not use AddHealthFlat.
    worldMapUI->rewardUI->AddHealthReward(amount, forced, [this, amount] {
        Run().AddHealth(amount);
        const Vec3 bar = worldMapUI->m_navigationMenuUI->m_HealthBar->Object()->Position();
        worldMapUI->worldMapVfx->PlayGetHealthVfx([this] { SetHealth(); }, Vec3(Input::PointerPosition(), 0), bar);
        if (Run().Health() <= 0) GameOverLose();
        worldMapUI->rewardUI->CheckRemainingOptions();
    });
}

void KM_WorldMap::AddHealthRatioRandom(bool byMaxHealth, int minRatio, int maxRatio, int seedOffset) {
    AddHealthRatio(byMaxHealth, DrawAmount(minRatio, maxRatio, seedOffset), false, false);
}

void KM_WorldMap::AddMaxHealthFlat(int amount) {
    Run().AddMaxHealth(amount);
    SetHealth();
}

void KM_WorldMap::AddMaxHealthFlatRandom(int min, int max, int seedOffset) {
    AddMaxHealthFlat(DrawAmount(min, max, seedOffset));
}

void KM_WorldMap::AddMaxHealthRatio(int ratio) {
    AddMaxHealthFlat(PercentOf(ratio, Run().MaxHealth()));
}

void KM_WorldMap::AddMaxHealthRatioRandom(int minRatio, int maxRatio, int seedOffset) {
    AddMaxHealthRatio(DrawAmount(minRatio, maxRatio, seedOffset));
}
