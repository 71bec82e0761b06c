/*
 * Ties each list key of the starter file to one event type in a compile-time table, so a loop over
 * the rows gets both together.
 */
#pragma once

#include "campaign/events/event_type.h"

/// A list of the starter file.
struct StarterList {
    // Points to a string literal in the rows below, so it needs no freeing; compare its text, not
    // the pointer.
    const char* key;
    KM_EventType type;
};

/// In the order in which they are read.
inline constexpr StarterList kStarterLists[] = {
    {"RANDOM_EVENT_STARTERS", KM_EventType::RANDOM},
    {"BATTLE_EVENT_STARTERS", KM_EventType::BATTLE},
    {"SHOP_EVENT_STARTERS", KM_EventType::SHOP},
    {"STORY_EVENT_STARTERS", KM_EventType::STORY},
    {"BOSS_EVENT_STARTERS", KM_EventType::BOSS},
    {"CAMP_REST_EVENT_STARTERS", KM_EventType::CAMPFIRE_REST},
    {"CAMP_TRAIN_EVENT_STARTERS", KM_EventType::CAMPFIRE_TRAIN},
    {"CAMP_STUDY_EVENT_STARTERS", KM_EventType::CAMPFIRE_STUDY},
    {"CAMP_GATHER_EVENT_STARTERS", KM_EventType::CAMPFIRE_GATHER},
    {"CAMP_SCAVENGE_EVENT_STARTERS", KM_EventType::CAMPFIRE_SCAVENGE},
};
