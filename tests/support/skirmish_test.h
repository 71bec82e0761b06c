/*
 * Lays down walkable ground for combat tests and builds units for them from inline JSON. SetUp
 * makes the ground, scans the navigation grid and then instantiates the unit managers and
 * projectiles. A test composes a fighter in order: Attack defines the blow, Kind wraps it in unit
 * data, and Spawn places a unit with that data.
 */
#pragma once

#include "battle/combat/attack.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "engine/data/serializer.h"
#include "engine/data/templates.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"

/// Level ground from (0, 0) to (55, 55), on which units with the game's own graphs walk and fight.
class SkirmishTest : public GameTest {
protected:
    static constexpr int kCells = 11;
    static constexpr int kCellSize = 5;
    static constexpr int kHealth = 100;
    static constexpr KM_Allegiance kPlayer = KM_Allegiance::PLAYER;
    static constexpr KM_Allegiance kEnemy = KM_Allegiance::ENEMY;

    void SetUp() override {
        GameTest::SetUp();
        const float side = kCells * kCellSize;
        // Both triangles, 0-1-3 and 3-1-2, wind the same way, so the whole square faces up.
        const std::vector corners{At(0, 0), At(0, side), At(side, side), At(side, 0)};
        Make(R"({ "name": "Ground", "layer": 8, "components": { "MeshCollider": {} } })")
            ->GetComponent<MeshCollider>()
            ->SetMesh(corners, std::vector{0, 1, 3, 3, 1, 2});
        // 44 by 44 nodes of 1.25 span the same 55 units as the mesh, centred on 27.5.
        NavGrid::Active().SetDimensions(kCells * 4, kCells * 4, kCellSize / 4.f, {side / 2, 0, side / 2});
        NavGrid::Active().Scan();
        Instantiate(Templates::Get("battle/unit_managers"));
        Instantiate(Templates::Get("battle/projectiles"));
    }

    // The height equals that of the ground's corners, so every point lies in its plane.
    static Vec3 At(float x, float z) { return {x, kCellSize, z}; }

    template <class T>
    static T* Define(const std::string& json) {
        T* asset = nullptr;
        FieldReader("test", true).Read(*Json::Parse(json), FieldTypeOf<T*>(), &asset);
        return asset;
    }

    /// Stands where it is put and does nothing but die.
    static Ref<KM_Unit> Dummy(const Vec3& position, KM_Allegiance side = kEnemy) {
        return Spawn(Kind(Attack("Melee"), "UnitState_Rest"), position, side);
    }

    /// Ten damage a second, even when critical. `fields` overrides or adds to that.
    static KM_SO_UnitAttack* Attack(const std::string& kind, const std::string& fields = "") {
        // The kind completes the type name: "Melee" gives KM_SO_UnitAttackMelee. Extra fields go
        // last, behind a comma that is added only if there are some.
        return Define<KM_SO_UnitAttack>(R"({ "type": "KM_SO_UnitAttack)" + kind + R"(", "m_AttackSpeed": 100,
            "m_Damage": { "minValue": 10, "maxValue": 10 }, "m_CritDamageMultiplier": 1, "m_HitsPerAttack": 1,
            "m_AttackRange": 1.5, "m_AttackEffectRanges": ["Direct"])" +
                                        (fields.empty() ? "" : ", ") + fields + "}");
    }

    static KM_SO_UnitData* Kind(KM_SO_UnitAttack* attack, const std::string& state = "UnitState_Entry") {
        // The health here must stay equal to kHealth, from which Wounds subtracts.
        auto* kind = Define<KM_SO_UnitData>(R"({ "type": "KM_SO_UnitData", "m_UnitName": "Soldier",
            "m_UnitStats": { "m_HealthPoint": 100, "m_MoveSpeed": 5 }, "m_DeadBehavior": "UnitDead",
            "m_AttackAnim": "AttackAnim_Swing", "m_UnitBehavior": ")" +
                                            state + "\" }");
        kind->SetNormalAttackBehavior(attack);
        return kind;
    }

    static Ref<KM_Unit> Spawn(KM_SO_UnitData* kind, const Vec3& position, KM_Allegiance side = kPlayer) {
        const auto prefab = Templates::Get<KM_Unit>(side == kPlayer ? "battle/player_unit" : "battle/enemy_unit");
        const Ref<KM_Unit> unit = Instantiate(prefab, position, kNoRotation);
        unit->Init(kind, KM_Unit::NoCell);
        return unit;
    }

    // Holds for units whose kind starts with kHealth: with 70 health left the result is 30.
    static int Wounds(Ref<KM_Unit> unit) { return kHealth - unit->GetCurrentHealth(); }
};
