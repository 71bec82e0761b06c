/*
 * Holds the shared sounds as an asset: single clips that callers read directly, and lists that
 * they reach only through getters. Each getter passes its list to one common picker, so two calls
 * in a row may return different clips.
 */
#pragma once

#include "engine/engine.h"

class AudioClip;

/// The music and the sounds that belong to no one unit or card. The getters pick at random; an empty list gives null.
class KM_SO_AudioData final : public Asset {
public:
    // Stays null when no clip is assigned; KM_AudioManager::PlaySfx ignores a null clip.
    AudioClip* m_GenericButtonSfx = nullptr;
    AudioClip* m_ConfirmButtonSfx = nullptr;
    AudioClip* m_CancelButtonSfx = nullptr;
    AudioClip* m_OpenPanelSfx = nullptr;
    AudioClip* m_LevelUpSfx = nullptr;
    AudioClip* m_DiscardSfx = nullptr;
    AudioClip* m_UpgradeSfx = nullptr;
    AudioClip* m_BuySfx = nullptr;
    AudioClip* m_SaveLoadSfx = nullptr;
    AudioClip* m_SlowMoSfx = nullptr;
    AudioClip* m_SlowMoRevSfx = nullptr;
    AudioClip* m_SFXVolumeChangeSfx = nullptr;

    void Describe(Fields& fields) override;

    // Draws anew at each call, so a caller that needs the same clip twice has to keep the pointer.
    AudioClip* GetMainMenuBgm() const { return Pick(m_MainMenuBgms); }
    AudioClip* GetWorldMapBgm() const { return Pick(m_WorldMapBgms); }
    AudioClip* GetIntroCutsceneBgm() const { return Pick(m_IntroCutsceneBgms); }
    AudioClip* GetNormalBattleIntro() const { return Pick(m_NormalBattleIntros); }
    AudioClip* GetEliteBattleIntro() const { return Pick(m_EliteBattleIntros); }
    AudioClip* GetNormalBattleBgm() const { return Pick(m_NormalBattleBgms); }
    AudioClip* GetEliteBattleBgm() const { return Pick(m_EliteBattleBgms); }
    AudioClip* GetBossBattleBgm() const { return Pick(m_BossBattleBgms); }
    AudioClip* GetAmibent() const { return Pick(m_BattleAmbient); }

private:
    using Clips = std::vector<AudioClip*>;
    static AudioClip* Pick(const Clips& clips);

    // Private so that the choice always goes through Pick, which handles an empty list.
    Clips m_MainMenuBgms;
    Clips m_WorldMapBgms;
    Clips m_IntroCutsceneBgms;
    Clips m_NormalBattleIntros;
    Clips m_EliteBattleIntros;
    Clips m_NormalBattleBgms;
    Clips m_EliteBattleBgms;
    Clips m_BossBattleBgms;
    Clips m_BattleAmbient;
};
