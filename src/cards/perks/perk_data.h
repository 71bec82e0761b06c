/*
 * Describes a perk as data: its texts and icon, the conditions that gate it, the effects it runs
 * and how they repeat. Each KM_PerkController keeps a pointer to this asset and reads it again
 * while it runs, so a setter called in battle also changes perks that are already in play.
 */
#pragma once

#include "engine/engine.h"

// Forward declarations are enough here because the class handles these types only by pointer and
// reference.
class KM_PerkController;
class KM_SO_PerkCondition;
class KM_SO_PerkEffect;
class Sprite;

/// A bonus that a played card brings for the rest of the battle: effects that act while all its conditions hold.
class KM_SO_PerkData final : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Without an id of its own it goes by its asset name.
    void OnLoaded() override;

    bool IsRequirementsMeets(const KM_PerkController& perkController) const;
    void StartPerkEffects(KM_PerkController& perkController) const;
    void UpdatePerkEffects(KM_PerkController& perkController) const;
    void EndPerkEffects(KM_PerkController& perkController) const;

    const std::string& PerkID() const { return m_PerkID; }
    // KM_SO_PerkPersistent compares ids when a perk is added, so changing one in battle changes
    // which perks count as copies.
    void SetPerkID(std::string value) { m_PerkID = std::move(value); }
    const std::string& PerkName() const { return m_PerkName; }
    void SetPerkName(std::string value) { m_PerkName = std::move(value); }
    Sprite* PerkIcon() const { return m_PerkIcon; }
    void SetPerkIcon(Sprite* value) { m_PerkIcon = value; }
    const std::string& PerkDesc() const { return m_PerkDesc; }
    void SetPerkDesc(std::string value) { m_PerkDesc = std::move(value); }
    bool IsStackable() const { return m_IsStackable; }
    void SetIsStackable(bool value) { m_IsStackable = value; }
    // Gives access to the list itself, so edits through it take effect at the next check.
    std::vector<KM_SO_PerkCondition*>& RequirementList() { return m_RequirementList; }
    const std::vector<KM_SO_PerkCondition*>& RequirementList() const { return m_RequirementList; }
    void SetRequirementList(std::vector<KM_SO_PerkCondition*> value) { m_RequirementList = std::move(value); }
    std::vector<KM_SO_PerkEffect*>& PerkEffectList() { return m_PerkEffectList; }
    const std::vector<KM_SO_PerkEffect*>& PerkEffectList() const { return m_PerkEffectList; }
    void SetPerkEffectList(std::vector<KM_SO_PerkEffect*> value) { m_PerkEffectList = std::move(value); }
    bool UpdateEffects() const { return m_UpdateEffects; }
    void SetUpdateEffects(bool value) { m_UpdateEffects = value; }
    float PerkUpdateTick() const { return m_PerkUpdateTick; }
    void SetPerkUpdateTick(float value) { m_PerkUpdateTick = value; }

private:
    std::string m_PerkID;
    std::string m_PerkName;
    Sprite* m_PerkIcon = nullptr;
    std::string m_PerkDesc;
    // When false, a perk is refused if one with the same id is already in play, even if that one
    // is waiting.
    bool m_IsStackable = false;
    std::vector<KM_SO_PerkCondition*> m_RequirementList;
    std::vector<KM_SO_PerkEffect*> m_PerkEffectList;
    bool m_UpdateEffects = false;  ///< The effects repeat every m_PerkUpdateTick seconds while it is active.
    // Read when the perk starts and after each repeat, so a new value does not shorten a countdown
    // under way. At zero the effects repeat on each update after the start.
    float m_PerkUpdateTick = 0;
};
