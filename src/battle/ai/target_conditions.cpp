// Conditions on what the scans have found, and on the current target.

#include "battle/ai/conditions.h"
#include "battle/buildings/building.h"
#include "battle/buildings/destructible.h"
#include "battle/combat/attack.h"
#include "battle/combat/attack_motion.h"
#include "engine/physics/physics.h"

namespace {

// Measures to the nearest point of the collider's bounds, so that size counts. With a range of 5,
// a building whose centre is 8 away but whose near side is 4 away is within it.
bool IsWithin(float range, const Component& self, const Collider& collider) {
    return range >= Distance(self.Position(), collider.ClosestPointOnBounds(self.Position()));
}

// Measures to the target's own position, whatever its size. An empty target is within no range.
template <class T>
bool IsWithin(float range, const Component& self, const Ref<T>& target) {
    return target && range >= Distance(self.Position(), target->Position());
}

}  // namespace

// Holds by default when no building was found, as m_Value starts out false; the two conditions
// below start from true.
class KM_SO_IsTargetedBuildingFound final : public UnitFactCondition {
    bool IsTrueOf(const KM_Unit& unit) const override { return static_cast<bool>(unit.TempTargetedBuilding()); }
};
REGISTER_TYPE(KM_SO_IsTargetedBuildingFound);

/// Serves units and buildings alike; expects a find unless told otherwise.
template <auto Found>
class FoundCondition : public FactCondition {
public:
    FoundCondition() : FactCondition(true) {}

    bool IsConditionMeet(KM_StateController& controller) final {
        const Combatant* self = controller.AsCombatant();
        // The getter is fixed by the template argument, so the derived conditions need no body of
        // their own.
        return self && static_cast<bool>((self->*Found)()) == m_Value;
    }
};

class KM_SO_IsTargetedDestructibleFound final : public FoundCondition<&Combatant::TempTargetedDestructible> {};
REGISTER_TYPE(KM_SO_IsTargetedDestructibleFound);

class KM_SO_IsTargetedUnitFound final : public FoundCondition<&Combatant::TempTargetedUnit> {};
REGISTER_TYPE(KM_SO_IsTargetedUnitFound);

// Subclasses answer false when there is no target, so with m_Value false, the default, this holds
// both for a target out of view and for none at all.
class KM_SO_IsTargetWithinViewDistance : public FactCondition {
public:
    bool IsConditionMeet(KM_StateController& controller) final {
        const KM_Unit* unit = controller.AsUnit();
        return unit && IsTargetWithinViewDistance(*unit) == m_Value;
    }

private:
    virtual bool IsTargetWithinViewDistance(const KM_Unit& unit) const = 0;
};

class KM_SO_IsTargetBuildingWithinViewDistance final : public KM_SO_IsTargetWithinViewDistance {
    bool IsTargetWithinViewDistance(const KM_Unit& unit) const override {
        const Ref<KM_Building> building = unit.TempTargetedBuilding();
        return building && IsWithin(unit.GetViewDistance(), unit, *building->BuildingCollider());
    }
};
REGISTER_TYPE(KM_SO_IsTargetBuildingWithinViewDistance);

class KM_SO_IsTargetDestructibleWithinViewDistance final : public KM_SO_IsTargetWithinViewDistance {
    bool IsTargetWithinViewDistance(const KM_Unit& unit) const override {
        // Goes by the prop's position, whereas the attack range further down goes by its collider.
        // The two distances to one prop can therefore differ.
        return IsWithin(unit.GetViewDistance(), unit, unit.TempTargetedDestructible());
    }
};
REGISTER_TYPE(KM_SO_IsTargetDestructibleWithinViewDistance);

class KM_SO_IsTargetUnitWithinViewDistance final : public KM_SO_IsTargetWithinViewDistance {
    bool IsTargetWithinViewDistance(const KM_Unit& unit) const override {
        return IsWithin(unit.GetViewDistance(), unit, unit.TempTargetedUnit());
    }
};
REGISTER_TYPE(KM_SO_IsTargetUnitWithinViewDistance);

// Open to buildings as well as units. As with the view distance, a missing target counts as out of
// range, and m_Value false accepts that too.
class KM_SO_IsTargetWithinAttackRange : public FactCondition {
public:
    bool IsConditionMeet(KM_StateController& controller) final {
        Combatant* self = controller.AsCombatant();
        return self && IsTargetWithinAttackRange(*self) == m_Value;
    }

private:
    virtual bool IsTargetWithinAttackRange(Combatant& self) const = 0;
};

class KM_SO_IsTargetBuildingWithinAttackRange final : public KM_SO_IsTargetWithinAttackRange {
    bool IsTargetWithinAttackRange(Combatant& self) const override {
        const Ref<KM_Building> building = self.TempTargetedBuilding();
        return building && IsWithin(self.GetAttackRange(), self, *building->BuildingCollider());
    }
};
REGISTER_TYPE(KM_SO_IsTargetBuildingWithinAttackRange);

class KM_SO_IsTargetDestructibleWithinAttackRange final : public KM_SO_IsTargetWithinAttackRange {
    bool IsTargetWithinAttackRange(Combatant& self) const override {
        const Ref<KM_Destructible> prop = self.TempTargetedDestructible();
        return prop && IsWithin(self.GetAttackRange(), self, *prop->MyCollider());
    }
};
REGISTER_TYPE(KM_SO_IsTargetDestructibleWithinAttackRange);

