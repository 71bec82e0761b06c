/*
 * Decides whether a relic's condition is met at the moment and writes the progress text for it.
 * Battle conditions pass the scene check in BattleRelicCondition first and then answer in Holds,
 * which the counting classes break down further into a Counter or a Total. The text functions skip
 * that scene check, so whatever they read has to cope with there being no battle. Conditions keep
 * only their settings and read the live numbers from the relic controller, the managers or assets
 * each time they are asked.
 */
#include "cards/relics/relic_condition.h"

#include "battle/flow/battle_resources.h"
#include "battle/flow/player_base_manager.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/effects/shared_rules.h"
#include "cards/perks/perk_persistent.h"
#include "cards/play/cards_manager.h"
#include "cards/relics/relic_controller.h"
#include "core/shell/localizer.h"
#include "engine/data/numbers.h"

using Comparison = KM_ValueComparisonType;

void KM_SO_RelicCondition::Describe(Fields& fields) {
    fields("relicConditionID", relicConditionID)("relicConditionDesc", relicConditionDesc)("isOnScene", isOnScene);
}

void KM_SO_RelicCondition::OnLoaded() {
    // An id given in the data wins; one left empty falls back to the asset's name.
    if (relicConditionID.empty()) {
        relicConditionID = Name();
    }
}

namespace {

constexpr const char* kUnitTerm = "Glossary/unit";

// With a count of 3 and 5 needed, the text is the translated term followed by " : 3/5".
std::string Progress(const std::string& term, int count, int needed) {
    return fmt::format("{} : {}/{}", KM_Localizer::GetTranslation_Term(term), count, needed);
}

std::string TimeProgress(float seconds) {
    // Seconds are rounded down, so 59.9 shows as 59 and a second appears only once it has fully
    // passed.
    return fmt::format("{} : {}", KM_Localizer::GetTranslation_Term("Glossary/time"), FloorToInt(seconds));
}

const char* TermOf(KM_CardType cardType) {
    // There is no default case, so a compiler can warn when a new card type lacks a term. The
    // return after the switch serves values outside the listed ones.
    switch (cardType) {
        case KM_CardType::ALL: return "Glossary/card";
        case KM_CardType::SQUAD: return "Glossary/squad";
        case KM_CardType::SPELL: return "Glossary/spell";
        case KM_CardType::UTILITY: return "Glossary/utility";
    }
    return "";
}

bool CompareCount(int count, Comparison comparison, int wanted) {
    // Goes through float so that counts and measured values share one comparison. Floats hold
    // whole numbers exactly up to 16,777,216, so EQUAL stays reliable for counts below that.
    return CompareValue(static_cast<float>(count), comparison, static_cast<float>(wanted));
}

}  // namespace

/// Never met outside a battle.
class BattleRelicCondition : public KM_SO_RelicCondition {
public:
    // The scene is tested first and Holds is not called when that fails, so a Holds that uses a
    // battle manager is not run on the world map through here. Final, so that no subclass loses
    // this order.
    bool IsConditionMeet(const KM_RelicController& relic) const final { return IsOnBattleScene() && Holds(relic); }

protected:
    virtual bool Holds(const KM_RelicController& relic) const = 0;
};

/// Met while one of the relic's counters stands at a multiple of an amount.
class EveryAmountCondition : public BattleRelicCondition {
public:
    std::string GetRequirementsString(const KM_RelicController& relic) const final {
        const int count = Counter(relic);
        // An amount of 0 is never met; its text shows the bare count rather than divide by it.
        const int remainder = m_Every != 0 ? count % m_Every : count;
        // With an amount of 5, a count of 7 shows 2/5. A count of 10 is met and shows 5/5, where
        // the bare remainder would read 0/5. Holds is virtual, so a subclass's own rule also
        // decides which of the two is shown.
        return Progress(Term(), Holds(relic) ? ShownWhenMet(count) : remainder, m_Every);
    }

protected:
    bool Holds(const KM_RelicController& relic) const override {
        // The zero test must stay in front, as a remainder by 0 is undefined. The counter must be
        // above 0 because 0 is a multiple of everything, and the condition would otherwise be met
        // before anything had happened.
        return m_Every != 0 && Counter(relic) > 0 && Counter(relic) % m_Every == 0;
    }
    virtual int Counter(const KM_RelicController& relic) const = 0;
    virtual const char* Term() const { return kUnitTerm; }
    // The count that stands in the text while the condition is met: the full amount, unless a
    // subclass wants another.
    virtual int ShownWhenMet(int /*count*/) const { return m_Every; }

