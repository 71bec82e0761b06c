// The `content` command's checks of cards, relics, and all that they and the units can do.

#include <set>

#include "battle/combat/buff_data.h"
#include "battle/flow/boss.h"
#include "battle/units/ability.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_data.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_effect.h"
#include "cards/spells/spell_effect.h"
#include "drive/content.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

namespace {

/// Where a player meets things, apart from the cards that are drafted or forced on them.
constexpr std::array kRootClasses{"KM_SO_CommanderData", "KM_SO_RelicData", "KM_SO_EnemyArmyData", "KM_SO_Boss",
                                  "KM_SO_Building"};
// ListUnusedBehaviours matches these against the start of a class name, so one entry covers a
// whole family: "KM_SO_CE_" stands for whatever class begins with it. A family whose prefix is not
// listed here goes unchecked.
constexpr std::array kBehaviourPrefixes{"KM_SO_AC_",
                                        "KM_SO_AbEf_",
                                        "KM_SO_LME_",
                                        "KM_SO_BE_",
                                        "KM_SO_AttackEffect",
                                        "KM_SO_AttackAnim_",
                                        "KM_SO_AttackMotion_",
                                        "KM_SO_UnitAttackMelee",
                                        "KM_SO_UnitAttackRanged",
                                        "KM_SO_BuildingAttack",
                                        "KM_SO_CE_",
                                        "KM_SO_IHB_",
                                        "KM_SO_DB_",
                                        "KM_SO_Destroy",
                                        "KM_SO_Exhaust",
                                        "KM_SO_SE_",
                                        "KM_SO_ST_",
                                        "KM_SO_PC_",
                                        "KM_SO_PE_",
                                        "KM_SO_RC_",
                                        "KM_SO_RE_"};
/// Every single asset of these classes must be met, not just one of each.
constexpr std::array kPieceClasses{"KM_SO_SpellData", "KM_SO_UtilityCardData", "KM_SO_PerkData",
                                   "KM_SO_Ability",   "KM_SO_BuffData",        "KM_SO_LandMineData"};

// Compares the full name of the asset's own class, so a class derived from a listed one does not
// count unless it is listed too.
bool IsOneOf(const Asset& asset, const auto& classes) {
    return std::ranges::count(classes, asset.Type().Name()) > 0;
}

/// The assets that can be reached from some others by following their fields.
class Reach {
public:
    // Walks depth first. The asset goes into the set before its fields are followed, which is what
    // ends a cycle: if A names B and B names A, the second call for A finds it there and returns.
    // Empty references arrive here as null and are dropped.
    void Add(Asset* asset) {
        // A database lists everything, met or not.
        if (!asset || asset->Type().Name().ends_with("Database") || !m_Assets.insert(asset).second) return;
        // Kept beside the assets so that a class can be asked for by name, when no particular
        // asset of it matters.
        m_Classes.insert(asset->Type().Name());
        Fields fields;
        asset->Describe(fields);
        Follow(fields);
    }
    bool Has(const Asset* asset) const { return m_Assets.contains(asset); }
    bool HasClass(const std::string& name) const { return m_Classes.contains(name); }

private:
    void Follow(const Fields& fields) {
        for (const Fields::Field& field : fields.List()) Follow(*field.type, field.value);
    }

    // A field is an asset reference, a struct with fields of its own, or a container; plain values
    // such as numbers match no branch and end the walk. For a list of structs that each hold an
    // asset, the path is element, then describe, then getAsset, and so back to Add.
    void Follow(const FieldType& type, void* value) {
        if (type.getAsset) {
            Add(type.getAsset(value));
        } else if (type.describe) {
            Fields fields;
            type.describe(value, fields);
            Follow(fields);
        } else if (type.element) {
            for (size_t i = 0; i < type.size(value); ++i) Follow(type.element(), type.at(value, i));
        }
    }

