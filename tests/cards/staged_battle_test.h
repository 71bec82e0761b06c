#pragma once

#include "battle/buildings/building.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/card_battle_test.h"
#include "cards/spells/spell_manager.h"
#include "cards/spells/spell_targeting.h"

/// A quiet battle with a patch of open ground on which a test stands units of its choice.
class StagedBattleTest : public CardBattleTest {
protected:
    /// It neither walks nor hurts.
    static constexpr const char* kDummy = "SquadID_AD_T99_002_2_1";

    Vec3 stage{0};
    Vec2 stageOnScreen{0};

    static KM_SO_UnitRuntimeSets& Units(bool ofPlayer) {
        return Assets::Get<KM_SO_UnitRuntimeSets>(ofPlayer ? "PlayerUnits" : "EnemyUnits");
    }
    static KM_Building& Base(bool ofPlayer) {
        return *Assets::Get<KM_SO_BuildingRuntimeSets>(ofPlayer ? "PlayerBuildings" : "EnemyBuildings")
                    .GetBuildingsByType(ofPlayer ? KM_BuildingType::PLAYER_BASE : KM_BuildingType::ENEMY_BASE)
                    .at(0);
    }

    /// Puts the stage on walkable ground in view, as near as may be to that distance from the player's base.
    void FindStage(float distance) {
        float leastMiss = std::numeric_limits<float>::max();
        for (float y = 0.4f; y < 0.8f; y += 0.02f) {
            for (float x = 0.15f; x < 0.85f; x += 0.02f) {
                const Vec2 point = Vec2(Screen::Size()) * Vec2(x, y);
                Vec3 ground;
                if (!KM_SpellManager::Instance()->IsOnCorrectTargetArea(ground, Vec3(point, 0), true)) continue;
                const float miss = std::abs(Distance(ground, Base(true).Position()) - distance);
                if (miss >= leastMiss || !IsOpenGround(ground)) continue;
                leastMiss = miss;
                stage = ground;
                stageOnScreen = point;
            }
        }
    }

    /// Gives the first member of the squad, which stands exactly there.
    Ref<KM_Unit> Stand(const std::string& squadID, bool ofPlayer, const Vec3& offset) {
        const int before = Units(ofPlayer).Count();
        KM_SquadManager::Instance()->SpawnSummonedSquad_Free(&Assets::Get<KM_SO_SquadData>(squadID),
                                                             stage + offset + Vec3(0, 0.1f, 0), ofPlayer);
        EXPECT_TRUE(StepUntil([&] { return Units(ofPlayer).Count() > before; }, 3));
        const Ref<KM_Unit> unit = Units(ofPlayer).Entities().back();
        unit->SetPosition(stage + offset + Vec3(0, 0.1f, 0));
        return unit;
    }

    static void Wound(KM_Unit& unit, float share) {
        unit.TakeDamage(RoundToInt(share * unit.GetMaxHealth()), KM_Allegiance::NEUTRAL, false, true);
    }

private:
    static bool IsOpenGround(const Vec3& point) {
        return Assets::Get<KM_SO_SpellTargeting>("ST_Walkable").IsPointTargetable(point) &&
               std::abs(point.y - Base(true).Position().y) < 0.3f;
    }
};
