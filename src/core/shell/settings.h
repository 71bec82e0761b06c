#pragma once

#include "core/shell/languages.h"
#include "engine/engine.h"

/// The player's settings. Change a field, then call its `Update` function to store and apply it.
class KM_SO_Settings final : public Asset {
public:
    int m_CurrentQualityIndex = 1;
    std::vector<std::string> m_QualityList;
    int m_CurrentResolutionIndex = 0;
    std::vector<std::string> m_ResolutionList;
    int LockWidth = 1920;
    int LockHeight = 1080;
    int m_CurrentFullscreenIndex = 0;
    std::vector<std::string> m_FullscreenList;
    float m_CurrentMusicVolume = 1;
    float m_CurrentSfxVolume = 1;
    KM_Languages::LanguageGroup m_CurrentLanguage = KM_Languages::availableLanguages.front();
    Event<> m_ChangeLanguageCallback;
    bool m_EnableAnalytics = true;
    int m_CurrentBlurIndex = 1;
    std::vector<std::string> m_BlurList;

    void Describe(Fields& fields) override;

    /// Loads and applies what is stored.
    void InitSettings();
    void InitResolutions();
    void UpdateGraphicQuality();
    void UpdateMusicVolume();
    void UpdateSfxVolume();
    /// Stores the choice, but always applies the locked size: the game draws at it in a window that covers the
    /// desktop, which shows the picture scaled to fit.
    void UpdateScreenResolution();
    void ChangeLanguage(const KM_Languages::LanguageGroup& language);
    void UpdateEnableAnalytics(bool enable);
    void UpdateEnableBlur();
};
