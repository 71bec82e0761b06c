#pragma once

#include "core/framework/singleton.h"

/// Play-time counters in real seconds. Starting one sets it to zero; a stopped one keeps its value.
class KM_TimerManager final : public MyTools_GenericSingleton<KM_TimerManager> {
public:
    float playTimeSession = 0;
    float playTimeBattle = 0;
    float upgradeSessionTime = 0;

    void OnFrame() override;

    void StartSessionPlaytimeRecording();
    void StartBattlePlaytimeRecording();
    void StartUpgradeSessionTimeRecording();
    void StopSessionPlaytimeRecording() { trackingSessionPlaytime = false; }
    void StopBattlePlaytimeRecording() { trackingBattlePlaytime = false; }
    void StopUpgradeSessionTimeRecording() { trackingUpgradeSessionTime = false; }

private:
    bool trackingSessionPlaytime = false;
    bool trackingBattlePlaytime = false;
    bool trackingUpgradeSessionTime = false;
};
