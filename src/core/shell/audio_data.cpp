/*
 * Registers the sound asset, lists its fields by name and makes the random choice behind its music
 * getters.
 */
#include "core/shell/audio_data.h"

#include "engine/audio/audio.h"

REGISTER_TYPE(KM_SO_AudioData);

// Each string repeats its member's name. A clip or list that is added to the class also needs a
// line here to be described.
void KM_SO_AudioData::Describe(Fields& fields) {
    fields("m_GenericButtonSfx", m_GenericButtonSfx);
    fields("m_ConfirmButtonSfx", m_ConfirmButtonSfx);
    fields("m_CancelButtonSfx", m_CancelButtonSfx);
    fields("m_OpenPanelSfx", m_OpenPanelSfx);
    fields("m_LevelUpSfx", m_LevelUpSfx);
    fields("m_DiscardSfx", m_DiscardSfx);
    fields("m_UpgradeSfx", m_UpgradeSfx);
    fields("m_BuySfx", m_BuySfx);
    fields("m_SaveLoadSfx", m_SaveLoadSfx);
    fields("m_SlowMoSfx", m_SlowMoSfx);
    fields("m_SlowMoRevSfx", m_SlowMoRevSfx);
    fields("m_SFXVolumeChangeSfx", m_SFXVolumeChangeSfx);
    fields("m_MainMenuBgms", m_MainMenuBgms);
    fields("m_WorldMapBgms", m_WorldMapBgms);
    fields("m_IntroCutsceneBgms", m_IntroCutsceneBgms);
    fields("m_NormalBattleIntros", m_NormalBattleIntros);
    fields("m_EliteBattleIntros", m_EliteBattleIntros);
    fields("m_NormalBattleBgms", m_NormalBattleBgms);
    fields("m_EliteBattleBgms", m_EliteBattleBgms);
    fields("m_BossBattleBgms", m_BossBattleBgms);
    fields("m_BattleAmbient", m_BattleAmbient);
}

// The empty test comes first because there is no valid index to draw. The draw uses the cosmetic
// series, so choosing music leaves a run's seeded draws alone.
AudioClip* KM_SO_AudioData::Pick(const Clips& clips) {
    return clips.empty() ? nullptr : clips[Random::Cosmetic().Range(0, Count(clips))];
}
