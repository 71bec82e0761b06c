// How units and buildings find something to attack. Units go by the length of the walk, buildings by the straight line.

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/buildings/destructible.h"
#include "battle/buildings/destructible_runtime_sets.h"
#include "battle/flow/state.h"
#include "battle/units/set_queries.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle/units/walk_length.h"
#include "core/game_parameters.h"

namespace {

// Disabled candidates must be sorted out before the walk is asked about. A walk that wins becomes
// the one to beat, so a disabled candidate measured first could shut out a usable one further
// away.
template <class T>
Ref<T> NearestByWalk(const KM_Unit& scanner, const std::vector<Ref<T>>& candidates) {
    ShortestWalk walk(scanner.Position());
    Ref<T> nearest;
    for (const Ref<T>& candidate : candidates)
        if (!candidate->IsDisabled(scanner.Allegiance()) && walk.IsBeatenBy(candidate->Position())) nearest = candidate;
    return nearest;
}

}  // namespace

/// Rewrites one kind of found target every frame; a scan that finds nothing clears it.
class KM_SO_ScanTargetWithinViewDistance : public KM_SO_StateAction {
public:
    void UpdateAction(KM_StateController& controller) final {
        if (KM_Unit* unit = controller.AsUnit())
            SaveNearestTarget(*unit);
        else if (KM_Building* building = controller.AsBuilding())
            SaveNearestTarget(*building);
    }

private:
    // Both overloads are pure, so each scan has to decide what a unit finds and what a building
    // finds, even if the answer is nothing.
    virtual void SaveNearestTarget(KM_Unit& unit) = 0;
    virtual void SaveNearestTarget(KM_Building& building) = 0;
};

class KM_SO_ScanUnitsWithinViewDistance final : public KM_SO_ScanTargetWithinViewDistance {
public:
    void Describe(Fields& fields) override { fields("m_TargetRuntimeSetsList", m_TargetRuntimeSetsList); }

private:
    using Sighting = KM_SO_UnitRuntimeSets::Sighting;

    void SaveNearestTarget(KM_Unit& unit) override {
        unit.SetTempTargetedUnit(GetNearestLivingTargetWithinViewDistance(unit));
    }
    void SaveNearestTarget(KM_Building& building) override {
        building.SetTempTargetedUnit(GetNearestTargetWithinViewDistance(building));
    }

    // Works in two steps to save path searches. It takes the foe closest in a straight line and
    // measures the walk to that one; only if that walk has detours are the walks to the others
    // compared.
    KM_Unit* GetNearestLivingTargetWithinViewDistance(const KM_Unit& scanner) const {
        const auto isFairGame = [side = scanner.Allegiance()](const KM_Unit& unit) { return !unit.IsDisabled(side); };
        const std::span<const Sighting> foes = FoesOf(scanner);
        const Vec3 from = scanner.Position();
        const float view = scanner.GetViewDistance();
        const Sighting* closest = Closest(foes, from, view, isFairGame);
        if (!closest) return nullptr;

        // Across open ground the closest is also the nearest to walk to. Otherwise its walk bounds the search.
        const float length = NavGrid::Active().PathLength(from, closest->position);
        // No walk is shorter than the straight line. If the closest foe is 6 away and the walk is
        // 6 too, every other foe is at least 6 away and none can beat it.
        if (length <= Distance(from, closest->position)) return closest->unit;
        // Only a shorter walk beats the bound, so it is raised by one float step to let the
        // closest foe itself still win. With a walk of 9, the bound lies just above 9. The cap at
        // kTooFar keeps out foes beyond that limit, in which case the result may be null.
        ShortestWalk walk(from, std::min(std::nextafter(length, ShortestWalk::kTooFar), ShortestWalk::kTooFar));
        KM_Unit* nearest = nullptr;
        for (const Sighting& foe : foes) {
            // The walk is tested last: it is the costly part, and a win changes the bound for the
            // foes that follow. The view distance limits the straight line only, so the walk
            // itself may be longer.
            if (Distance(from, foe.position) < view && isFairGame(*foe.unit) && walk.IsBeatenBy(foe.position))
                nearest = foe.unit;
        }
        return nearest;
    }

    KM_Unit* GetNearestTargetWithinViewDistance(const KM_Building& scanner) const {
        // Buildings ask for Targetable where units ask IsDisabled, and they need no path, so the
        // straight line settles it.
        const Sighting* closest = Closest(FoesOf(scanner), scanner.Position(), scanner.GetViewDistance(),
                                          [](const KM_Unit& unit) { return unit.Targetable(); });
        return closest ? closest->unit : nullptr;
    }

    // Returns a pointer into the span it was given, so the result is only good while the set's
    // sightings stay unchanged.
    template <class Test>
    static const Sighting* Closest(std::span<const Sighting> foes, const Vec3& from, float range, Test test) {
        const Sighting* closest = nullptr;
        // Starting from the range lets one comparison check both the range and the best so far. A
        // foe at exactly the range is not seen, and of two at the same distance the earlier one
        // stays.
        float least = range;
        for (const Sighting& foe : foes) {
            const float distance = Distance(from, foe.position);
            if (distance >= least || !test(*foe.unit)) continue;
            least = distance;
            closest = &foe;
        }
        return closest;
    }

