/*
 * Gives the almanac direct access to four databases through plain pointers, which stay null until
 * OnCreated has run.
 */
#pragma once

#include "engine/engine.h"

class KM_SO_RelicDatabase;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;

/// The databases from which the almanac is filled.
class KM_AlmanacManager final : public Component {
public:
    void OnCreated() override;

    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
};