    // Subclasses bind it under field names of their own, such as m_CardsAmount or m_KillAmount.
    int m_Every = 0;
};

class KM_SO_RC_EveryCardsPlayed final : public EveryAmountCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_CardType", m_CardType)("m_CardsAmount", m_Every);
    }

private:
    int Counter(const KM_RelicController& relic) const override { return relic.GetCardsPlayed(m_CardType); }
    const char* Term() const override { return TermOf(m_CardType); }

    KM_CardType m_CardType = KM_CardType::ALL;
};
REGISTER_TYPE(KM_SO_RC_EveryCardsPlayed);

// Stays met for as long as the counter stands at or above the amount, where the base asks for an
// exact multiple.
class EveryKillsCondition : public EveryAmountCondition {
public:
    void Describe(Fields& fields) final {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_KillAmount", m_Every);
    }

private:
    /// Several units can die in one frame and carry the counter past the amount.
    bool Holds(const KM_RelicController& relic) const final { return m_Every > 0 && Counter(relic) >= m_Every; }
};

class KM_SO_RC_EveryEnemiesKilled final : public EveryKillsCondition {
    // This is the relic's own counter, not the total of the squad manager that
    // KM_SO_RC_DeadUnitsOnAmount reads.
    int Counter(const KM_RelicController& relic) const override { return relic.EnemyUnit_DeadCounter(); }
};
REGISTER_TYPE(KM_SO_RC_EveryEnemiesKilled);

class KM_SO_RC_EveryPlayerUnitsKilled final : public EveryKillsCondition {
    int Counter(const KM_RelicController& relic) const override { return relic.PlayerUnit_DeadCounter(); }
};
REGISTER_TYPE(KM_SO_RC_EveryPlayerUnitsKilled);

class KM_SO_RC_EveryVillagesCaptured final : public EveryAmountCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_CapturedAmount", m_Every);
    }

private:
    int Counter(const KM_RelicController& relic) const override { return relic.CapturedVillages(); }
    const char* Term() const override { return "Glossary/village"; }
    // Shows the whole count once met. With an amount of 2, a third village reads 1/2 and a fourth
    // reads 4/2.
    int ShownWhenMet(int count) const override { return count; }
};
REGISTER_TYPE(KM_SO_RC_EveryVillagesCaptured);

/// Counts the living units of a side.
class KM_SO_RC_AmountOfUnitsInBattle final : public BattleRelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields.Required("m_UnitRuntimeSets", m_UnitRuntimeSets);
        fields("m_ValueComparisonType", m_ValueComparisonType)("m_Amount", m_Amount);
    }
    std::string GetRequirementsString(const KM_RelicController&) const override {
        return Progress(kUnitTerm, m_UnitRuntimeSets->GetAmountOfUnitsInBattle(), m_Amount);
    }

private:
    // With the defaults, EQUAL and 0, this is met while the side has no unit in battle.
    bool Holds(const KM_RelicController&) const override {
        return CompareCount(m_UnitRuntimeSets->GetAmountOfUnitsInBattle(), m_ValueComparisonType, m_Amount);
    }

    KM_SO_UnitRuntimeSets* m_UnitRuntimeSets = nullptr;
    Comparison m_ValueComparisonType = Comparison::EQUAL;
    int m_Amount = 0;
};
REGISTER_TYPE(KM_SO_RC_AmountOfUnitsInBattle);

class KM_SO_RC_BattleElapsedTime final : public BattleRelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_ValueComparisonType", m_ValueComparisonType)("m_ElapsedTime", m_ElapsedTime);
    }
    std::string GetRequirementsString(const KM_RelicController&) const override { return TimeProgress(Elapsed()); }

