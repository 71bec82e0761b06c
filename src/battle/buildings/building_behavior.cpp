// Pieces of a building that scenes and content may name, but which do nothing: a building's behaviour is its state
// graph, and its bar and selection belong to the world widgets and the spells.

#include "battle/buildings/building.h"

class KM_BuildingControllerUI final : public Component {};
REGISTER_TYPE(KM_BuildingControllerUI);

class KM_BuildingSelector final : public Component {};
REGISTER_TYPE(KM_BuildingSelector);

class KM_SO_BuildingBehavior : public Asset {
public:
    virtual void StartBehavior(KM_Building&) {}
    virtual void UpdateBehavior(KM_Building&) {}
};
REGISTER_TYPE(KM_SO_BuildingBehavior);

class KM_SO_Building_AttackNearbyUnits final : public KM_SO_BuildingBehavior {};
REGISTER_TYPE(KM_SO_Building_AttackNearbyUnits);
