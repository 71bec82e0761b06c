// Relics and cards of modules.

#include "battle/combat/attack.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "cards/spells/spawn_squads.h"
#include "content/images/image_database.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_entry.h"
#include "content/modules/file_directory_manager.h"

namespace {

using Layout = KM_FileDirectoryManager;
// Serves two cases below: effects that settle on no colour, and a colour that the effects database
// has no circle for.
constexpr const char* kDefaultCircle = "MagicCircleGreen";

// Works for relics and cards alike, as it needs nothing of the item but the two ownership setters.
// Any text other than UNIVERSAL is taken as a commander's id and passed on unchecked, so a
// misspelt name ends up as an owner and not as a refusal.
template <class CardOrRelic>
void ReadOwner(CardOrRelic& item, const ModuleEntry& entry) {
    const std::string& owner = entry.Text("target_commanders");
    const bool isUniversal = owner == "UNIVERSAL";
    item.SetCard_Ownership(isUniversal ? CardOwnership::UNIVERSAL : CardOwnership::COMM_SPECIFIC);
    // A universal item gets an empty owner id, so the word UNIVERSAL itself is never stored as if
    // it were a commander.
    item.SetOwnerCommanderID(isUniversal ? "" : owner);
}

// The first effect that settles the question wins, so the order of the effects in the module
// matters. For example, an effect without unit sets followed by one aimed at ENEMY units gives the
// red circle, while a PLAYER effect placed before that one gives the default circle. The entries
// must not be null, since each one visited is dereferenced.
const char* CircleFor(const std::vector<KM_SO_SpellEffect*>& effects) {
    for (const KM_SO_SpellEffect* effect : effects) {
        // The comparison is for the exact type, so a class derived from the spawning effect would
        // not match here and would be judged by its unit sets instead.
        if (typeid(*effect) == typeid(KM_SO_SE_SpawnSquads)) return "MagicCircleBlue";
        if (effect->TargetedUnitSets().empty()) continue;
        // Only the first unit set of an effect is looked at. If its allegiance is neither PLAYER
        // nor ENEMY, the search goes on with the next effect.
        const KM_Allegiance side = effect->TargetedUnitSets().front()->UnitAllegiance();
        if (side == KM_Allegiance::PLAYER) return kDefaultCircle;
        if (side == KM_Allegiance::ENEMY) return "MagicCircleRed";
    }
    return kDefaultCircle;
}

/// An unknown motion or projectile leaves none; the battle then flies the default one.
KM_SO_UnitAttack* ReadRangedAttack(const ModuleEntry& entry, const KM_SO_SquadDatabase& squads) {
    const std::string& motion = entry.Text("projectile_motion");
    auto* attack = Assets::Create<KM_SO_UnitAttackRanged>();
    attack->SetSpeed(entry.Decimal("projectile_speed"));
    attack->SetProjectileMotion(motion == "DIRECT"      ? squads.projectileMotion_Direct
                                : motion == "PARABOLIC" ? squads.projectileMotion_Parabolic
                                                        : nullptr);
    attack->SetProjectilePrefab(squads.GetProjectilePrefabByID(entry.Text("projectile_prefab")));
    return attack;
}

}  // namespace

void KM_JSONManager::LoadRelicFile_Base(const std::string& text) {
    LoadRelic(OpenFile(text, Layout::json_RelicDataPath)["data"]);
}

void KM_JSONManager::LoadRelic(const Json& data) {
    for (const auto& [id, node] : data.Members()) {
        // A refused relic comes back as null and is skipped, so one bad entry does not keep the
        // rest of the file from loading.
        if (KM_SO_RelicData* relic = LoadRelicData(id, node)) relicDatabase->AddRelicFromMod(relic);
    }
}

