#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/date_time.h"
#include "core/framework/secure_int32.h"
#include "core/shell/languages.h"

/// Every small value that outlives the application, with its key and default. The run itself is `KM_GameData`.
struct GameData {
    /// These setters leave the flush to a later save or to the exit.
    struct Settings {
        /// The device's language until one is chosen.
        static std::string GameSystemLanguage();
        static void SetGameSystemLanguage(const std::string& name);
        /// The stored language, or the device's when the stored name is unknown.
        static const KM_Languages::LanguageGroup& CurrentLanguage();
        static int GameQuality();
        static void SetGameQuality(int index);
        static float GameMusicVolume();
        static void SetGameMusicVolume(float volume);
        static float GameSfxVolume();
        static void SetGameSfxVolume(float volume);
        static int GameBlur();
        static void SetGameBlur(int index);
        static int GameAnalytics();
        static void SetGameAnalytics(int enabled);
        static int GameResolution();
        static void SetGameResolution(int index);
        static int GameFullscreenMode();
        static void SetGameFullscreenMode(int index);
    };

    struct Lables {
        static constexpr int TUTORIAL_NOT_STARTED = 0;
        static constexpr int TUTORIAL_RUNNING = 1;
        static constexpr int TUTORIAL_OVER = 2;

        /// How far a new player's guided first battle has come.
        static int NoviciateLable();
        static void SetNoviciateLable(int stage);
        static bool IsTutorialRunning() { return NoviciateLable() == TUTORIAL_RUNNING; }
    };

    struct Tutorial {
        static bool HasTutorial();
        static void SetHasTutorial(bool value);
        static int WhereToGoTutorial();
        static void SetWhereToGoTutorial(int value);
    };

    struct BuffBonus {
        static std::string BuffBonusItemData();
        static void SetBuffBonusItemData(const std::string& text);
        static bool HasBuffBonusItem();
        static bool HasBuffBonusShow();
        static void SetHasBuffBonusShow(bool value);
    };

    /// Values stored with a checksum: one that was tampered with reads as absent. Every `Set` flushes to disk.
    /// A cached read remembers its first answer, even when that was the default.
    struct Storage {
        using Bytes = std::vector<std::uint8_t>;

        /// Debug switches.
        static constexpr const char* SUPER_COIN = "SuperCoin";
        static constexpr const char* SUPER_EXP = "SuperExp";

        static void Set(const std::string& key, const Bytes& value);
        static void Set(const std::string& key, int value);
        static void Set(const std::string& key, bool value);
        static void Set(const std::string& key, float value);
        static void Set(const std::string& key, DateTime value);
        static void Set(const std::string& key, const std::string& value);
        static void Set(const std::string& key, const char* value);

        static std::optional<Bytes> Get(const std::string& key);
        static int GetInt(const std::string& key, int defaultValue = 0, bool useCachedValue = true);
        static bool GetBoolean(const std::string& key, bool defaultValue = false, bool useCachedValue = true);
        static DateTime GetDateTime(const std::string& key, DateTime defaultValue, bool useCachedValue = true);
        static std::string GetString(const std::string& key, const std::string& defaultValue = "",
                                     bool useCachedValue = true);
        static float GetSingle(const std::string& key, float defaultValue = 0);

        /// Does not look at the checksum.
        static bool HasKey(const std::string& key);
        /// Neither of these flushes.
        static void DeleteKey(const std::string& key);
        static void DeleteAll();
    };

    struct Resources {
        /// The balance: `SetValue` stores the new total. Never negative when read.
        static ObservableSecureInt32& Diamond();
    };

    /// The version that ran last.
    static std::string GameVersion();
    static void SetGameVersion(const std::string& version);
    static bool GameAppReview();
    static void SetGameAppReview(bool asked);
    static bool HasNotAStory();
    static void SetHasNotAStory(bool value);
    static DateTime NextInterstitialAdTime();
    static void SetNextInterstitialAdTime(DateTime time);
};