    std::span<const Sighting> FoesOf(const Combatant& scanner) const {
        const KM_Allegiance side = scanner.Allegiance();
        // A scanner of neither side has no foes, so its scan finds nothing and clears the target.
        if (side != KM_Allegiance::PLAYER && side != KM_Allegiance::ENEMY) return {};
        const KM_SO_UnitRuntimeSets* set =
            GetRuntimeSetsByAllegiance(side == KM_Allegiance::PLAYER ? KM_Allegiance::ENEMY : KM_Allegiance::PLAYER);
        return set ? set->Sightings() : std::span<const Sighting>();
    }

    const KM_SO_UnitRuntimeSets* GetRuntimeSetsByAllegiance(KM_Allegiance allegiance) const {
        const auto set = std::ranges::find(m_TargetRuntimeSetsList, allegiance, &KM_SO_UnitRuntimeSets::UnitAllegiance);
        return set == m_TargetRuntimeSetsList.end() ? nullptr : *set;
    }

    std::vector<KM_SO_UnitRuntimeSets*> m_TargetRuntimeSetsList;
};
REGISTER_TYPE(KM_SO_ScanUnitsWithinViewDistance);

class KM_SO_ScanBuildingWithinViewDistance final : public KM_SO_ScanTargetWithinViewDistance {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_RuntimeSetsDatabase", m_RuntimeSetsDatabase).Required("m_GameParameter", m_GameParameter);
    }

private:
    using Buildings = std::vector<Ref<KM_Building>>;

    static constexpr float MAX_HEIGHT_DIFF = 1.2f;

    void SaveNearestTarget(KM_Unit& unit) override {
        Buildings candidates = CandidatesFor(unit);
        // Drops buildings on another level before any walk is measured. For a unit at height 0, a
        // building at 1 stays and one at 1.5 goes, above or below alike.
        std::erase_if(candidates, [&](const Ref<KM_Building>& building) {
            return std::abs(building->Position().y - unit.Position().y) > MAX_HEIGHT_DIFF;
        });
        unit.SetTempTargetedBuilding(NearestByWalk(unit, candidates));
    }
    // Buildings do not go for other buildings; the find is kept empty.
    void SaveNearestTarget(KM_Building& building) override { building.SetTempTargetedBuilding(nullptr); }

    // The player's units may take enemy and neutral buildings. For all others the village setting
    // decides: ENEMY_CAN_RECAPTURE gives the player's and the neutral buildings,
    // ENEMY_CANNOT_RECAPTURE leaves out the neutral ones and tests the player's for being the
    // base, and any other value gives nothing.
    Buildings CandidatesFor(const KM_Unit& unit) const {
        const bool isPlayer = unit.Allegiance() == KM_Allegiance::PLAYER;
        const KM_BuidingBehaviorType villages = m_GameParameter->VILLAGE_BEHAVIOR_TYPE;
        const Vec3 from = unit.Position();
        const float view = unit.GetViewDistance();
        Buildings found =
            GetBuildingsInRangeByAllegiance(from, isPlayer ? KM_Allegiance::ENEMY : KM_Allegiance::PLAYER, view);
        if (isPlayer || villages == KM_BuidingBehaviorType::ENEMY_CAN_RECAPTURE) {
            const Buildings neutral = GetBuildingsInRangeByAllegiance(from, KM_Allegiance::NEUTRAL, view);
            found.insert(found.end(), neutral.begin(), neutral.end());
            return found;
        }
        if (villages != KM_BuidingBehaviorType::ENEMY_CANNOT_RECAPTURE) return {};
        return EarliestFirst(
            found, [](const KM_Building& building) { return building.BuildingType() == KM_BuildingType::PLAYER_BASE; });
    }

    Buildings GetBuildingsInRangeByAllegiance(const Vec3& position, KM_Allegiance allegiance,
                                              float viewDistance) const {
        const KM_SO_BuildingRuntimeSets* set = m_RuntimeSetsDatabase->BuildingsOf(allegiance);
        // A side without a set yields an empty list, so callers need no check of their own.
        return set ? set->GetBuildingsWithinRange(position, viewDistance) : Buildings();
    }

    KM_SO_RuntimeSetsDatabase* m_RuntimeSetsDatabase = nullptr;
    KM_SO_GameParameters* m_GameParameter = nullptr;
};
REGISTER_TYPE(KM_SO_ScanBuildingWithinViewDistance);

class KM_SO_ScanDestructibleWithinViewDistance final : public KM_SO_ScanTargetWithinViewDistance {
public:
    void Describe(Fields& fields) override { fields.Required("m_TargetRuntimeSet", m_TargetRuntimeSet); }

private:
    void SaveNearestTarget(KM_Unit& unit) override {
        // NearestByWalk also leaves out disabled props, by the unit's side. The overload for
        // buildings applies no such test here.
        unit.SetTempTargetedDestructible(NearestByWalk(unit, InViewOf(unit)));
    }
    void SaveNearestTarget(KM_Building& building) override {
        building.SetTempTargetedDestructible(NearestTo(building.Position(), InViewOf(building)));
    }

    // One query with the scanner's own view distance serves both overloads, which differ only in
    // how they choose from the result.
    std::vector<Ref<KM_Destructible>> InViewOf(const Combatant& scanner) const {
        return m_TargetRuntimeSet->GetDestructibleWithinRange(scanner.Position(), scanner.GetViewDistance());
    }

    KM_SO_DestructibleRuntimeSets* m_TargetRuntimeSet = nullptr;
};
REGISTER_TYPE(KM_SO_ScanDestructibleWithinViewDistance);