    // Serves both as the answer for Has and as the record of what was already walked. The pointers
    // are borrowed, not owned.
    std::set<const Asset*> m_Assets;
    std::set<std::string> m_Classes;
};

// Gathers the starting points and lets Add follow them. The order of the two loops does not
// matter, since an asset that was already reached is skipped.
Reach WhatPlayersMeet() {
    Reach met;
    for (Asset* asset : Assets::All<Asset>())
        if (IsOneOf(*asset, kRootClasses)) met.Add(asset);
    // A card of another pool is no starting point, but it still counts as met once something that
    // is met refers to it.
    for (KM_SO_CardData* card : Assets::All<KM_SO_CardData>())
        if (card->PoolType() == PoolTypes::BASE || card->PoolType() == PoolTypes::CURSE) met.Add(card);
    return met;
}

// Holds two standards. A behaviour class passes when one asset of it is met, while the piece
// classes are judged asset by asset: with ten perks of which nine are met, the tenth is listed by
// name.
void ListUnusedBehaviours(Player&, Json& figures) {
    const Reach met = WhatPlayersMeet();
    Json unused = Json::Array();
    // Goes through the registered types and not the assets, so a behaviour class that has no asset
    // at all is listed as well.
    for (const TypeInfo* type : TypeRegistry::All()) {
        const std::string name = type->Name();
        const auto startsName = [&](const char* prefix) { return name.starts_with(prefix); };
        if (std::ranges::any_of(kBehaviourPrefixes, startsName) && !met.HasClass(name)) unused.Add(name);
    }
    for (const Asset* asset : Assets::All<Asset>())
        if (IsOneOf(*asset, kPieceClasses) && !met.Has(asset)) unused.Add(asset->Name());

    // The names are logged as errors and also kept as a figure, which is an empty array when
    // everything is met.
    for (const Json& name : unused.Items()) Log::Error("no player can meet {}", name.AsString());
    figures.Set("unused_behaviours", unused);
}

/// Leaves out upgrades and curses.
template <class Card>
int CountBaseCards() {
    // Counts assets, so a card with one asset at level 1 and another at level 2 adds one to the
    // figure, not two.
    return static_cast<int>(std::ranges::count_if(Assets::All<Card>(), [](const Card* card) {
        return card->CardLevel() == 1 && card->PoolType() != PoolTypes::CURSE;
    }));
}

// Squads and relics are counted whole, without the filter for level and pool that spells and
// utilities pass through.
void CountCardsAndRelics(Player&, Json& figures) {
    figures.Set("squads", Count(Assets::All<KM_SO_SquadData>()));
    figures.Set("spells", CountBaseCards<KM_SO_SpellData>());
    figures.Set("utilities", CountBaseCards<KM_SO_UtilityCardData>());
    figures.Set("relics", Count(Assets::All<KM_SO_RelicData>()));
}

// The texts themselves are thrown away: the lookup is made so that a key without a term is
// noticed. The key is the group and the id joined as they are, so "Relic Names/" and an id "X" ask
// for "Relic Names/X", and a group must bring its own slash.
template <class T, class Id>
void AskForTerms(Id id, std::initializer_list<const char*> groups) {
    for (const T* asset : Assets::All<T>())
        for (const char* group : groups) Terms::Get(group + std::invoke(id, asset));
}

// Sets no figure and logs nothing itself, because the `content` command counts the keys that were
// asked for and do not exist.
void CheckTexts(Player&, Json&) {
    AskForTerms<KM_SO_SquadData>(&KM_SO_CardData::CardID, {"Squad Names/", "Squad Card Effect/"});
    AskForTerms<KM_SO_SpellData>(&KM_SO_CardData::CardID, {"Spell Names/", "Spell Descriptions/"});
    AskForTerms<KM_SO_UtilityCardData>(&KM_SO_CardData::CardID, {"Utility Names/", "Utility Descriptions/"});
    AskForTerms<KM_SO_RelicData>(&KM_SO_RelicData::RelicID, {"Relic Names/", "Relic Descriptions/"});
    AskForTerms<KM_SO_Ability>(&KM_SO_Ability::AbilityID, {"Ability Names/", "Ability Descriptions/"});
    AskForTerms<KM_SO_BuffData>(&KM_SO_BuffData::BuffLocalizationID, {"Buff Names/", "Buff Descriptions/"});
    AskForTerms<KM_SO_PerkData>(&KM_SO_PerkData::PerkID, {"Perk Names/", "Perk Descriptions/"});
}

// An empty key and a repeated one give the same error. Of several assets with one key the first
// passes and the later ones are blamed: "Draw", "", "Draw" gives two errors, for the second and
// the third. The set is new for each call, so keys are compared within one T.
template <class T, class Key>
void ExpectDistinct(const char* what, Key keyOf) {
    std::set<std::string> seen;
    for (const T* asset : Assets::All<T>()) {
        const std::string key = std::invoke(keyOf, asset);
        if (key.empty() || !seen.insert(key).second) Log::Error("{} has no {} of its own", asset->Name(), what);
    }
}

/// The editors pick by label and take the first match.
void CheckLabelsAndIcons(Player&, Json&) {
    ExpectDistinct<KM_SO_CardEffect>("label", &KM_SO_CardEffect::cardEffectDesc);
    ExpectDistinct<KM_SO_SpellEffect>("label", &KM_SO_SpellEffect::spellEffectDesc);
    ExpectDistinct<KM_SO_InHandBehavior>("label", &KM_SO_InHandBehavior::desc);
    ExpectDistinct<KM_SO_PerkData>("label", &KM_SO_PerkData::PerkName);
    ExpectDistinct<KM_SO_Ability>("label", &KM_SO_Ability::AbilityName);
    ExpectDistinct<KM_SO_RelicData>("label", &KM_SO_RelicData::RelicName);
    ExpectDistinct<KM_SO_RelicEffect>("label", &KM_SO_RelicEffect::relicEffectDesc);
    ExpectDistinct<KM_SO_RelicCondition>("label", &KM_SO_RelicCondition::relicConditionDesc);
    ExpectDistinct<KM_SO_Boss>("label", &KM_SO_Boss::BossName);
    // Spells and utilities are checked in separate calls, here and for the icons, so a spell may
    // share its name or icon with a utility card.
    ExpectDistinct<KM_SO_SpellData>("name", &KM_SO_CardData::CardName);
    ExpectDistinct<KM_SO_UtilityCardData>("name", &KM_SO_CardData::CardName);

    // A card without an icon yields an empty key, which ExpectDistinct reports just as it does a
    // shared icon.
    const auto icon = [](const KM_SO_CardData* card) { return card->CardIcon() ? card->CardIcon()->Name() : ""; };
    ExpectDistinct<KM_SO_SpellData>("icon", icon);
    ExpectDistinct<KM_SO_UtilityCardData>("icon", icon);
}

// The list is read from the baked folder, not worked out here. An empty one passes; otherwise a
// single error carries all its entries.
void CheckSheetReferences(Player&, Json&) {
    const Json leftOut = Files::ReadAsset(Files::BakedFolder() + "/left_out.json");
    if (leftOut.Size() > 0) Log::Error("the sheets name things that do not exist: {}", leftOut.Dump());
}

}  // namespace

// The checks sit in an unnamed namespace and are handed over by these lines, so a new check needs
// a line of its own here.
REGISTER_CONTENT_CHECK(CountCardsAndRelics);
REGISTER_CONTENT_CHECK(CheckTexts);
REGISTER_CONTENT_CHECK(CheckLabelsAndIcons);
REGISTER_CONTENT_CHECK(CheckSheetReferences);
REGISTER_CONTENT_CHECK(ListUnusedBehaviours);