// The try block spans the whole function, so a BadEntry thrown while any key is read lands in the
// one handler at the end. The handler can still use the parameters, but not locals such as the
// entry or the half-filled relic. That relic is not returned and therefore never reaches the
// database.
KM_SO_RelicData* KM_JSONManager::LoadRelicData(const std::string& relicID, const Json& node) try {
    const ModuleEntry entry(node, &KM_SO_Module::relic_data_Asset);
    auto* relic = Assets::Create<KM_SO_RelicData>(relicID);
    relic->isMod = true;
    relic->SetRelicID(relicID);
    relic->relicNameTextContent_Mod = entry.ModuleText("name");
    relic->relicDescTextContent_Mod = entry.ModuleText("desc");
    relic->SetRelicDesc(entry.Text("desc"));
    relic->SetRelicIconSpriteImageID(entry.Text("image_id"));
    relic->SetRelicTier(entry.Whole("tier"));
    relic->SetRelicShopCost(entry.Whole("shop_cost"));
    relic->SetPool_Type(entry.Named<PoolTypes>("pool_type"));
    relic->SetEnemyOnlyRelic(entry.Flag("enemy_only"));
    relic->SetShowRelicRequirementTooltip(entry.Flag("show_require"));
    relic->SetAppearInShop(entry.Flag("appear_in_shop"));
    relic->SetUpdateEffects(entry.Flag("update_effect"));
    relic->SetUpdateTick(entry.Decimal("update_tick"));
    relic->SetActiveTime(entry.Decimal("active_time"));
    ReadOwner(*relic, entry);
    // Effects and requirements are named by id in the module and looked up in the same database
    // the finished relic is added to, so relicDatabase must be set before a relic is read.
    relic->SetRelicEffects(entry.Resolve("relic_effect", *relicDatabase, &KM_SO_RelicDatabase::GetRelicEffectByID));
    relic->SetRequirementList(entry.Resolve("require", *relicDatabase, &KM_SO_RelicDatabase::GetRelicConditionByID));
    return relic;
} catch (const BadEntry& fault) {
    // The prefix keeps the kinds apart in the shared set: a relic and a card that are both called
    // "ember" are held as "relic/ember" and "card/ember".
    m_Refused.insert("relic/" + relicID);
    // The relic editor reads one entry on its own, after whatever file the load opened last.
    m_FileName = ListedName(Layout::json_RelicDataPath);
    Complain(relicID, fault.what());
    return nullptr;
}

void KM_JSONManager::LoadUtilityFile_Base(const std::string& text) {
    LoadUtility(OpenFile(text, Layout::json_UtilityDataPath)["data"]);
}

void KM_JSONManager::LoadSpellFile_Base(const std::string& text) {
    LoadSpell(OpenFile(text, Layout::json_SpellDataPath)["data"]);
}

void KM_JSONManager::LoadSquadFile_Base(const std::string& text) {
    LoadSquad(OpenFile(text, Layout::json_SquadDataPath)["data"]);
}

void KM_JSONManager::LoadUtility(const Json& data) {
    LoadCards(data, KM_CardType::UTILITY, KM_Allegiance::PLAYER, *utilityCardDatabase);
}

void KM_JSONManager::LoadSpell(const Json& data) {
    LoadCards(data, KM_CardType::SPELL, KM_Allegiance::PLAYER, *spellDatabase);
}

void KM_JSONManager::LoadSquad(const Json& data) {
    // The section a squad is listed in decides its side; the entry itself is not asked. Both
    // sections end up in the same database.
    LoadCards(data["player_squad"], KM_CardType::SQUAD, KM_Allegiance::PLAYER, *squadDatabase);
    LoadCards(data["enemy_squad"], KM_CardType::SQUAD, KM_Allegiance::ENEMY, *squadDatabase);
}

void KM_JSONManager::LoadCards(const Json& cards, KM_CardType cardType, KM_Allegiance allegiance,
                               KM_SO_CardDatabase& database) {
    for (const auto& [id, node] : cards.Members()) {
        // As with relics, null stands for a refused card, which has been complained about by then
        // and is left out.
        if (KM_SO_CardData* card = LoadCardData(id, node, cardType, allegiance)) database.AddCardFromMod(card);
    }
}

// Builds the object that fits the card type first, then fills in the keys that all cards share. A
// BadEntry from either stage, including those raised deep inside the reading of a squad's unit or
// attack, ends in the handler below, and the caller receives null instead of a partly read card.
KM_SO_CardData* KM_JSONManager::LoadCardData(const std::string& cardID, const Json& node, KM_CardType cardType,
                                             KM_Allegiance allegiance) try {
    // The asset member has to follow the same split by type as the creation of the card below.
    // Utility is the last case in both, so a new card type would be read as a utility card until
    // it gets a branch of its own.
    const ModuleEntry entry(node, cardType == KM_CardType::SQUAD   ? &KM_SO_Module::squad_data_Asset
                                  : cardType == KM_CardType::SPELL ? &KM_SO_Module::spell_data_Asset
                                                                   : &KM_SO_Module::utility_data_Asset);
    KM_SO_CardData* card = cardType == KM_CardType::SQUAD   ? ReadSquad(entry, allegiance)
                           : cardType == KM_CardType::SPELL ? ReadSpell(entry)
                                                            : Assets::Create<KM_SO_UtilityCardData>();
    card->isMod = true;
    card->SetName(cardID);
    // The id must be set before the common keys are read, because the upgrade list is filtered by
    // comparing against it.
    card->SetCardID(cardID);
    ReadCommonCardKeys(*card, entry);
    return card;
} catch (const BadEntry& fault) {
    m_Refused.insert("card/" + cardID);
    Complain(cardID, fault.what());
    return nullptr;
}

