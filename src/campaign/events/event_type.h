#pragma once

/// The kind of starter list under which a passage is filed.
enum class KM_EventType {
    STORY = 0,
    BATTLE,
    SHOP,
    RANDOM,
    BOSS,
    CAMPFIRE_REST,
    CAMPFIRE_TRAIN,
    CAMPFIRE_STUDY,
    CAMPFIRE_GATHER,
    CAMPFIRE_SCAVENGE,
    ALL,
    NONE
};
