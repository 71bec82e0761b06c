#pragma once

#include "core/framework/singleton.h"

class AudioClip;
class AudioMixer;
class AudioSource;
class KM_SO_AudioData;
class MixerSnapshot;

/// Plays every sound of the game through three sources: music, ambience and effects.
class KM_AudioManager final : public MyTools_GenericSingleton<KM_AudioManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<AudioSource> BgmSource() const { return m_BgmSource; }
    Ref<AudioSource> AmbientSource() const { return m_AmbientSource; }
    Ref<AudioSource> SfxSource() const { return m_SfxSource; }
    /// The normal mix, in battle and out of it.
    MixerSnapshot* InBattleSnapshot() const { return m_InBattleSnapshot; }
    MixerSnapshot* BattlePausedSnapshot() const { return m_BattlePausedSnapshot; }
    MixerSnapshot* BattleSloMoSnapshot() const { return m_BattleSloMoSnapshot; }

    /// Volumes run from 0 to 1. The ambience follows the music.
    void AdjustBgmVolume(float volume);
    void AdjustSfxVolume(float volume);
    /// In decibels.
    static float GetMixerVolume(float volume);

    /// A clip that is already playing plays on.
    void PlayBgm(AudioClip* clip);
    void StopBgm();
    void PlayMainMenuBgm();
    void PlayWorldMapBgm();
    void PlayNormalBattleBgm();
    void PlayEliteBattleBgm();
    void PlayBossBattleBgm();
    void PlayAmbient(AudioClip* clip);
    void PlayBattleAmbient();
    void StopAmbient();

    /// One-shots overlap; any other effect cuts off the one before. A null clip plays nothing.
    void PlaySfx(AudioClip* clip, bool playOneShot = true, bool randomizePitch = false);
    void PlayConfirmButton();
    void PlayCancelButton();
    void PlayGenericButton();
    void PlayOpenPanel();
    void PlayLevelUpSfx();
    void PlayDiscardSfx();
    void PlayUpdgradeSfx();
    void PlayBuySfx();
    void PlaySaveLoadSfx();
    void PlaySFXVolumeChangeSfx();

private:
    AudioMixer* m_AudioMixer = nullptr;
    Ref<AudioSource> m_BgmSource;
    Ref<AudioSource> m_AmbientSource;
    Ref<AudioSource> m_SfxSource;
    MixerSnapshot* m_InBattleSnapshot = nullptr;
    MixerSnapshot* m_BattlePausedSnapshot = nullptr;
    MixerSnapshot* m_BattleSloMoSnapshot = nullptr;
    KM_SO_AudioData* m_AudioData = nullptr;
};
