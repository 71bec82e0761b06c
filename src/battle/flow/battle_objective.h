#pragma once

#include "engine/engine.h"

class KM_BattleSceneManager;
class Sprite;

/// Something to achieve in a battle, which is won when all of its objectives hold.
class KM_SO_BattleObjective : public Asset {
public:
    /// The first objective of exactly that class, or null.
    template <class T>
    static T* GetObjectiveByType(const std::vector<KM_SO_BattleObjective*>& objectives) {
        for (KM_SO_BattleObjective* objective : objectives)
            if (objective && typeid(*objective) == typeid(T)) return static_cast<T*>(objective);
        return nullptr;
    }
    template <class T>
    static bool IsContaintType(const std::vector<KM_SO_BattleObjective*>& objectives) {
        return GetObjectiveByType<T>(objectives) != nullptr;
    }

    void Describe(Fields& fields) override;
    virtual bool IsObjectiveCompleted(KM_BattleSceneManager& battle) = 0;
    virtual void PlayOjectiveCompletedAnim(KM_BattleSceneManager& battle) = 0;

    const std::string& ObjectiveID() const { return m_ObjectiveID; }
    const std::string& ObjectiveName() const { return m_ObjectiveName; }
    Sprite* ObjectiveIcon() const { return m_ObjectiveIcon; }
    /// Translated, when the objective has a term.
    std::string ObjectiveDesc() const;

private:
    std::string m_ObjectiveID;
    std::string m_ObjectiveName;
    std::string m_ObjectiveDesc;
    Sprite* m_ObjectiveIcon = nullptr;
    std::string m_LocalizationID;
};

/// The objectives by their plain names.
struct KM_Objective {
    enum class OBJECTIVE { DESTROY_CASTLE, KILL_VIP, SURVIVE };

    /// Any other text gives DESTROY_CASTLE.
    static OBJECTIVE GetObjectiveByID(std::string_view id);
};

class KM_SO_BO_SurviveForPeriod final : public KM_SO_BattleObjective {
public:
    void Describe(Fields& fields) override;
    bool IsObjectiveCompleted(KM_BattleSceneManager& battle) override;
    void PlayOjectiveCompletedAnim(KM_BattleSceneManager& battle) override;
    float SurvivePeriod() const { return m_SurvivePeriod; }

private:
    float m_SurvivePeriod = 0;
};
