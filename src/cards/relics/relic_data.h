#pragma once

#include "cards/data/card_types.h"
#include "content/text_content.h"
#include "engine/engine.h"

class KM_RelicController;
class KM_SO_RelicCondition;
class KM_SO_RelicEffect;
class Sprite;

/// The definition of a relic: effects that act while all its conditions hold. An owned relic is a KM_RelicController.
class KM_SO_RelicData final : public Asset {
public:
    static constexpr int kMaxTier = 100;

    void Describe(Fields& fields) override;
    /// Without an id of its own it goes by its asset name.
    void OnLoaded() override;

    bool IsRequirementsMeets(const KM_RelicController& relicController) const;
    void StartRelicEffects(KM_RelicController& relicController) const;
    void UpdateRelicEffects(KM_RelicController& relicController) const;
    void EndRelicEffects(KM_RelicController& relicController) const;

    // In the current language.
    std::string GetRelicName() const;
    std::string GetRelicDesc() const;
    /// The editor's clone: takes over the rules of `source`, but not its id or texts.
    void CopyRelicData(const KM_SO_RelicData& source);

    const std::string& RelicID() const { return m_RelicID; }
    void SetRelicID(std::string value) { m_RelicID = std::move(value); }
    int RelicTier() const { return m_RelicTier; }
    /// Bounded, because the database keeps a list for every tier up to the highest.
    void SetRelicTier(int value) { m_RelicTier = std::min(value, kMaxTier); }
    const std::string& RelicName() const { return m_RelicName; }
    void SetRelicName(std::string value) { m_RelicName = std::move(value); }
    Sprite* RelicIcon() const { return m_RelicIcon; }
    void SetRelicIcon(Sprite* value) { m_RelicIcon = value; }
    const std::string& RelicDesc() const { return m_RelicDesc; }
    void SetRelicDesc(std::string value) { m_RelicDesc = std::move(value); }
    const std::string& RelicIconSpriteImageID() const { return m_RelicIconSpriteImageID; }
    void SetRelicIconSpriteImageID(std::string value) { m_RelicIconSpriteImageID = std::move(value); }
    float ActiveTime() const { return m_ActiveTime; }
    void SetActiveTime(float value) { m_ActiveTime = value; }
    std::vector<KM_SO_RelicCondition*>& RequirementList() { return m_RequirementList; }
    const std::vector<KM_SO_RelicCondition*>& RequirementList() const { return m_RequirementList; }
    void SetRequirementList(std::vector<KM_SO_RelicCondition*> value) { m_RequirementList = std::move(value); }
    std::vector<KM_SO_RelicEffect*>& RelicEffects() { return m_RelicEffects; }
    const std::vector<KM_SO_RelicEffect*>& RelicEffects() const { return m_RelicEffects; }
    void SetRelicEffects(std::vector<KM_SO_RelicEffect*> value) { m_RelicEffects = std::move(value); }
    bool UpdateEffects() const { return m_UpdateEffects; }
    void SetUpdateEffects(bool value) { m_UpdateEffects = value; }
    float UpdateTick() const { return m_UpdateTick; }
    void SetUpdateTick(float value) { m_UpdateTick = value; }
    bool EnemyOnlyRelic() const { return m_EnemyOnlyRelic; }
    void SetEnemyOnlyRelic(bool value) { m_EnemyOnlyRelic = value; }
    bool ShowRelicRequirementTooltip() const { return showRelicRequirementTooltip; }
    void SetShowRelicRequirementTooltip(bool value) { showRelicRequirementTooltip = value; }
    int RelicShopCost() const { return m_RelicShopCost; }
    void SetRelicShopCost(int value) { m_RelicShopCost = value; }
    bool AppearInShop() const { return m_AppearInShop; }
    void SetAppearInShop(bool value) { m_AppearInShop = value; }
    PoolTypes Pool_Type() const { return m_PoolType; }
    void SetPool_Type(PoolTypes value) { m_PoolType = value; }
    CardOwnership Card_Ownership() const { return m_CardOwnership; }
    void SetCard_Ownership(CardOwnership value) { m_CardOwnership = value; }
    const std::string& OwnerCommanderID() const { return ownerCommanderID; }
    void SetOwnerCommanderID(std::string value) { ownerCommanderID = std::move(value); }

    bool isMod = false;  ///< Comes from a content module, which then supplies its texts and icon.
    KM_TextContentIdentifier relicNameTextContent_Mod;
    KM_TextContentIdentifier relicDescTextContent_Mod;

private:
    std::string m_RelicID;
    int m_RelicTier = 0;  ///< Rarity, from 1.
    std::string m_RelicName;
    Sprite* m_RelicIcon = nullptr;
    std::string m_RelicDesc;
    std::string m_RelicIconSpriteImageID;
    float m_ActiveTime = -1;  ///< Seconds it stays active once triggered; 0 or less: while its conditions hold.
    std::vector<KM_SO_RelicCondition*> m_RequirementList;
    std::vector<KM_SO_RelicEffect*> m_RelicEffects;
    bool m_UpdateEffects = false;  ///< The effects repeat every m_UpdateTick seconds while it is active.
    float m_UpdateTick = 0;
    bool m_EnemyOnlyRelic = false;
    bool showRelicRequirementTooltip = true;
    int m_RelicShopCost = 0;
    bool m_AppearInShop = false;
    PoolTypes m_PoolType = PoolTypes::BASE;
    CardOwnership m_CardOwnership = CardOwnership::UNIVERSAL;
    std::string ownerCommanderID;
};
