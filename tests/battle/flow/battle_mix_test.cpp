#include <cmath>

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/map/isometric_camera.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/spells/spell_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/scene_names.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/screen.h"
#include "support/shipped_battle_test.h"

namespace {

/// What a player hears of a real battle, mixed by the sound device as it would reach the speakers.
class BattleMix : public ShippedBattleTest {
protected:
    static constexpr int kRate = SoundDevice::kLoopbackRate;
    static constexpr size_t kSamplesPerFrame = 2 * size_t(kRate / 60);
    /// Full scale, less a float's rounding. The device hands out floats uncut, but a sound card would flatten these.
    static constexpr float kFullScale = 0.999f;
    /// -1 dBFS. The loudest moments may come close, but never to where a converter or the next resampler clips.
    static constexpr float kHighestPeak = 0.891f;
    /// -40 dBFS: well below music and ambience at their levels, and well above a device that renders nothing.
    static constexpr float kQuietestRms = 0.01f;
    /// A second with less than -50 dBFS is heard as a drop-out.
    static constexpr float kQuietestSecond = 0.00316f;

    void SetUp() override {
        ShippedBattleTest::SetUp();
        ASSERT_TRUE(Service<AudioSystem>().Open(SoundOutput::Loopback));
    }

    /// Steps the game frame by frame for that long, keeping every stereo sample mixed meanwhile.
    void Listen(float seconds) {
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
            const size_t heard = samples.size();
            samples.resize(heard + kSamplesPerFrame);
            Service<AudioSystem>().Device()->Render(std::span(samples).subspan(heard));
            Step();
        }
    }

    /// Goes into the first plain siege as a player does, hearing the opening too, and returns as the fighting begins.
    void OpenBattle() {
        PracticeBattle{}.Prepare();
        GameData::Tutorial::SetHasTutorial(false);
        Scenes::Load(KM_SceneNames::BATTLESCENE);
        for (int frame = 0; frame < 60 * 60 && !(KM_BattleSceneManager::Instance() && Battle().IsBattling()); ++frame) {
            // The opening flight over the field is skipped with a tap.
            if (KM_BattleSceneManager::Instance() && Battle().IsometricCamera()->IsCinematicCameraPlaying() &&
                !Input::HasQueuedEvents()) {
                for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                    Input::Post(InputEvents::Finger{0, phase, Vec2(Screen::Size()) * 0.5f});
            }
            Listen(kFrame);
        }
        ASSERT_TRUE(Battle().IsBattling());
    }

    static float Rms(std::span<const float> part) {
        double sum = 0;
        for (const float sample : part) sum += double(sample) * sample;
        return part.empty() ? 0 : float(std::sqrt(sum / double(part.size())));
    }

    static float Decibels(float level) { return 20 * std::log10(std::max(level, 1e-9f)); }

    std::vector<float> samples;
};

TEST_F(BattleMix, AFightIsHeardAndNeverClipped) {
    OpenBattle();
    for (int wave = 0; wave < 3; ++wave) {
        SummonAtBase("SquadID_AD_T1_002_1_0", true);
        SummonAtBase("SquadID_AD_T1_001_1_0", true);
        SummonAtBase("SquadID_AD_T1_003_1_0", true);
        SummonAtBase("SquadID_LA_T1_002_1_0", false);
        SummonAtBase("SquadID_LA_T3_061_1_0", false);
        Listen(3);
    }
    // A meteor into the thick of it.
    const auto& enemies = Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits").Entities();
    ASSERT_FALSE(enemies.empty());
    KM_SpellManager::Instance()->ActivateSpell(&Assets::Get<KM_SO_SpellData>("SpellID_004_1_0"),
                                               enemies.back()->Position());
    Listen(10);
    // What is heard must be the whole mix, not effects over a silent bed.
    ASSERT_TRUE(KM_AudioManager::Instance()->BgmSource()->IsPlaying());
    ASSERT_TRUE(KM_AudioManager::Instance()->AmbientSource()->IsPlaying());

    float peak = 0;
    size_t run = 0, longestRun = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        run = std::abs(sample) >= kFullScale ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    const size_t second = 2 * size_t(kRate);
    int quietSeconds = 0, seconds = 0;
    for (size_t start = 0; start + second <= samples.size(); start += second, ++seconds) {
        if (Rms(std::span(samples).subspan(start, second)) < kQuietestSecond) ++quietSeconds;
    }
    const float rms = Rms(samples);
    const std::string figures =
        fmt::format("rms {:.1f} dBFS, peak {:.1f} dBFS over {} s", Decibels(rms), Decibels(peak), seconds);
    RecordProperty("mix", figures);

    EXPECT_GT(rms, kQuietestRms) << figures;
    EXPECT_LE(quietSeconds, seconds / 10) << quietSeconds << " quiet seconds; " << figures;
    EXPECT_LT(peak, kHighestPeak) << figures;
    EXPECT_LT(longestRun, 2u) << "samples in a row at full scale; " << figures;
}

}  // namespace
