/*
 * Names the files and folders of a module in one place, as paths relative to the folder that each
 * group belongs to. The table in module_files.cpp builds on the content names, for built-in
 * modules as well as folder modules.
 */
#pragma once

/// The layout of a folder module.
struct KM_FileDirectoryManager {
    /// In the player's data folder.
    static constexpr const char* module_ModPath = "Mods";

    /// In a module's folder.
    static constexpr const char* json_ModDataPath = "mod_data.json";
    static constexpr const char* mod_modCoverPath = "mod_cover.png";
    static constexpr const char* json_folderPath = "json";
    static constexpr const char* image_folderPath = "images";
    // The image paths spell out "images" themselves, so a change to image_folderPath does not
    // carry over to them.
    static constexpr const char* image_charaPortraitPath = "images/charaPortrait";
    static constexpr const char* image_eventBGPath = "images/eventBG";
    static constexpr const char* image_relicIconPath = "images/relicIcon";
    static constexpr const char* image_cardIconPath = "images/cardIcon";
    static constexpr const char* image_headSpritePath = "images/head";

    /// In a module's "json" folder.
    static constexpr const char* json_ContentPath = "event_content.json";
    // The content names must keep their ".json": ModuleFile::StandardEntry cuts the ending off for
    // the descriptor, and ModuleFile::PathIn adds it again.
    static constexpr const char* json_TitlePath = "event_title.json";
    static constexpr const char* json_DialogPath = "text_content.json";
    static constexpr const char* json_ScenarioPath = "scenario_base.json";
    static constexpr const char* json_RelicDataPath = "relic_data.json";
    static constexpr const char* json_UtilityDataPath = "utility_data.json";
    static constexpr const char* json_SpellDataPath = "spell_data.json";
    static constexpr const char* json_SquadDataPath = "squad_data.json";
};
