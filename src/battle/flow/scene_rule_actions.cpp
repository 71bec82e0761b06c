// The actions of the battle scene's graph that start, drive and stop the fighting.

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_stage.h"
#include "battle/flow/enemies_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "cards/perks/perk_persistent.h"
#include "cards/play/cards_manager.h"
#include "cards/relics/relic_persistents.h"

namespace {

// Overloads let ForceState treat units and buildings alike, with the member's type choosing the
// rule at compile time.
bool HasFallen(const KM_Unit& unit) {
    return unit.IsDead();
}

// Buildings are never skipped, so ForceState changes the state of every building it reaches,
// whatever its health.
bool HasFallen(const KM_Building&) {
    return false;
}

/// Goes by index, because a member may leave its set as it changes state.
///
/// The fallen are left to their own graphs: pulled out of their dead state they would die again every frame,
/// counted anew each time, and never decay.
template <class Set>
void ForceState(const std::vector<Set*>& sets, KM_SO_State* state, bool restart) {
    for (const Set* set : sets) {
        // Count() is read again on each pass, so the index stays in range when a set shrinks
        // midway. If the member at index 1 leaves and another takes its place, that one is passed
        // over because the loop goes on to 2; a later update pass picks it up.
        for (int i = 0; i < set->Count(); ++i) {
            auto& member = *set->GetObject(i);
            if (HasFallen(member)) continue;
            // With restart, a member already in the state starts it again. Without it, only
            // members that have strayed are brought back; restarting each frame would run the
            // state's start actions over and over.
            if (restart || member.CurrentState() != state) member.ChangeToState(state);
        }
    }
}

class KM_SO_InitiateBuildings final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields("m_BuildingRuntimeSets", m_BuildingRuntimeSets); }

private:
    void StartAction(KM_StateController&) override {
        // Goes through the sets in list order and does not filter duplicates: a building held by
        // two listed sets is initialised twice.
        for (const KM_SO_BuildingRuntimeSets* set : m_BuildingRuntimeSets)
            for (const Ref<KM_Building>& building : set->Entities()) building->Init();
    }

    std::vector<KM_SO_BuildingRuntimeSets*> m_BuildingRuntimeSets;
};
REGISTER_TYPE(KM_SO_InitiateBuildings);

class KM_SO_DrawStarterCards final : public KM_SO_StateAction {
    void StartAction(KM_StateController&) override {
        // The hand is drawn once per start of the state, so re-entering a state with this action
        // draws again.
        if (const Ref<KM_CardsManager> cards = KM_CardsManager::Instance()) cards->DrawsInitialCards();
    }
};
REGISTER_TYPE(KM_SO_DrawStarterCards);

class KM_SO_SetEnemyAI final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_Enable", m_Enable); }

private:
    // Off by default, so the state that begins the fighting needs an asset with m_Enable set.
    void Start(KM_BattleSceneManager& battle) override { battle.EnemiesManager()->SetEnabled(m_Enable); }

    bool m_Enable = false;
};
REGISTER_TYPE(KM_SO_SetEnemyAI);

class KM_SO_SetBuildingGoldGenerator final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_CanGenerateGold", m_CanGenerateGold); }

private:
    // The field speaks of gold, but what it switches is the battle's mana generator for buildings.
    void Start(KM_BattleSceneManager& battle) override { battle.SetBuildingManaGenerator(m_CanGenerateGold); }

    bool m_CanGenerateGold = false;
};
REGISTER_TYPE(KM_SO_SetBuildingGoldGenerator);

class KM_SO_SetEnrageTimer final : public BattleAction {
    // Only Update is overridden, so the countdown advances solely while a state listing this
    // action is current. A pause state without it holds the timer still.
    void Update(KM_BattleSceneManager& battle) override { battle.CountdownEnrageTimer(); }
};
REGISTER_TYPE(KM_SO_SetEnrageTimer);

class KM_SO_UpdateBattleTimeCounter final : public BattleAction {
    // Works like the enrage timer: time counts only in states that carry this action.
    void Update(KM_BattleSceneManager& battle) override { battle.UpdateBattleTimer(); }
};
REGISTER_TYPE(KM_SO_UpdateBattleTimeCounter);

class KM_SO_UpdateRelics final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override {
        fields("m_PlayerRelicPersistents", m_PlayerRelicPersistents)("m_EnemyRelicPersistents",
                                                                     m_EnemyRelicPersistents);
    }

