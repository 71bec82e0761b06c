/*
 * Backs the small persistent values of the game with typed getters and setters. Most of them pass
 * through a constant that ties a key to its default and its flush rule, so a getter and its setter
 * cannot drift apart. The language is handled by hand because its default is worked out at each
 * read. The diamond balance and the next ad time go through GameData::Storage instead, and the
 * balance is held in one shared object that saves itself whenever it changes.
 */
#include "core/save/stored_values.h"

#include "core/save/preference_store.h"
#include "engine/platform/screen.h"
#include "services/statistics_tracker.h"

namespace {

// Later leaves the value to some other save; AtOnce makes the setter save before it returns.
enum class Flush { Later, AtOnce };

/// A plain preference with its default.
template <class T>
struct Preference {
    // Only the pointer is kept, so it has to outlive the constant; the string literals used below
    // do.
    const char* key;
    // Handed to the store on each read and never written by Get, so an unset key stays unset.
    T defaultValue;
    Flush flush = Flush::Later;

    T Get() const {
        // The match is exact and settled at compile time. Whatever is not bool, int or float lands
        // in the string branch, so a new kind of number needs a branch of its own here and in Set.
        if constexpr (std::same_as<T, bool>)
            return PreferenceStore::GetBoolean(key, defaultValue);
        else if constexpr (std::same_as<T, int>)
            return PreferenceStore::GetInt(key, defaultValue);
        else if constexpr (std::same_as<T, float>)
            return PreferenceStore::GetFloat(key, defaultValue);
        else
            return PreferenceStore::GetString(key, defaultValue);
    }

    void Set(const T& value) const {
        if constexpr (std::same_as<T, bool>)
            PreferenceStore::SetBoolean(key, value);
        else if constexpr (std::same_as<T, int>)
            PreferenceStore::SetInt(key, value);
        else if constexpr (std::same_as<T, float>)
            PreferenceStore::SetFloat(key, value);
        else
            PreferenceStore::SetString(key, value);
        // Comes after the value is set, so that the save includes it. Save takes no key: it also
        // serves as the later save that the other preferences wait for.
        if (flush == Flush::AtOnce) PreferenceStore::Save();
    }
};

// The keys name entries in players' existing stores. Changing one, even to mend its spelling,
// would make the saved value read as its default.
const Preference<int> QUALITY{"quality", 1};
// Volumes run from 0 to 1, so both start at full.
const Preference<float> MUSIC_VOLUME{"musicVolume", 1};
const Preference<float> SFX_VOLUME{"sfxVolume", 1};
const Preference<int> BLUR{"blur", 1};
const Preference<int> ANALYTICS{"analytics", 1};
// Reads as -1 until something is set, so a caller must not use the result as a list index
// unchecked.
const Preference<int> RESOLUTION{"resolution", -1};
const Preference<int> FULLSCREEN_MODE{"fullscreenMode", -1};
const Preference<int> NOVICIATE{"NoviciateLable", GameData::Lables::TUTORIAL_NOT_STARTED};
const Preference<bool> HAS_TUTORIAL{"HasTutorial", true, Flush::AtOnce};
const Preference<int> WHERE_TO_GO{"NoviceTutorial", 0, Flush::AtOnce};
const Preference<std::string> BUFF_BONUS_ITEM{"BuffBonusItem", "", Flush::AtOnce};
const Preference<bool> BUFF_BONUS_SHOWN{"HasBuffBonusShow", false, Flush::AtOnce};
// The text "0" sorts before "1.0.2", which KM_VersionHandler relies on when no version has been
// stored.
const Preference<std::string> GAME_VERSION{"GameVersion", "0", Flush::AtOnce};
const Preference<bool> APP_REVIEW{"GameAppReview", false, Flush::AtOnce};
const Preference<bool> NOT_A_STORY{"not a story", false, Flush::AtOnce};

constexpr const char* LANGUAGE_KEY = "language";
constexpr const char* DIAMOND_KEY = "Diamond";
constexpr const char* NEXT_INTERSTITIAL_KEY = "NextInterstitialAdTime";

// Asks for the locale on each call, so an unset language follows a change on the device.
std::string DeviceLanguage() {
    return KM_Languages::GetLanguageNameForLocale(Screen::Locale());
}

// Keeps the balance in memory and writes it back on each change, so callers need no save call of
// their own.
struct DiamondBalance {
    // Loaded before the constructor body adds the handler, so reading the stored total is not
    // reported as a change.
    ObservableSecureInt32 _diamond{GameData::Storage::GetInt(DIAMOND_KEY)};

    DiamondBalance() {
        _diamond.Changed.Add(this, [](const SecureInt32& total) {
            // The explicit int picks the int overload of Set among those for bool, float and
            // others. Storage flushes on every Set, so each change of the balance costs a disk
            // write.
            GameData::Storage::Set(DIAMOND_KEY, int{total});
            StatisticsTracker::Instance()->SendStatisticsEvent(
                total > 0 ? StatisticsTrackerType::GetDiamond : StatisticsTrackerType::CostDiamond, total.ToString());
        });
    }
};

}  // namespace

std::string GameData::Settings::GameSystemLanguage() {
    return PreferenceStore::HasKey(LANGUAGE_KEY) ? PreferenceStore::GetString(LANGUAGE_KEY) : DeviceLanguage();
}