private:
    static float Elapsed() {
        // The progress text can be asked for when no manager exists, so the time then counts as 0
        // seconds. Holds takes the same path.
        const auto clock = KM_PlayerBaseManager::Existing();
        return clock ? clock->BattleElapsedTime() : 0;
    }
    bool Holds(const KM_RelicController&) const override {
        // The comparison uses the exact time and the text the rounded one. With a limit of 10.5
        // seconds, the text already reads 10 at 10.2.
        return CompareValue(Elapsed(), m_ValueComparisonType, m_ElapsedTime);
    }

    Comparison m_ValueComparisonType = Comparison::EQUAL;
    float m_ElapsedTime = 0;
};
REGISTER_TYPE(KM_SO_RC_BattleElapsedTime);

/// Compares one of the battle's totals with a number.
class BattleTotalCondition : public BattleRelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_ComparisonType", m_ComparisonType)("m_Value", m_Value);
    }

protected:
    // The one number that Holds compares. Subclasses supply it and leave the comparison to this
    // class.
    virtual int Total() const = 0;
    bool Holds(const KM_RelicController&) const final { return CompareCount(Total(), m_ComparisonType, m_Value); }

    Comparison m_ComparisonType = Comparison::EQUAL;
    int m_Value = 0;
};

class KM_SO_RC_DeadUnitsOnAmount final : public BattleTotalCondition {
public:
    void Describe(Fields& fields) override {
        BattleTotalCondition::Describe(fields);
        fields("m_Allegiance", m_Allegiance);
    }
    std::string GetRequirementsString(const KM_RelicController&) const override {
        return Progress(kUnitTerm, Total(), m_Value);
    }

private:
    int Total() const override {
        const auto squads = KM_SquadManager::Existing();
        // The text asks for the total without the scene check, so a missing manager has to give 0.
        if (!squads) {
            return 0;
        }
        // Anything but PLAYER, NEUTRAL included, reads the enemy counter.
        return m_Allegiance == KM_Allegiance::PLAYER ? squads->PlayerUnit_DeadCounter()
                                                     : squads->EnemyUnit_DeadCounter();
    }

    KM_Allegiance m_Allegiance = KM_Allegiance::PLAYER;
};
REGISTER_TYPE(KM_SO_RC_DeadUnitsOnAmount);

class KM_SO_RC_IsCardsPlayedAmount final : public BattleTotalCondition {
public:
    void Describe(Fields& fields) override {
        BattleTotalCondition::Describe(fields);
        fields("m_CardType", m_CardType);
    }
    std::string GetRequirementsString(const KM_RelicController& relic) const override {
        return Progress(TermOf(m_CardType), relic.GetCardsPlayed(m_CardType), m_Value);
    }

private:
    int Total() const override { return KM_CardsManager::Instance()->GetCardsPlayed(m_CardType); }

    KM_CardType m_CardType = KM_CardType::ALL;
};
REGISTER_TYPE(KM_SO_RC_IsCardsPlayedAmount);

class KM_SO_RC_IsPerksAmount final : public BattleTotalCondition {
public:
    void Describe(Fields& fields) override {
        BattleTotalCondition::Describe(fields);
        // Total reads through this pointer without a check, for the text as well as for the test,
        // so it is listed as Required.
        fields.Required("m_PerkPersistent", m_PerkPersistent);
    }
    std::string GetRequirementsString(const KM_RelicController&) const override {
        return Progress("UI/perk", Total(), m_Value);
    }

private:
    int Total() const override { return m_PerkPersistent->GetPerksAmount(); }

    KM_SO_PerkPersistent* m_PerkPersistent = nullptr;
};
REGISTER_TYPE(KM_SO_RC_IsPerksAmount);

/// Met for a moment after a card of exactly that kind is played; ALL matches none.
class KM_SO_RC_IsCardTypePlayed final : public BattleRelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_CardType", m_CardType);
    }

