/*
 * Gathers window names and sub-window keys as constants, so that callers need not spell out the
 * strings. The window names are grouped by the part of the game that uses them, and each must
 * match its template's name, because a wrong one still compiles and just makes CloneWindowPrefab
 * return empty.
 */
#pragma once

/// The names that `KM_WindowsManager::CloneWindowPrefab` knows. The template of each is "windows/<name>".
struct KM_WindowType {
    struct MainMenuPrefab {
        static constexpr const char* SettingsUI = "SettingsUI";
        static constexpr const char* CreditUI = "CreditUI";
        static constexpr const char* CommanderSelectionUI = "CommanderSelectionUI";
        // Shares its identifier with WorldMapPrefab::ShopUI but not its value: this one leads to
        // "windows/MainShopUI", the other to "windows/ShopUI".
        static constexpr const char* ShopUI = "MainShopUI";
        static constexpr const char* GMUI = "GMUI";
        static constexpr const char* MainMenuUI = "MainMenuUI";
    };
    struct WorldMapPrefab {
        static constexpr const char* GetHealthVfx = "GetHealthVfx";
        static constexpr const char* ShopUI = "ShopUI";
        static constexpr const char* CardDraftingVfx = "CardDraftingVfx";
        static constexpr const char* RestUI = "RestUI";
        static constexpr const char* ItemUpgradePanel = "ItemUpgradePanel";
        static constexpr const char* WorldMapEnemyInfoUI = "WorldMapEnemyInfoUI";
        static constexpr const char* BuffBonusUI = "BuffBonusUI";
        static constexpr const char* WorldMapOverlay = "WorldMapOverlay";
        static constexpr const char* NavigationMenuUI = "NavigationMenuUI";
        static constexpr const char* EventUI = "EventUI";
        static constexpr const char* Movables = "Movables";
        static constexpr const char* WorldMapUI = "WorldMapUI";
    };
    struct GameOverPrefab {
        static constexpr const char* AscensionLevelUpWindow = "AscensionLevelUpWindow";
        static constexpr const char* RewardDiamond = "RewardDiamond";
        static constexpr const char* LevelupRewardPanel = "LevelupRewardPanel";
        static constexpr const char* GameOverUI = "GameOverUI";
    };
    struct CommderPrefab {
        // The string decides which template is found, here "windows/ItemInfoPanel", so it need not
        // follow the identifier.
        static constexpr const char* InfoPanel = "ItemInfoPanel";
        static constexpr const char* CommanderPortraitSkeletalModelViewer = "CommanderPortraitSkeletalModelViewer";
        static constexpr const char* PlayerInventoryUI = "PlayerInventoryUI";
        static constexpr const char* PlayerInventoryUI_Editor = "PlayerInventoryUI_Editor";
        // An alias: it follows the other constant, so both keep naming the same template.
        static constexpr const char* SkeletalModelViewer = CommanderPortraitSkeletalModelViewer;
    };
};

/// The keys under which the main menu keeps the sub-windows it has opened.
struct KM_UiName {
    // Not a template name: the CreditUI window is found under "CreditUI", with a capital, and this
    // spelling is for the menu's own bookkeeping.
    static constexpr const char* creditUI = "creditUI";
    static constexpr const char* settingsUI = "settingsUI";
    static constexpr const char* playerInventoryUI = "playerInventoryUI";
    static constexpr const char* infoPanel = "infoPanel";
    static constexpr const char* shopUI = "shopUI";
};
