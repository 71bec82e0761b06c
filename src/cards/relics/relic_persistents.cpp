#include "cards/relics/relic_persistents.h"

REGISTER_TYPE(KM_SO_RelicPersistents);