void KM_JSONManager::ReadCommonCardKeys(KM_SO_CardData& card, const ModuleEntry& entry) const {
    const KM_SO_CardEffectsDatabase& effects = *cardEffectsDatabase;
    card.cardNameTextContent_Mod = entry.ModuleText("name");
    card.cardDescTextContent_Mod = entry.ModuleText("desc");
    card.SetCardIconSpriteImageID(entry.Text("image_id"));
    card.SetCardTier(entry.Whole("tier"));
    card.SetCardLevel(entry.Whole("level"));
    card.SetUsageCost(entry.Whole("mana_cost"));
    card.SetShopCost(entry.Whole("shop_cost"));
    card.SetPoolType(entry.Named<PoolTypes>("pool_type"));
    card.SetAppearInShop(entry.Flag("appear_in_shop"));
    ReadOwner(card, entry);

    // This refers to the card's own list, so the loop fills the card directly and keeps the order
    // of the file. For a card "bolt_1" with the upgrades "bolt_1", "bolt_2", "bolt_2", the first
    // is dropped as the card itself and the third as a duplicate, which leaves just "bolt_2".
    std::vector<std::string>& upgrades = card.CardUpgradeChoiceDataIDList();
    for (const std::string& id : entry.Texts("upgrade_to")) {
        // A card that upgrades into itself would offer the same card again; the checker names it.
        if (id != card.CardID() && std::ranges::count(upgrades, id) == 0) upgrades.push_back(id);
    }
    card.SetCardEffects(entry.Resolve("card_effect", effects, &KM_SO_CardEffectsDatabase::GetCardEffectByID));
    // Any value other than DESTROY or EXHAUST leaves the card with the discard behaviour it was
    // created with.
    if (entry.Text("discard_behavior") == "DESTROY") card.SetDiscardBehavior(effects.cardDiscardBehavior_Destroy);
    if (entry.Text("discard_behavior") == "EXHAUST") card.SetDiscardBehavior(effects.cardDiscardBehavior_Exhaust);
    // An empty id means the module asks for nothing special, so no lookup is made and the setter
    // is not called. The perk below follows the same rule.
    if (const std::string& id = entry.Text("in_hand_behavior"); !id.empty())
        card.SetInHandBehavior(effects.GetInHandBehaviorById(id));
    if (const std::string& id = entry.Text("perk_data"); !id.empty()) card.SetPerkData(effects.GetPerkDataById(id));
}

KM_SO_CardData* KM_JSONManager::ReadSpell(const ModuleEntry& entry) const {
    const KM_SO_CardEffectsDatabase& effects = *cardEffectsDatabase;
    auto* spell = Assets::Create<KM_SO_SpellData>();
    spell->SetIsDamagingSpell(entry.Flag("is_damaging_spell"));
    // The effects have to be stored before the magic circle is chosen, since CircleFor reads them
    // back from the spell.
    spell->SetSpellEffects(entry.Resolve("spell_effect", effects, &KM_SO_CardEffectsDatabase::GetSpellEffectByID));
    spell->SetSpellSfx(effects.GetSfxByID(entry.Text("sfx")));
    spell->SetVisualEffectPrefab(effects.GetVisualEffectByID(entry.Text("visual_effect")));
    // ANYWHERE is the one value that leaves the targeting untouched. Everything else, an unknown
    // word included, restricts the spell to the summonable list.
    if (entry.Text("spell_targeting") != "ANYWHERE") spell->SetSpellTargetings(effects.summonableTargetingList);
    const Ref<SceneObject> circle = effects.GetMagicCircleByID(CircleFor(spell->SpellEffects()));
    // If the database lacks the chosen circle, the default one is looked up in its place.
    spell->SetMagicCirclePrefab(circle ? circle : effects.GetMagicCircleByID(kDefaultCircle));
    return spell;
}

