/*
 * Resolves ids and editor labels to the effects, behaviors, perks, templates and sounds that cards
 * are put together from. The lookups hand their work to FindBy and the string lists to KeysOf, and
 * differ only in the list searched and the key compared. A lookup by label uses the same key as
 * the matching string list, so a label picked from that list leads back to its part. Apart from
 * Describe, the methods are const and leave the lists as they are.
 */
#include "cards/data/card_effects_database.h"

#include "cards/data/lists.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_data.h"
#include "cards/play/discard_behavior.h"
#include "cards/spells/spell_effect.h"
#include "cards/spells/spell_targeting.h"
#include "engine/audio/audio.h"

REGISTER_TYPE(KM_SO_CardEffectsDatabase);

using namespace CardLists;

// The quoted names tie the asset's data to the members, so a changed string no longer matches data
// stored under the old one.
void KM_SO_CardEffectsDatabase::Describe(Fields& fields) {
    fields("cardEffectSOFolderPath", cardEffectSOFolderPath)("spellEffectSOFolderPath", spellEffectSOFolderPath);
    fields("inHandBehaviorSOFolderPath", inHandBehaviorSOFolderPath);
    fields("perkDataSOFolderPath", perkDataSOFolderPath)("sfxPathList", sfxPathList);
    fields("cardEffectSOList", cardEffectSOList)("spellEffectSOList", spellEffectSOList);
    fields("inHandBehaviorSOList", inHandBehaviorSOList)("perkDataSOList", perkDataSOList);
    fields("cardDiscardBehavior_Destroy", cardDiscardBehavior_Destroy);
    fields("cardDiscardBehavior_Exhaust", cardDiscardBehavior_Exhaust);
    fields("magicCircleList", magicCircleList)("visualEffectList", visualEffectList)("sfxList", sfxList);
    fields("summonableTargetingList", summonableTargetingList);
}

KM_SO_CardEffect* KM_SO_CardEffectsDatabase::GetCardEffectByID(const std::string& id) const {
    return FindBy(cardEffectSOList, &KM_SO_CardEffect::cardEffectID, id);
}

// The description serves as a key here, so two effects with the same description cannot be told
// apart by this lookup. The id is the key for anything that has to be exact.
KM_SO_CardEffect* KM_SO_CardEffectsDatabase::GetCardEffectByDesc(const std::string& desc) const {
    return FindBy(cardEffectSOList, &KM_SO_CardEffect::cardEffectDesc, desc);
}

// Reads the member that GetCardEffectByDesc compares; the two must go on using the same one.
std::vector<std::string> KM_SO_CardEffectsDatabase::GetCardEffectDescStringList() const {
    return KeysOf(cardEffectSOList, &KM_SO_CardEffect::cardEffectDesc);
}

// Searches the spell effects only: a card effect with the same id is not found here, because the
// two kinds have separate lists.
KM_SO_SpellEffect* KM_SO_CardEffectsDatabase::GetSpellEffectByID(const std::string& id) const {
    return FindBy(spellEffectSOList, &KM_SO_SpellEffect::spellEffectID, id);
}

KM_SO_SpellEffect* KM_SO_CardEffectsDatabase::GetSpellEffectByDesc(const std::string& desc) const {
    return FindBy(spellEffectSOList, &KM_SO_SpellEffect::spellEffectDesc, desc);
}

// These strings are meant for GetSpellEffectByDesc and do not work as ids for GetSpellEffectByID.
std::vector<std::string> KM_SO_CardEffectsDatabase::GetSpellEffectDescStringList() const {
    return KeysOf(spellEffectSOList, &KM_SO_SpellEffect::spellEffectDesc);
}

KM_SO_InHandBehavior* KM_SO_CardEffectsDatabase::GetInHandBehaviorById(const std::string& id) const {
    return FindBy(inHandBehaviorSOList, &KM_SO_InHandBehavior::id, id);
}

// Any change to the text of a description also changes what this lookup accepts.
KM_SO_InHandBehavior* KM_SO_CardEffectsDatabase::GetInHandBehaviorByDesc(const std::string& desc) const {
    return FindBy(inHandBehaviorSOList, &KM_SO_InHandBehavior::desc, desc);
}

std::vector<std::string> KM_SO_CardEffectsDatabase::GetInHandBehaviorDescStringList() const {
    return KeysOf(inHandBehaviorSOList, &KM_SO_InHandBehavior::desc);
}

KM_SO_PerkData* KM_SO_CardEffectsDatabase::GetPerkDataById(const std::string& id) const {
    return FindBy(perkDataSOList, &KM_SO_PerkData::PerkID, id);
}

// Perks have a name as their label, where effects and in-hand behaviors have a description.
KM_SO_PerkData* KM_SO_CardEffectsDatabase::GetPerkDataByName(const std::string& name) const {
    return FindBy(perkDataSOList, &KM_SO_PerkData::PerkName, name);
}

std::vector<std::string> KM_SO_CardEffectsDatabase::GetPerkDataNameStringList() const {
    return KeysOf(perkDataSOList, &KM_SO_PerkData::PerkName);
}

// Templates have no id member of their own, so NameOf supplies the key. Renaming the object
// therefore changes the id that module files must use.
Ref<SceneObject> KM_SO_CardEffectsDatabase::GetMagicCircleByID(const std::string& id) const {
    return FindBy(magicCircleList, NameOf, id);
}

std::vector<std::string> KM_SO_CardEffectsDatabase::GetMagicCircleIDList() const {
    return KeysOf(magicCircleList, NameOf);
}

// Magic circles and visual effects are separate lists, so one name may occur in both without a
// clash.
Ref<SceneObject> KM_SO_CardEffectsDatabase::GetVisualEffectByID(const std::string& id) const {
    return FindBy(visualEffectList, NameOf, id);
}

std::vector<std::string> KM_SO_CardEffectsDatabase::GetVisualEffectIDList() const {
    return KeysOf(visualEffectList, NameOf);
}

// Searches the loaded clips by name; the entries of sfxPathList play no part in it.
AudioClip* KM_SO_CardEffectsDatabase::GetSfxByID(const std::string& id) const {
    return FindBy(sfxList, NameOf, id);
}

std::vector<std::string> KM_SO_CardEffectsDatabase::GetSfxIDList() const {
    return KeysOf(sfxList, NameOf);
}
