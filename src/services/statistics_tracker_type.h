/*
 * Holds the strings that name events and parameters as compile-time constants, so that callers
 * share one spelling of each.
 */
#pragma once

/// Event names and common values. Reports are keyed by these spellings, so the misspelt ones stay.
struct StatisticsTrackerType {
    static constexpr const char* GetDiamond = "get_diamond";
    static constexpr const char* CostDiamond = "cost_diamond";
    static constexpr const char* BattleReslut = "battle_reslut";
    static constexpr const char* StartBettle = "start_bettle";
    /// Followed by the number of the milestone, 1 to 11.
    static constexpr const char* Tutorial = "tutorial_";
    static constexpr const char* StartShop = "start_shop";
    static constexpr const char* GetCoin = "get_coin";
    static constexpr const char* CostCoin = "cost_coin";
    static constexpr const char* HeroLevel = "hero_level";
    static constexpr const char* TapMpDiamond = "tap_mp_diamond";
    static constexpr const char* TapStart = "tap_start";
    static constexpr const char* TapSetting = "tap_setting";
    // Written without the underscore and lower case of its neighbours. The string is what lands in
    // the journal, so changing it would split the event between two names.
    static constexpr const char* TapShare = "TapShare";
    static constexpr const char* TapStore = "tap_store";
    static constexpr const char* TapSpCommander = "tap_sp_commander";
    static constexpr const char* TapSpSkin = "tap_sp_skin";
    static constexpr const char* TapSkin = "tap_skin";
    static constexpr const char* TapCommander = "tap_commander";
    static constexpr const char* StartHouse = "start_house";
    static constexpr const char* RVShop = "rv_shop";
    static constexpr const char* StartLevelup = "start_levelup";
    static constexpr const char* RVLevelup = "rv_levelup";
    // The name of a parameter, not of an event: the overload of SendStatisticsEvent that takes a
    // single value stores it under this key.
    static constexpr const char* Result = "result";
    // Text, not a number, so it appears in the journal with quotes.
    static constexpr const char* OneNumber = "1";
    static constexpr const char* TwoNumber = "2";
};
