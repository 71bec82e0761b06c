#include "progression/commanders/commander_manager.h"

#include "core/game_parameters.h"
#include "progression/commanders/commander_database.h"

REGISTER_TYPE(KM_SO_CommanderManager);

void KM_SO_CommanderManager::Describe(Fields& fields) {
    fields("m_GameParameters", m_GameParameters);
    fields("m_CommanderDatabase", m_CommanderDatabase);
    fields("x", x);
    fields("y", y);
    fields("z", z);
}
