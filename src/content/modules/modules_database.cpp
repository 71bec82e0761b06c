#include "content/modules/modules_database.h"

#include "content/modules/module.h"

REGISTER_TYPE(KM_SO_ModulesDatabase);

void KM_SO_ModulesDatabase::Describe(Fields& fields) {
    fields("basegameModule", basegameModule);
}
