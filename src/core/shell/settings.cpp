/*
 * Loads the stored player settings, brings them within range and hands them on to the renderer,
 * the audio manager and the localizer. InitSettings clamps quality and volumes before it calls the
 * matching Update functions, which write the repaired value back to the store and then apply it.
 * Those functions do no range check of their own, so whoever changes a field must keep it valid.
 * Resolutions take a separate path: InitResolutions builds the list of choices and picks an index,
 * while the size applied comes from LockWidth and LockHeight.
 */
#include "core/shell/settings.h"

#include <limits>

#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/localizer.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "services/analytics_manager.h"

namespace {

// Marks a stored resolution that was never picked. BestResolutionIndex also returns it when no
// entry fits the screen.
constexpr int NEVER_CHOSEN = -1;
// The saved setting is an index into this table, so reordering or removing entries changes what
// older saves mean. Entries of one shape must stay in ascending size, because BestResolutionIndex
// keeps the last one that fits.
constexpr std::array<Resolution, 8> RESOLUTIONS{
    {{1280, 720}, {1366, 768}, {1440, 900}, {1600, 900}, {1600, 1200}, {1920, 886}, {1920, 1080}, {2560, 1440}}};

/// Width over height, compared with a relative tolerance of a millionth.
bool HaveSameShape(Resolution a, Resolution b) {
    // The casts avoid integer division, which would make 1280 x 720 and 1440 x 900 both come out
    // as 1.
    const float first = static_cast<float>(a.width) / static_cast<float>(a.height);
    const float second = static_cast<float>(b.width) / static_cast<float>(b.height);
    // The tiny floor keeps the tolerance above zero when both ratios are zero; the strict
    // comparison below would otherwise call two equal shapes different.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(first), std::abs(second)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(first - second) < tolerance;
}

/// The screen's own size if that is offered, else the largest of its shape that the display can show.
int BestResolutionIndex() {
    const Resolution screen{Screen::Width(), Screen::Height()};
    if (const auto exact = std::ranges::find(RESOLUTIONS, screen); exact != RESOLUTIONS.end())
        return static_cast<int>(exact - RESOLUTIONS.begin());

    const std::vector<Resolution> supported = Screen::SupportedResolutions();
    // The last supported mode is taken as the limit, which counts on the list running from small
    // to large.
    const Resolution limit = supported.empty() ? screen : supported.back();
    int best = NEVER_CHOSEN;
    for (int index = 0; index < Count(RESOLUTIONS); ++index) {
        const Resolution entry = RESOLUTIONS[index];
        if (!HaveSameShape(entry, screen)) continue;
        if (entry == limit) return index;
        // Later matches replace earlier ones. On a 3840 x 2160 display the 16:9 entries 0, 3, 6
        // and 7 pass in turn, so 7 (2560 x 1440) is returned.
        if (entry.width < limit.width && entry.height < limit.height) best = index;
    }
    return best;
}

}  // namespace

REGISTER_TYPE(KM_SO_Settings);

void KM_SO_Settings::Describe(Fields& fields) {
    fields("m_ResolutionList", m_ResolutionList);
    fields("m_CurrentResolutionIndex", m_CurrentResolutionIndex);
    fields("LockWidth", LockWidth);
    fields("LockHeight", LockHeight);
    fields("m_FullscreenList", m_FullscreenList);
    fields("m_CurrentFullscreenIndex", m_CurrentFullscreenIndex);
    fields("m_EnableAnalytics", m_EnableAnalytics);
}

void KM_SO_Settings::InitSettings() {
    // Must come before the clamp, whose upper bound is the length of this list.
    m_QualityList = Renderer::QualityNames();
    // Stored values out of range (a damaged or hand-edited file) are brought back within it.
    m_CurrentQualityIndex = Clamp(GameData::Settings::GameQuality(), 0, Count(m_QualityList) - 1);
    UpdateGraphicQuality();
    Screen::SetVerticalSync(false);

    m_CurrentMusicVolume = Clamp01(GameData::Settings::GameMusicVolume());
    UpdateMusicVolume();
    m_CurrentSfxVolume = Clamp01(GameData::Settings::GameSfxVolume());
    UpdateSfxVolume();

    m_CurrentLanguage = GameData::Settings::CurrentLanguage();
    // Called directly and not through ChangeLanguage, so loading neither stores the language again
    // nor invokes the callback.
    KM_Localizer::SwitchLanguage(m_CurrentLanguage.LangName());

    m_BlurList = {"no", "yes"};
    m_CurrentBlurIndex = Clamp(GameData::Settings::GameBlur(), 0, Count(m_BlurList) - 1);

    const int analytics = GameData::Settings::GameAnalytics();
    // Any stored number other than 0 or 1 counts as no answer and leaves the field as it was.
    if (analytics == 0 || analytics == 1) m_EnableAnalytics = analytics == 1;
}

void KM_SO_Settings::InitResolutions() {
    // Without this a second call would append the same entries again.
    m_ResolutionList.clear();
    for (const Resolution& entry : RESOLUTIONS)
        m_ResolutionList.push_back(fmt::format("{} x {}", entry.width, entry.height));

    m_CurrentResolutionIndex = GameData::Settings::GameResolution();
    if (m_CurrentResolutionIndex == NEVER_CHOSEN) m_CurrentResolutionIndex = BestResolutionIndex();
    // An index past the end falls back to the first entry: with eight entries a stored 8 becomes
    // 0.
    if (m_CurrentResolutionIndex >= Count(m_ResolutionList)) m_CurrentResolutionIndex = 0;
}

void KM_SO_Settings::UpdateGraphicQuality() {
    GameData::Settings::SetGameQuality(m_CurrentQualityIndex);
    Service<Renderer>().SetQuality(m_CurrentQualityIndex);
}

void KM_SO_Settings::UpdateMusicVolume() {
    GameData::Settings::SetGameMusicVolume(m_CurrentMusicVolume);
    KM_AudioManager::Instance()->AdjustBgmVolume(m_CurrentMusicVolume);
}

void KM_SO_Settings::UpdateSfxVolume() {
    GameData::Settings::SetGameSfxVolume(m_CurrentSfxVolume);
    KM_AudioManager::Instance()->AdjustSfxVolume(m_CurrentSfxVolume);
}

void KM_SO_Settings::UpdateScreenResolution() {
    GameData::Settings::SetGameResolution(m_CurrentResolutionIndex);
    GameData::Settings::SetGameFullscreenMode(m_CurrentFullscreenIndex);
    Screen::SetResolution(LockWidth, LockHeight, true);
}

void KM_SO_Settings::ChangeLanguage(const KM_Languages::LanguageGroup& language) {
    m_CurrentLanguage = language;
    GameData::Settings::SetGameSystemLanguage(language.LangName());
    // The localizer is switched before the callback runs, so listeners that fetch texts get the
    // new language.
    KM_Localizer::SwitchLanguage(language.LangName());
    m_ChangeLanguageCallback.Invoke();
}

void KM_SO_Settings::UpdateEnableAnalytics(bool enable) {
    m_EnableAnalytics = enable;
    GameData::Settings::SetGameAnalytics(enable ? 1 : 0);
    // The choice is stored either way; the collector is started when it exists and analytics was
    // turned on.
    if (const auto collector = KM_AnalyticsManager::Instance(); collector && enable) collector->InitAnalytics();
}

void KM_SO_Settings::UpdateEnableBlur() {
    GameData::Settings::SetGameBlur(m_CurrentBlurIndex);
}