// Creates two linked assets: the unit with its stats, attack and look, and the squad card that
// contains it. The squad is returned, and the unit is reached through its member list.
KM_SO_CardData* KM_JSONManager::ReadSquad(const ModuleEntry& entry, KM_Allegiance allegiance) const {
    auto* unit = Assets::Create<KM_SO_UnitData>();
    unit->SetFaction(allegiance == KM_Allegiance::PLAYER ? ashenDominionFaction : lanternAccordFaction);
    // A size that does not parse is read as SMALL and does not refuse the card.
    unit->SetUnitSize(ParseEnum<KM_UnitSizeGroup>(entry.Text("unit_size")).value_or(KM_UnitSizeGroup::SMALL));
    unit->SetIsBoss(entry.Flag("is_boss"));
    unit->SetIsTower(entry.Flag("is_tower"));
    unit->SetDeadBehavior(unitDeadCommon);
    unit->SetUnitBehavior(unitBehavior);
    // A reference into the unit, so the setters below change the unit itself.
    KM_UnitStats& stats = unit->UnitStats();
    stats.SetHealthPoint(entry.Whole("health"));
    stats.SetArmor(entry.Decimal("armor"));
    stats.SetViewDistance(entry.Decimal("view_distance"));
    stats.SetMoveSpeed(entry.Decimal("move_speed"));
    unit->SetNormalAttackBehavior(ReadAttack(entry));
    unit->Abilities() = entry.Resolve("ability", *squadDatabase, &KM_SO_SquadDatabase::GetAbilityByID);
    // The list is replaced only when the sound is found; otherwise it keeps its initial content,
    // and no null clip gets in.
    if (AudioClip* sound = cardEffectsDatabase->GetSfxByID(entry.Text("sfx"))) unit->SpawnSfxList() = {sound};
    ReadUnitLook(*unit, entry);

    auto* squad = Assets::Create<KM_SO_SquadData>();
    // Taken from the unit, so that the card and its members cannot disagree about their faction.
    squad->SetFaction(unit->Faction());
    // A squad from a module has a single kind of unit. A unit_count of 5 gives one member entry
    // with the count 5, not five entries.
    squad->SetSquadMembers({KM_SquadMember(unit, entry.Whole("unit_count"))});
    return squad;
}

KM_SO_UnitAttack* KM_JSONManager::ReadAttack(const ModuleEntry& entry) const {
    using Targets = KM_SO_Attack::KM_TargetType;
    const std::string& type = entry.Text("attack_type");
    // The type is checked before anything is created. Without this, the choice below would turn
    // any unknown word into a melee attack.
    if (type != "MELEE" && type != "RANGED") entry.Refuse("attack_type", "MELEE or RANGED");
    KM_SO_UnitAttack* attack =
        type == "RANGED" ? ReadRangedAttack(entry, *squadDatabase) : Assets::Create<KM_SO_UnitAttackMelee>();
    attack->SetDamage({entry.Decimal("damage_min"), entry.Decimal("damage_max")});
    // The module gives the rate in percent and the attack holds a fraction, so 25 becomes 0.25.
    // The multiplier on the next line is passed on unscaled.
    attack->SetCriticalRate(entry.Decimal("crit_rate") / 100);
    attack->SetCritDamageMultiplier(entry.Decimal("crit_multiplier"));
    attack->SetHitsPerAttack(entry.Whole("hits_per_attack"));
    attack->SetHitDelay(entry.Decimal("hits_delay"));
    attack->SetAttackCountBeforeRest(entry.Whole("attack_count_before_rest"));
    attack->SetRestTime(entry.Decimal("rest_time"));
    attack->SetAttackRange(entry.Decimal("attack_range"));
    attack->SetIgnoreArmor(entry.Flag("ignore_armor"));
    attack->SetAttackSpeed(entry.Decimal("attack_speed"));
    // Cast time, animation time and cooldown are fixed for attacks from modules; no key of the
    // entry changes them.
    attack->SetCastTime(0);
    attack->SetAttackAnimTime(1);
    attack->SetAttackCooldown(0);
    // An area id that is not found leaves the attack's own ranges as they are.
    if (KM_SO_AttackEffectRange* area = squadDatabase->GetAttackEffectRangeByID(entry.Text("attack_area")))
        attack->AttackEffectRanges() = {area};
    // Text that names no target type falls back to HOSTILES.
    attack->SetTargetTo(ParseEnum<Targets>(entry.Text("attack_targeting")).value_or(Targets::HOSTILES));
    attack->SetIncludeSelf(entry.Flag("target_self"));
    return attack;
}

void KM_JSONManager::ReadUnitLook(KM_SO_UnitData& unit, const ModuleEntry& entry) const {
    const KM_SO_ImageDatabase::BodyPartGroup* body = imageDatabase->GetBodyByID(entry.Text("body"));
    // Refuse has to leave by throwing, because the body is dereferenced further down. The body is
    // looked up first, so a refusal comes before the unit's look is touched.
    if (!body) entry.Refuse("body", "a body's id");
    unit.SetAttackAnim(squadDatabase->GetAttackAnimByID(entry.Text("attack_anim")));
    // One head id supplies both the front and the back sprite. Likewise, one body group supplies
    // front, back and animator, which keeps the parts matched.
    unit.SetHeadSprite(imageDatabase->GetHeadFrontSpriteByID(entry.Text("head")));
    unit.SetHeadBackSprite(imageDatabase->GetHeadBackSpriteByID(entry.Text("head")));
    unit.SetArmLSprite(imageDatabase->GetArmLeftSpriteByID(entry.Text("arm_sprite_left")));
    unit.SetArmRSprite(imageDatabase->GetArmRightSpriteByID(entry.Text("arm_sprite_right")));
    unit.SetBodySprite(body->bodyFront);
    unit.SetBodyBackSprite(body->bodyBack);
    unit.SetAnimController(body->bodyAnimator);
}
