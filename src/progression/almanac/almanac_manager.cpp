/*
 * Copies four database pointers from the shared data holder on creation, so that holder must exist
 * by then.
 */
#include "progression/almanac/almanac_manager.h"

#include "core/data_holders.h"

REGISTER_TYPE(KM_AlmanacManager);

void KM_AlmanacManager::OnCreated() {
    const Ref<KM_SenceScripableDataSaver> data = KM_SenceScripableDataSaver::Instance();
    squadDatabase = data->squadDatabase;
    spellDatabase = data->spellDatabase;
    utilityDatabase = data->utilityDatabase;
    relicDatabase = data->relicDatabase;
}
