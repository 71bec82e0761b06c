#pragma once

#include "engine/engine.h"

class KM_AbilityController;
class KM_SO_SquadData;
class KM_Unit;

class KM_SO_AbilityCondition : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual bool IsConditionMeet(KM_Unit& user, float lastTimeSinceAbilityInvoked) = 0;
    const std::string& NewAssetName() const { return newAssetName; }
    void SetNewAssetName(std::string value) { newAssetName = std::move(value); }

private:
    std::string newAssetName;
};

class KM_SO_AbilityEffect : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Marks the controller invoked, acts, and restarts the controller's timer.
    void OnStart(KM_Unit& user, KM_AbilityController& controller);
    virtual void OnUpdate(KM_Unit&) {}
    virtual void OnEnd(KM_Unit&) {}
    const std::string& NewAssetName() const { return newAssetName; }
    void SetNewAssetName(std::string value) { newAssetName = std::move(value); }

protected:
    virtual void Invoke(KM_Unit& user) = 0;

private:
    std::string newAssetName;
};

/// A rule a unit checks every frame: its effects run for as long as all its requirements hold.
class KM_SO_Ability final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitializeData(std::string id, std::string name, std::string desc,
                        std::vector<KM_SO_AbilityCondition*> requirements, std::vector<KM_SO_AbilityEffect*> effects);
    const std::string& AbilityID() const { return m_AbilityID; }
    const std::string& AbilityName() const { return m_AbilityName; }
    const std::string& Description() const { return m_Description; }
    const std::vector<KM_SO_AbilityEffect*>& EffectList() const { return m_EffectList; }
    Ref<SceneObject> AbilityVfx() const { return m_AbilityVfx; }
    void SetAbilityVfx(Ref<SceneObject> value) { m_AbilityVfx = value; }

    bool IsRequirementsMeets(KM_Unit& user, float lastTimeSinceAbilityInvoked) const;
    void StartEffects(KM_Unit& user, KM_AbilityController& controller) const;
    void UpdateEffects(KM_Unit& user) const;
    void EndEffects(KM_Unit& user) const;

private:
    std::string m_AbilityID;
    std::string m_AbilityName;
    std::string m_Description;
    std::vector<KM_SO_AbilityCondition*> m_RequirementList;
    std::vector<KM_SO_AbilityEffect*> m_EffectList;
    bool m_InvokeOnDead = false;
    /// Shown on the unit while the ability runs.
    Ref<SceneObject> m_AbilityVfx;
};

/// Stops the user for a moment and summons a squad between it and its target, if it has one.
class KM_SO_AbEf_SpawnSquad final : public KM_SO_AbilityEffect {
public:
    void Describe(Fields& fields) override;
    KM_SO_SquadData* GetSquadData() const { return m_SquadData; }
    bool IsPlayerSquad() const { return m_IsPlayerSquad; }

private:
    void Invoke(KM_Unit& user) override;
    Routine Summon(Ref<KM_Unit> user);

    KM_SO_SquadData* m_SquadData = nullptr;
    bool m_IsPlayerSquad = false;
    float m_SpawnDistance = 0;
};
