/*
 * Gathers in one asset the parts that cards are built from, with lookups and string lists for each
 * kind. Describe ties the public members to the asset's data and the getters read those same
 * members, so a lookup finds only what is in the lists at that moment. Effects, behaviors and
 * perks have a label beside their id, while templates and sounds use their name for both.
 */
#pragma once

#include "engine/engine.h"

// Names are enough here, because the header only handles pointers to these types. The source file
// includes their definitions to read the keys.
class AudioClip;
class KM_SO_CardEffect;
class KM_SO_DiscardBehavior;
class KM_SO_InHandBehavior;
class KM_SO_PerkData;
class KM_SO_SpellEffect;
class KM_SO_SpellTargeting;

/// Turns the ids in module files, and the labels in the card editor, into the parts that cards are made of.
/// A template's id is the name of its root object. Lookups answer null when nothing matches.
class KM_SO_CardEffectsDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    KM_SO_CardEffect* GetCardEffectByID(const std::string& id) const;
    KM_SO_CardEffect* GetCardEffectByDesc(const std::string& desc) const;
    std::vector<std::string> GetCardEffectDescStringList() const;
    KM_SO_SpellEffect* GetSpellEffectByID(const std::string& id) const;
    KM_SO_SpellEffect* GetSpellEffectByDesc(const std::string& desc) const;
    std::vector<std::string> GetSpellEffectDescStringList() const;
    KM_SO_InHandBehavior* GetInHandBehaviorById(const std::string& id) const;
    KM_SO_InHandBehavior* GetInHandBehaviorByDesc(const std::string& desc) const;
    std::vector<std::string> GetInHandBehaviorDescStringList() const;
    KM_SO_PerkData* GetPerkDataById(const std::string& id) const;
    KM_SO_PerkData* GetPerkDataByName(const std::string& name) const;
    std::vector<std::string> GetPerkDataNameStringList() const;
    Ref<SceneObject> GetMagicCircleByID(const std::string& id) const;
    std::vector<std::string> GetMagicCircleIDList() const;
    Ref<SceneObject> GetVisualEffectByID(const std::string& id) const;
    std::vector<std::string> GetVisualEffectIDList() const;
    AudioClip* GetSfxByID(const std::string& id) const;
    std::vector<std::string> GetSfxIDList() const;
    // Hands out the member itself, so the caller sees later changes to the list and must not
    // outlive the asset with the reference.
    const std::vector<KM_SO_SpellTargeting*>& GetSummonableTargetingList() const { return summonableTargetingList; }

    // The lookups work from the lists further down and never from these paths.
    std::string cardEffectSOFolderPath;
    std::string spellEffectSOFolderPath;
    std::string inHandBehaviorSOFolderPath;
    std::string perkDataSOFolderPath;
    std::vector<std::string> sfxPathList;
    // Plain pointers: this class frees none of the parts it lists.
    std::vector<KM_SO_CardEffect*> cardEffectSOList;
    std::vector<KM_SO_SpellEffect*> spellEffectSOList;
    std::vector<KM_SO_InHandBehavior*> inHandBehaviorSOList;
    std::vector<KM_SO_PerkData*> perkDataSOList;
    // Reached directly and not by id; both are null until the data sets them.
    KM_SO_DiscardBehavior* cardDiscardBehavior_Destroy = nullptr;
    KM_SO_DiscardBehavior* cardDiscardBehavior_Exhaust = nullptr;
    std::vector<Ref<SceneObject>> magicCircleList;
    std::vector<Ref<SceneObject>> visualEffectList;
    std::vector<AudioClip*> sfxList;
    std::vector<KM_SO_SpellTargeting*> summonableTargetingList;  ///< For module spells that cannot strike anywhere.
};
