#pragma once

#include "engine/engine.h"

class KM_PerkController;
class KM_SO_PerkData;

/// The perks that the player's cards have brought into the current battle.
class KM_SO_PerkPersistent final : public Asset {
public:
    /// Drops every perk without ending it.
    void Reset();
    /// Does nothing for a second copy of a perk that does not stack.
    void AddPerk(KM_SO_PerkData* perkData);
    bool IsPerkExisted(const std::string& perkID) const;
    /// Counts waiting perks as well as active ones.
    int GetPerksAmount() const { return static_cast<int>(m_ActivePerks.size()); }
    void UpdateActivePerks();
    /// Ends and removes every perk.
    void DeactivateAllPerks();

    const std::vector<std::shared_ptr<KM_PerkController>>& ActivePerks() const { return m_ActivePerks; }

    Event<> m_OnPerkCountChange;

private:
    std::vector<std::shared_ptr<KM_PerkController>> m_ActivePerks;
};
