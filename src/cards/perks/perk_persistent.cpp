#include "cards/perks/perk_persistent.h"

REGISTER_TYPE(KM_SO_PerkPersistent);
