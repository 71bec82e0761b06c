/*
 * Adds real frame time to three independent counters, each gated by its own flag, so they can
 * overlap.
 */
#include "core/framework/timer_manager.h"

REGISTER_TYPE(KM_TimerManager);

void KM_TimerManager::OnFrame() {
    // Read once, so counters that run together advance by the same amount.
    const float elapsed = Time::RealDelta();
    if (trackingSessionPlaytime) playTimeSession += elapsed;
    if (trackingBattlePlaytime) playTimeBattle += elapsed;
    if (trackingUpgradeSessionTime) upgradeSessionTime += elapsed;
}

void KM_TimerManager::StartSessionPlaytimeRecording() {
    playTimeSession = 0;
    trackingSessionPlaytime = true;
}

void KM_TimerManager::StartBattlePlaytimeRecording() {
    playTimeBattle = 0;
    trackingBattlePlaytime = true;
}

void KM_TimerManager::StartUpgradeSessionTimeRecording() {
    upgradeSessionTime = 0;
    trackingUpgradeSessionTime = true;
}