/// Whoever shoots also needs a line of fire.
class KM_SO_IsTargetUnitWithinAttackRange final : public KM_SO_IsTargetWithinAttackRange {
public:
    void Describe(Fields& fields) override {
        // The override replaces the base version, so without this call m_Value would no longer be
        // among the fields.
        FactCondition::Describe(fields);
        fields("m_ObstacleLayerMask", m_ObstacleLayerMask);
    }

private:
    bool IsTargetWithinAttackRange(Combatant& self) const override {
        const Ref<KM_Unit> target = self.TempTargetedUnit();
        // The range test comes first because it is cheap and spares the ray casts for targets that
        // are too far away anyway.
        if (!target || !IsWithin(self.GetAttackRange(), self, target)) return false;
        // With no attack, or an attack without a launcher, there is no projectile to stop and
        // range alone decides.
        const ProjectileLauncher* launcher = self.GetAttackBehavior() ? self.GetAttackBehavior()->Launcher() : nullptr;
        return !launcher || isAttackCanReachTarget(launcher->ProjectileMotion(), self.Position(), target->Position());
    }

    bool isAttackCanReachTarget(const KM_SO_AttackMotion* attackMotion, const Vec3& attackerPos,
                                const Vec3& targetPos) const {
        // Any motion that is not parabolic is taken as a straight shot. So is a null motion, since
        // dynamic_cast turns null into null.
        if (!dynamic_cast<const KM_SO_AttackMotion_RangedParabolic*>(attackMotion))
            return !IsBlocked({attackerPos, targetPos - attackerPos});
        // Replaces the arc by two straight legs that meet above the midpoint, at half the distance
        // between the two. For positions 10 apart on level ground the apex is 5 up, so each leg
        // runs at 45 degrees.
        const Vec3 apex = (attackerPos + targetPos) / 2.f + kUp * Distance(attackerPos, targetPos) / 2.f;
        const Ray rise{attackerPos, apex - attackerPos};
        if (IsBlocked(rise)) return false;
        // The way down only counts when the way up meets something.
        return !IsBlocked({apex, targetPos - apex}) || !Physics::Raycast(rise);
    }

    /// Whether the first thing that the ray meets is an obstacle. Most meet none, and looking only for those is quick.
    bool IsBlocked(const Ray& ray) const {
        const auto obstacle = Physics::Raycast(ray, Physics::kUnbounded, m_ObstacleLayerMask);
        // The first cast has no length limit and may find an obstacle far behind the target. The
        // second looks for anything else that is met sooner: with an obstacle at 9 and a unit's
        // collider at 6, the ray is not blocked.
        return obstacle && !Physics::Raycast(ray, obstacle->distance, ~m_ObstacleLayerMask);
    }

    LayerMask m_ObstacleLayerMask = 0;
};
REGISTER_TYPE(KM_SO_IsTargetUnitWithinAttackRange);

class KM_SO_IsTargetAllegianceSameToSelf final : public KM_SO_Condition {
public:
    bool IsConditionMeet(KM_StateController& controller) override {
        const Combatant* self = controller.AsCombatant();
        KM_ITargetable* target = self ? self->GetCurrentTarget().Get() : nullptr;
        // False without a target as well, so a false result does not prove that the target is on
        // another side.
        return target && SideOf(*target) == self->Allegiance();
    }

private:
    static KM_Allegiance SideOf(KM_ITargetable& target) {
        if (const KM_Unit* unit = target.AsUnit()) return unit->Allegiance();
        if (const KM_Building* building = target.AsBuilding()) return building->Allegiance();
        // Whatever is neither unit nor building counts as neutral, which a neutral combatant sees
        // as its own side.
        return KM_Allegiance::NEUTRAL;
    }
};
REGISTER_TYPE(KM_SO_IsTargetAllegianceSameToSelf);

/// Also holds without a target.
class KM_SO_IsTargetDisabled final : public KM_SO_Condition {
public:
    bool IsConditionMeet(KM_StateController& controller) override {
        const Combatant* self = controller.AsCombatant();
        if (!self) return false;
        const auto target = self->GetCurrentTarget();
        // The asker's side is passed along because the target's answer can depend on who wants to
        // attack it.
        return !target || target->IsDisabled(self->Allegiance());
    }
};
REGISTER_TYPE(KM_SO_IsTargetDisabled);

class KM_SO_IsTargetDamageable final : public UnitCondition {
    bool HoldsFor(KM_Unit& unit) const override {
        const auto target = unit.GetCurrentTarget();
        // Units also target waypoints, signposts and their leader, so having a target does not
        // mean there is something to damage.
        return target && target->AsDamageable();
    }
};
REGISTER_TYPE(KM_SO_IsTargetDamageable);

/// A target that has been destroyed does not count as lost.
class KM_SO_IsTargetLost final : public UnitCondition {
    // WasSet asks whether a target was assigned, not whether it is still there.
    // KM_SO_IsTargetDisabled is the one that holds for an empty target.
    bool HoldsFor(KM_Unit& unit) const override { return !unit.GetCurrentTarget().WasSet(); }
};
REGISTER_TYPE(KM_SO_IsTargetLost);

class KM_SO_IsTargetReached final : public UnitCondition {
    bool HoldsFor(KM_Unit& unit) const override {
        const auto target = unit.GetCurrentTarget();
        if (!target) {
            Log::Warning("{} Lost Target", unit.Name());
            return false;
        }
        const Vec3 way = target->GetPosition() - unit.Position();
        // Adds up the two ground axes instead of taking the straight line: an offset of 3 and 4
        // counts as 7, not 5. Height is left out, so a target straight above or below counts as
        // reached.
        return std::abs(way.x) + std::abs(way.z) <= KM_Unit::MIN_DIST_TO_REACH_TARGET;
    }
};
REGISTER_TYPE(KM_SO_IsTargetReached);
