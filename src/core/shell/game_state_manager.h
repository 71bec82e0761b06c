#pragma once

#include "core/framework/singleton.h"

/// Which screen has the player's attention. Screens set it as they open and test it to know whether input is theirs.
class KM_GameStateManager final : public MyTools_GenericSingleton<KM_GameStateManager> {
public:
    enum class State {
        MAIN_MENU,
        SETTINGS_MAIN_MENU,
        DISCLAIMER_SHOW,
        ALMANAC,
        ALMANAC_DETAIL,
        CREDITS,
        PATCH_NOTES,
        PRESS_ANY_KEY,
        SELECT_SAVE_DATA,
        CONFIRM_DELETE_DATA,
        CONFIRM_LOAD_OLDER_DATA,
        SELECT_COMMANDER,
        SELECT_COMMANDER_LOADOUT,
        SELECT_SCENARIO,
        INVENTORY_MAIN_MENU,
        CARD_DETAIL_MAIN_MENU,
        MODULE_LOADING,
        MOVING_MODULE_UI,
        LEADERBOARD,
        NODE_SELECT,
        DIALOGUE,
        SELECTING_CHOICE,
        RESTING,
        INVENTORY_WORLD_MAP,
        INVENTORY_DETAIL_WORLD_MAP,
        INVENTORY_UPGRADE,
        INVENTORY_DISCARD,
        INVENTORY_DISCARD_DETAIL,
        UPGRADE_SCREEN,
        UPGRADE_DETAIL,
        FINISH_UPGRADE,
        SHOP_WORLD_MAP,
        SHOP_DETAIL,
        SETTING_WORLD_MAP,
        DRAFTING,
        DRAFTING_DETAIL,
        SCOUTING,
        REWARD_WORLD_MAP,
        LOADING,
        CAMERA_PANNING,
        SHOW_OBJECTIVE,
        INVENTORY_IN_GAME,
        PAUSE_IN_GAME,
        SETTINGS_IN_GAME,
        NORMAL_IN_GAME,
        CONFIRM_SURRENDER,
        CONFIRM_MAIN_MENU,
        BATTLE_END,
        CASTING_SPELL,
        CONFIRM_PLAY_CARD,
        GAME_OVER,
        LEVEL_UP_GAME_OVER,
        UPLOAD_COMPLETE_GAME_OVER,
        MAP_EDITOR,
        POP_UP_CONFIRMATION,
        POP_UP_LOAD,
        TWEENING,
        INIT_SCREEN,
        NEGATIVE,
    };

    State currentState = State::TWEENING;
    State previousState = State::NEGATIVE;

    /// Changing to the current state leaves the previous one alone.
    void ChangeStateController(State newState);
    void SetToPreviousState() { currentState = previousState; }

    /// The same two for callers that may run without a manager.
    static void Enter(State newState);
    static void Return();
};
