#include "campaign/nodes/node_tier_manager.h"

REGISTER_TYPE(KM_SO_NodeTierManager);

void KM_SO_NodeTierManager::Describe(Fields& fields) {
    fields("tierConfiguration", tierConfiguration);
}
