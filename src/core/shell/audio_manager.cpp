/*
 * Routes sound requests to three audio sources and turns volume settings into mixer levels. Clips
 * come from the shared audio asset, fetched on creation, so the named play methods work only after
 * that. Music and ambience keep a clip that is already set, while effects start again on each
 * call. All effects share one source, and with it one pitch.
 */
#include "core/shell/audio_manager.h"

#include "core/data_holders.h"
#include "core/shell/audio_data.h"
#include "engine/audio/audio.h"
#include "engine/ui/interface.h"

namespace {

// One decibel is a fortieth of the volume range, so the full range spans 40 decibels.
constexpr float VOLUME_PER_DECIBEL = 0.025f;
constexpr float QUIETEST_DECIBELS = -40;
constexpr float HIGHEST_RANDOM_PITCH = 1.5f;

// The clip already set is left alone, also when the source was stopped.
void PlayUnlessSet(AudioSource& source, AudioClip* clip) {
    // Without this test, entering a screen that asks for the same music would start it from the
    // beginning.
    if (source.clip == clip) return;
    source.clip = clip;
    source.Play();
}

}  // namespace

REGISTER_TYPE(KM_AudioManager);

void KM_AudioManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_AudioMixer", m_AudioMixer);
    fields.Required("m_BgmSource", m_BgmSource);
    fields.Required("m_AmbientSource", m_AmbientSource);
    fields.Required("m_SfxSource", m_SfxSource);
    fields.Required("m_InBattleSnapshot", m_InBattleSnapshot);
    fields.Required("m_BattlePausedSnapshot", m_BattlePausedSnapshot);
    fields.Required("m_BattleSloMoSnapshot", m_BattleSloMoSnapshot);
}

void KM_AudioManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    // The data saver must already exist when this component is created.
    m_AudioData = KM_SenceScripableDataSaver::Instance()->m_AudioData;
    // A manager that is not the singleton must not hand its own source to the interface.
    if (Instance() == this) Ui::SetSoundSource(m_SfxSource);
}

void KM_AudioManager::AdjustBgmVolume(float volume) {
    m_AudioMixer->SetLevel("BGMVolume", GetMixerVolume(volume));
    m_AudioMixer->SetLevel("AmbientVolume", GetMixerVolume(volume));
}

void KM_AudioManager::AdjustSfxVolume(float volume) {
    m_AudioMixer->SetLevel("SfxVolume", GetMixerVolume(volume));
}

// Maps volume to whole decibels: 1 gives 40 - 40 = 0, and 0.5 gives 20 - 40 = -20. Zero is a case
// of its own, because the formula would give -40, which is quiet but not silent.
float KM_AudioManager::GetMixerVolume(float volume) {
    return volume == 0 ? AudioMixer::kSilence : RoundHalfEven(volume / VOLUME_PER_DECIBEL + QUIETEST_DECIBELS);
}

void KM_AudioManager::PlayBgm(AudioClip* clip) {
    PlayUnlessSet(*m_BgmSource, clip);
}

void KM_AudioManager::StopBgm() {
    m_BgmSource->Stop();
}

void KM_AudioManager::PlayMainMenuBgm() {
    // A battle that was left for the menu never got to stop its ambience.
    StopAmbient();
    // With several clips in the list, a repeated call may draw another one and switch the music.
    PlayBgm(m_AudioData->GetMainMenuBgm());
}

void KM_AudioManager::PlayWorldMapBgm() {
    PlayBgm(m_AudioData->GetWorldMapBgm());
}

void KM_AudioManager::PlayNormalBattleBgm() {
    PlayBgm(m_AudioData->GetNormalBattleBgm());
}

void KM_AudioManager::PlayEliteBattleBgm() {
    PlayBgm(m_AudioData->GetEliteBattleBgm());
}

void KM_AudioManager::PlayBossBattleBgm() {
    PlayBgm(m_AudioData->GetBossBattleBgm());
}

void KM_AudioManager::PlayAmbient(AudioClip* clip) {
    // A battle's end stops the one ambience clip and nothing replaces it: left alone, every later battle would be mute.
    if (clip && m_AmbientSource->clip == clip && !m_AmbientSource->IsPlaying()) m_AmbientSource->Play();
    // After a restart above the clip is already set, so this does nothing and the clip is not
    // started twice.
    PlayUnlessSet(*m_AmbientSource, clip);
}

void KM_AudioManager::PlayBattleAmbient() {
    PlayAmbient(m_AudioData->GetAmibent());
}

// Leaves the clip set, which is how PlayAmbient recognises a stopped one and starts it again.
void KM_AudioManager::StopAmbient() {
    m_AmbientSource->Stop();
}

void KM_AudioManager::PlaySfx(AudioClip* clip, bool playOneShot, bool randomizePitch) {
    // Returns before the pitch is touched, so a missing clip does not bend an effect that is still
    // sounding.
    if (!clip) return;
    // From the cosmetic series, so that a sound never moves the seeded draws of a run.
    m_SfxSource->pitch = randomizePitch ? Random::Cosmetic().Range(1.f, HIGHEST_RANDOM_PITCH) : 1;
    // The pitch belongs to the source, so it is set anew for each effect; otherwise a random one
    // would carry over to the next.
    if (playOneShot) {
        m_SfxSource->PlayOneShot(clip);
    } else {
        m_SfxSource->clip = clip;
        m_SfxSource->Play();
    }
}

// Not a one-shot: quick presses cut each other off instead of piling up.
void KM_AudioManager::PlayConfirmButton() {
    PlaySfx(m_AudioData->m_ConfirmButtonSfx, false);
}

void KM_AudioManager::PlayCancelButton() {
    PlaySfx(m_AudioData->m_CancelButtonSfx, false);
}

void KM_AudioManager::PlayGenericButton() {
    PlaySfx(m_AudioData->m_GenericButtonSfx, false);
}

void KM_AudioManager::PlayOpenPanel() {
    PlaySfx(m_AudioData->m_OpenPanelSfx, false);
}

void KM_AudioManager::PlayLevelUpSfx() {
    PlaySfx(m_AudioData->m_LevelUpSfx, false);
}

void KM_AudioManager::PlayDiscardSfx() {
    PlaySfx(m_AudioData->m_DiscardSfx, false);
}

void KM_AudioManager::PlayUpdgradeSfx() {
    PlaySfx(m_AudioData->m_UpgradeSfx, false);
}

void KM_AudioManager::PlayBuySfx() {
    // A one-shot, unlike the other named effects here, so several purchases in a row ring out
    // together.
    PlaySfx(m_AudioData->m_BuySfx, true);
}

void KM_AudioManager::PlaySaveLoadSfx() {
    PlaySfx(m_AudioData->m_SaveLoadSfx, false);
}

void KM_AudioManager::PlaySFXVolumeChangeSfx() {
    PlaySfx(m_AudioData->m_SFXVolumeChangeSfx, false);
}
