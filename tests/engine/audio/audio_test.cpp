/*
 * Plays generated tones through the audio system and measures how loud the result is. Tone writes
 * a sound file and wraps it in a clip, the shared source plays it, and Hear takes the output from
 * the loopback device while moving the game on by the same time. A test must open the loopback
 * output before it calls Hear; the first test opens none and follows playback by frame time alone.
 */
#include "engine/audio/audio_system.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace {

class Audio : public EngineTest {
protected:
    static constexpr int kRate = SoundDevice::kLoopbackRate;

    void SetUp() override {
        EngineTest::SetUp();
        source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    }

    /// A steady tone, in the simplest format that there is: a big-endian header and signed bytes.
    AudioClip* Tone(float seconds, float hertz = 441) {
        std::string bytes = ".snd";
        // After the four-byte mark come five words: where the samples start (4 + 5 * 4 = 24),
        // their size in bytes, the encoding, the rate and one channel. The cast to char keeps the
        // lowest byte of each shift.
        for (int word : {24, int(seconds * kRate), 2, kRate, 1}) {
            for (int shift : {24, 16, 8, 0}) bytes += char(word >> shift);
        }
        // A peak of 16 out of 127 is about an eighth of full scale, which leaves room for several
        // voices before the output is full.
        for (int i = 0; i < int(seconds * kRate); ++i) bytes += char(16 * std::sin(2 * kPi * hertz * float(i) / kRate));
        AudioClip* clip = Assets::Create<AudioClip>();
        clip->file = fmt::format("{}/{}-{}.au", options.dataFolder, seconds, hertz);
        Files::Write(clip->file, bytes);
        return clip;
    }

    /// The peak of what is heard in one frame that lasts so long.
    float Hear(float seconds = 0.05f) {
        // The buffer holds two channels. Sound is rendered before the step, so whatever that step
        // changes is heard in the next call, and the peak comes from the second half only, past
        // any change at the start.
        std::vector<float> samples(2 * size_t(seconds * kRate));
        Service<AudioSystem>().Device()->Render(samples);
        application->Step(seconds);
        return *std::max_element(samples.begin() + samples.size() / 2, samples.end());
    }

    Ref<AudioSource> source;
};

TEST_F(Audio, PlayingFollowsTimePitchAndPauseWithoutADevice) {
    source->clip = Tone(1);
    // At double pitch the one-second tone lasts 0.5 s. It plays for 0.4 s despite a time scale of
    // zero, stands still while the listener is paused, and ends within the last 0.2 s.
    source->pitch = 2;
    source->Play();
    Time::SetScale(0);
    StepSeconds(0.4f);
    AudioListener::SetPaused(true);
    StepSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    AudioListener::SetPaused(false);
    StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, LookingForSpeakersPrintsNothing) {
    testing::internal::CaptureStderr();
    Service<AudioSystem>().Open(SoundOutput::Speakers);
    // Written after Open to show that the error stream works again and that nothing came before
    // this text. Open's result is not checked, as a machine may have no speakers.
    std::fputs("still heard", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still heard");
}

TEST_F(Audio, FortySwordsAreNotFortyTimesLouder) {
    ASSERT_TRUE(Service<AudioSystem>().Open(SoundOutput::Loopback));
    AudioClip* sword = Tone(1);
    source->PlayOneShot(sword);
    const float one = Hear();
    ASSERT_GT(one, 0.01f);
    // Each frame starts 40 more one-second tones, 1200 in 1.5 s, so hundreds would overlap if
    // every one were mixed at full level.
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < 40; ++i) source->PlayOneShot(sword);
        EXPECT_LT(Hear(), 3 * one);
    }
    // Destroying the object that plays must also end its voices, although the tones have time
    // left.
    Destroy(source->Object());
    Step(2);
    EXPECT_EQ(Service<AudioSystem>().VoiceCount(), 0u);
    EXPECT_LT(Hear(), 0.001f);
}

TEST_F(Audio, LevelsAndSnapshotsShapeWhatIsHeard) {
    ASSERT_TRUE(Service<AudioSystem>().Open(SoundOutput::Loopback));
    source->mixer = Assets::Create<AudioMixer>();
    source->mixer->groups = {source->group = "Music"};
    source->clip = Tone(1, 8820);
    source->loop = true;
    source->Play();
    const float full = Hear();

    source->mixer->SetLevel("Music", -20);
    Step();
    // A level of -20 decibels is a factor of 10^(-20/20) = 0.1. The longer frame puts the measured
    // half at least 0.1 s after the change.
    EXPECT_NEAR(Hear(0.2f) / full, 0.1f, 0.01f);

    MixerSnapshot* paused = Assets::Create<MixerSnapshot>();
    paused->mixer = source->mixer;
    paused->groups["Music"].muffle = 0.8f;
    // The transition takes one second, so halfway through it the muffling stands at half of 0.8.
    paused->TransitionTo(1);
    StepSeconds(0.5f);
    EXPECT_NEAR(source->mixer->Current("Music").muffle, 0.4f, 0.02f);
    StepSeconds(0.5f);
    EXPECT_LT(Hear() / full, 0.03f);
}

TEST_F(Audio, StreamedMusicLoopsWithoutAGapAndOutlastsAHitch) {
    ASSERT_TRUE(Service<AudioSystem>().Open(SoundOutput::Loopback));
    source->clip = Tone(7);
    source->loop = true;
    source->Play();
    // 160 frames of 0.05 s make 8 s, which carries the music over its seam at 7 s.
    for (int i = 0; i < 160; ++i) ASSERT_GT(Hear(), 0.01f) << i;
    EXPECT_GT(Hear(3), 0.01f);
    // One frame of 20 s spans almost three passes of the clip. Its own sound is not judged, only
    // that the music goes on afterwards.
    Hear(20);
    EXPECT_GT(Hear(), 0.01f);
}

}  // namespace