private:
    bool Holds(const KM_RelicController&) const override {
        const BattleCardPtr card = KM_CardsManager::Instance()->CurrentCardPlayed();
        // The pointer is tested first because there may be no current card, and then the condition
        // is simply not met.
        return card && card->CardType() == m_CardType;
    }

    KM_CardType m_CardType = KM_CardType::ALL;
};
REGISTER_TYPE(KM_SO_RC_IsCardTypePlayed);

class KM_SO_RC_IsDoingMulligan final : public BattleRelicCondition {
    bool Holds(const KM_RelicController&) const override { return KM_CardsManager::Instance()->IsDoingMulligan(); }
};
REGISTER_TYPE(KM_SO_RC_IsDoingMulligan);

class KM_SO_RC_IsManaOnAmount final : public BattleRelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields.Required("m_BattleResources", m_BattleResources);
        fields("m_ValueComparisonType", m_ValueComparisonType)("m_Value", m_Value);
    }

private:
    bool Holds(const KM_RelicController&) const override {
        // Mana is compared as a float, so a fraction such as the half in 2.5 counts.
        return CompareValue(m_BattleResources->GetCurrentMana(), m_ValueComparisonType, m_Value);
    }

    KM_SO_BattleResources* m_BattleResources = nullptr;
    Comparison m_ValueComparisonType = Comparison::EQUAL;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_RC_IsManaOnAmount);

class KM_SO_RC_PlayerBaseHpAtAmount final : public BattleRelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        // The test binds its own settings. Without this call it would run on its defaults whatever
        // the data says.
        m_Test.Describe(fields);
    }

private:
    bool Holds(const KM_RelicController&) const override { return m_Test.Holds(); }

    BaseHealthTest m_Test;
};
REGISTER_TYPE(KM_SO_RC_PlayerBaseHpAtAmount);

// Builds on the plain base class, because the battle check would keep it from ever being met in
// any other scene.
class KM_SO_RC_IsOnScene final : public KM_SO_RelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_SceneName", m_SceneName);
    }
    bool IsConditionMeet(const KM_RelicController&) const override { return Scenes::ActiveName() == m_SceneName; }

private:
    std::string m_SceneName;
};
REGISTER_TYPE(KM_SO_RC_IsOnScene);

/// Only a timed relic's active time runs.
class KM_SO_RC_IsRelicActiveForPeriod final : public KM_SO_RelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_Value", m_Value)("m_ValueComparisonType", m_ValueComparisonType);
    }
    bool IsConditionMeet(const KM_RelicController& relic) const override {
        // There is no scene check here, so the active time counts outside battles too.
        return CompareValue(relic.RelicActiveTime(), m_ValueComparisonType, m_Value);
    }
    std::string GetRequirementsString(const KM_RelicController& relic) const override {
        return TimeProgress(relic.RelicActiveTime());
    }

private:
    float m_Value = 2;
    Comparison m_ValueComparisonType = Comparison::EQUAL;
};
REGISTER_TYPE(KM_SO_RC_IsRelicActiveForPeriod);

// Becomes met once the relic has gone uninvoked for the whole wait, in any scene, and stays so
// until the time since the last call drops below it.
class KM_SO_RC_IsRelicNotActiveForPeriod final : public KM_SO_RelicCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_RelicCondition::Describe(fields);
        fields("m_WaitPeriod", m_WaitPeriod);
    }
    bool IsConditionMeet(const KM_RelicController& relic) const override {
        // The limit itself counts: with a wait of 2 seconds, 1.9 is too early and 2.0 is enough.
        return relic.LastTimeSinceRelicInvoked() >= m_WaitPeriod;
    }
    std::string GetRequirementsString(const KM_RelicController& relic) const override {
        // The elapsed part is rounded down and is not capped at the wait: after 1.9 seconds it
        // reads 1, and after 7 seconds it reads 7 even with a wait of 2.
        return TimeProgress(relic.LastTimeSinceRelicInvoked()) + " / " + FormatFloat(m_WaitPeriod);
    }

private:
    float m_WaitPeriod = 2;
};
REGISTER_TYPE(KM_SO_RC_IsRelicNotActiveForPeriod);
