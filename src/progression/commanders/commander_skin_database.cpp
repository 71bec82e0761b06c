#include "progression/commanders/commander_skin_database.h"

#include "content/modules/modules_database.h"

REGISTER_TYPE(KM_SO_CommanderSkinDatabase);

void KM_SO_CommanderSkinDatabase::Describe(Fields& fields) {
    fields("baseCommanderSkinList", baseCommanderSkinList);
    fields("moduleDatabase", moduleDatabase);
}
