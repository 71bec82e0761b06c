/*
 * Names scenes as constants, so that a misspelt name fails to compile instead of reaching a scene
 * change as a wrong string.
 */
#pragma once

// These are C strings, so == between two of them compares addresses, not text; turn one into a
// std::string first, as passing it to ChangeScreen does.
struct KM_SceneNames {
    /// Only forwards to `TITLE`, which holds the menu itself.
    static constexpr const char* MAINMENU = "KM_MainMenu";
    static constexpr const char* WORLDMAP = "KM_WorldMap";
    static constexpr const char* BATTLESCENE = "KM_BattleScene";
    static constexpr const char* GAMEOVER = "KM_GameOver";
    static constexpr const char* TITLE = "KM_Title";
    static constexpr const char* EVENTEDITOR = "KM_EventEditor";
    static constexpr const char* SCENARIOEDITOR = "KM_ScenarioEditor";
    static constexpr const char* RELICEDITOR = "KM_RelicEditor";
    static constexpr const char* CARDEDITOR = "KM_CardEditor";
    static constexpr const char* EDITOR_MAINMENU = "KM_EditorMainMenu";
    static constexpr const char* ENDEXPOSCENE = "KM_EndExpoScene";
    static constexpr const char* SPLASHSCENE = "KM_SplashScene";
    static constexpr const char* INITSCENE = "KM_InitScene";
    static constexpr const char* TRAILERSCENE = "KM_TrailerScene";
};