// Stores the name without checking that such a language exists; CurrentLanguage deals with an
// unknown one.
void GameData::Settings::SetGameSystemLanguage(const std::string& name) {
    PreferenceStore::SetString(LANGUAGE_KEY, name);
}

// The fallback leaves the stored name as it is, so GameSystemLanguage still returns the unknown
// name. It relies on the device's language having a group.
const KM_Languages::LanguageGroup& GameData::Settings::CurrentLanguage() {
    const KM_Languages::LanguageGroup* stored = KM_Languages::GetLanguageGroup(GameSystemLanguage());
    // A stored name that no language has (a damaged or hand-edited file) falls back, rather than leaving none.
    return stored ? *stored : *KM_Languages::GetLanguageGroup(DeviceLanguage());
}

int GameData::Settings::GameQuality() {
    return QUALITY.Get();
}
void GameData::Settings::SetGameQuality(int index) {
    QUALITY.Set(index);
}

float GameData::Settings::GameMusicVolume() {
    return MUSIC_VOLUME.Get();
}
// Only remembers the number, without clamping it. The sound itself changes through
// KM_AudioManager::AdjustBgmVolume.
void GameData::Settings::SetGameMusicVolume(float volume) {
    MUSIC_VOLUME.Set(volume);
}

float GameData::Settings::GameSfxVolume() {
    return SFX_VOLUME.Get();
}
void GameData::Settings::SetGameSfxVolume(float volume) {
    SFX_VOLUME.Set(volume);
}

int GameData::Settings::GameBlur() {
    return BLUR.Get();
}
void GameData::Settings::SetGameBlur(int index) {
    BLUR.Set(index);
}

int GameData::Settings::GameAnalytics() {
    return ANALYTICS.Get();
}
void GameData::Settings::SetGameAnalytics(int enabled) {
    ANALYTICS.Set(enabled);
}

int GameData::Settings::GameResolution() {
    return RESOLUTION.Get();
}
void GameData::Settings::SetGameResolution(int index) {
    RESOLUTION.Set(index);
}

int GameData::Settings::GameFullscreenMode() {
    return FULLSCREEN_MODE.Get();
}
void GameData::Settings::SetGameFullscreenMode(int index) {
    FULLSCREEN_MODE.Set(index);
}

int GameData::Lables::NoviciateLable() {
    return NOVICIATE.Get();
}
// Takes any number, but IsTutorialRunning is true for exactly TUTORIAL_RUNNING.
void GameData::Lables::SetNoviciateLable(int stage) {
    NOVICIATE.Set(stage);
}

bool GameData::Tutorial::HasTutorial() {
    return HAS_TUTORIAL.Get();
}
void GameData::Tutorial::SetHasTutorial(bool value) {
    HAS_TUTORIAL.Set(value);
}

int GameData::Tutorial::WhereToGoTutorial() {
    return WHERE_TO_GO.Get();
}
void GameData::Tutorial::SetWhereToGoTutorial(int value) {
    WHERE_TO_GO.Set(value);
}

std::string GameData::BuffBonus::BuffBonusItemData() {
    return BUFF_BONUS_ITEM.Get();
}
void GameData::BuffBonus::SetBuffBonusItemData(const std::string& text) {
    BUFF_BONUS_ITEM.Set(text);
}

bool GameData::BuffBonus::HasBuffBonusShow() {
    return BUFF_BONUS_SHOWN.Get();
}
void GameData::BuffBonus::SetHasBuffBonusShow(bool value) {
    BUFF_BONUS_SHOWN.Set(value);
}

std::string GameData::GameVersion() {
    return GAME_VERSION.Get();
}
void GameData::SetGameVersion(const std::string& version) {
    GAME_VERSION.Set(version);
}

bool GameData::GameAppReview() {
    return APP_REVIEW.Get();
}
void GameData::SetGameAppReview(bool asked) {
    APP_REVIEW.Set(asked);
}

bool GameData::HasNotAStory() {
    return NOT_A_STORY.Get();
}
void GameData::SetHasNotAStory(bool value) {
    NOT_A_STORY.Set(value);
}

bool GameData::BuffBonus::HasBuffBonusItem() {
    // Asks for the key and not for the text, so a stored item counts whatever its text is.
    return PreferenceStore::HasKey(BUFF_BONUS_ITEM.key);
}

// Hands out the live observable, not a copy: a SetValue by the caller reaches the handler in
// DiamondBalance and is stored.
ObservableSecureInt32& GameData::Resources::Diamond() {
    ObservableSecureInt32& diamond = Service<DiamondBalance>()._diamond;
    // The repair goes through SetValue like any other change: a stored -5 becomes 0 in memory and
    // in storage.
    if (diamond < 0) diamond.SetValue(0);
    return diamond;
}

DateTime GameData::NextInterstitialAdTime() {
    // With nothing stored the time lies in the past: a first read at 12:00 gives 11:00. Storage
    // remembers that answer, so a read at 13:00 still gives 11:00, until a time is set.
    return Storage::GetDateTime(NEXT_INTERSTITIAL_KEY, CurrentDateTime() - std::chrono::hours(1));
}

void GameData::SetNextInterstitialAdTime(DateTime time) {
    Storage::Set(NEXT_INTERSTITIAL_KEY, time);
}
