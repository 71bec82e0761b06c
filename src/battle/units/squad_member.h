#pragma once

#include "engine/engine.h"

class KM_SO_UnitData;
class Sprite;

/// One line of a squad card: so many units of one kind.
struct KM_SquadMember {
    KM_SO_UnitData* m_UnitData = nullptr;
    int m_Count = 0;
    Sprite* m_Icon = nullptr;
    std::string m_UnitName;

    KM_SquadMember() = default;
    KM_SquadMember(KM_SO_UnitData* unitData, int count);
    void Describe(Fields& fields);
    /// Takes the icon and the name from the unit again.
    void ChangeIcon();
};
