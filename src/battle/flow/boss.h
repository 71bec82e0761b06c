#pragma once

#include "engine/engine.h"

class Sprite;

/// A sector's boss, with the ids of its own battles and of the elite battles on the way to it.
class KM_SO_Boss final : public Asset {
public:
    struct IDList {
        std::vector<std::string> idList;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    const std::string& BossID() const { return bossID; }
    void SetBossID(std::string value) { bossID = std::move(value); }
    const std::string& BossName() const { return bossName; }
    void SetBossName(std::string value) { bossName = std::move(value); }
    Sprite* BossSprite() const { return bossSprite; }
    void SetBossSprite(Sprite* value) { bossSprite = value; }
    const IDList& BossBattleIDList() const { return bossBattleIDList; }
    const std::vector<IDList>& EliteBattleIDList() const { return eliteBattleIDList; }

    void AddBossBattle(std::string id);
    void AddEliteBattle(std::string id, int tier);
    std::string GetRandomBossBattle(int seed) const;
    /// Tiers count from 1; those beyond the last list use the last.
    std::string GetRandomEliteBattle(int seed, int tier) const;

private:
    std::string bossID;
    std::string bossName;
    Sprite* bossSprite = nullptr;
    IDList bossBattleIDList;
    std::vector<IDList> eliteBattleIDList;
};

class KM_SO_BossDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::vector<KM_SO_Boss*>& BossList() const { return m_BossList; }

    KM_SO_Boss* GetBossDataByID(const std::string& id) const;
    KM_SO_Boss* GetBossDataByName(const std::string& name) const;
    std::vector<std::string> GetBossNameStringList() const;

private:
    std::vector<KM_SO_Boss*> m_BossList;
};