private:
    // A state entered by a transition gets its first update on a later frame. Updating at the
    // start as well keeps the relics from missing the frame of the change.
    void StartAction(KM_StateController& host) override { UpdateAction(host); }
    void UpdateAction(KM_StateController&) override {
        for (KM_SO_RelicPersistents* relics : {m_PlayerRelicPersistents, m_EnemyRelicPersistents})
            if (relics) relics->UpdateActiveRelics();
    }

    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* m_EnemyRelicPersistents = nullptr;
};
REGISTER_TYPE(KM_SO_UpdateRelics);

class KM_SO_PauseBattle final : public BattleAction {
    // Pauses once on entry; the battle stays paused until something such as KM_SO_ResumeBattle
    // lifts it.
    void Start(KM_BattleSceneManager& battle) override { battle.PauseBattle(); }
};
REGISTER_TYPE(KM_SO_PauseBattle);

class KM_SO_ResumeBattle final : public BattleAction {
    void Start(KM_BattleSceneManager& battle) override { battle.ResumeBattle(); }
};
REGISTER_TYPE(KM_SO_ResumeBattle);

class KM_SO_SetPlayerBattleResult final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_IsPlayerWinning", m_IsPlayerWinning); }

private:
    void Start(KM_BattleSceneManager& battle) override {
        // Tooltips go first, so that none is left hanging over the end of the battle.
        if (const Ref<KM_TooltipManager> tooltips = KM_TooltipManager::Existing()) tooltips->HideTooltips();
        // The flag in the asset decides the result; the win and lose conditions are not asked
        // again here.
        if (m_IsPlayerWinning)
            battle.Win();
        else
            battle.Lose();
    }

    bool m_IsPlayerWinning = false;
};
REGISTER_TYPE(KM_SO_SetPlayerBattleResult);

class KM_SO_ResetPerkEffects final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields.Required("m_PerkPersistenst", m_PerkPersistenst); }

private:
    // Perk effects live in a shared asset that outlasts the state, so they have to be switched off
    // explicitly.
    void StartAction(KM_StateController&) override { m_PerkPersistenst->DeactivateAllPerks(); }

    KM_SO_PerkPersistent* m_PerkPersistenst = nullptr;
};
REGISTER_TYPE(KM_SO_ResetPerkEffects);

class KM_SO_KillAllEnemyUnits final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields.Required("m_EnemyRuntimeSets", m_EnemyRuntimeSets); }

private:
    void StartAction(KM_StateController&) override {
        // The amount is the unit's full health, not what it has left: a unit at 30 of 100 is dealt
        // 100. The damage is attributed to the neutral side, not to the player.
        for (const Ref<KM_Unit>& unit : m_EnemyRuntimeSets->Entities())
            unit->TakeDamage(unit->GetMaxHealth(), KM_Allegiance::NEUTRAL, true, true);
    }

    KM_SO_UnitRuntimeSets* m_EnemyRuntimeSets = nullptr;
};
REGISTER_TYPE(KM_SO_KillAllEnemyUnits);

class KM_SO_ForceChangeUnitState final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields("m_UnitSets", m_UnitSets).Required("m_NewState", m_NewState); }

private:
    // The start pass restarts every living unit, even one already in the state, so all of them
    // begin it afresh.
    void StartAction(KM_StateController&) override { ForceState(m_UnitSets, m_NewState, true); }
    // Later passes catch units that joined a set or changed state since, without disturbing the
    // rest.
    void UpdateAction(KM_StateController&) override { ForceState(m_UnitSets, m_NewState, false); }

    std::vector<KM_SO_UnitRuntimeSets*> m_UnitSets;
    KM_SO_State* m_NewState = nullptr;
};
REGISTER_TYPE(KM_SO_ForceChangeUnitState);

class KM_SO_ForceChangeBuildingState final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override {
        fields("m_BuildingSets", m_BuildingSets).Required("m_NewState", m_NewState);
    }

private:
    // Same two-step scheme as for units: everything is restarted once, then only strays are
    // corrected on each update.
    void StartAction(KM_StateController&) override { ForceState(m_BuildingSets, m_NewState, true); }
    void UpdateAction(KM_StateController&) override { ForceState(m_BuildingSets, m_NewState, false); }

    std::vector<KM_SO_BuildingRuntimeSets*> m_BuildingSets;
    KM_SO_State* m_NewState = nullptr;
};
REGISTER_TYPE(KM_SO_ForceChangeBuildingState);

}  // namespace
