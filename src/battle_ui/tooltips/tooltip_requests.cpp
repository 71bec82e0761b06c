/*
 * Turns a card or a relic into a list of tooltip entries and passes it to ShowTooltips. A card's
 * list starts with what its own kind has to explain, goes on with its effects, discard behaviour
 * and perk, and may end with a picture. ShowTooltips walks the list from the back, so the picture,
 * pushed last, is handled first. It also drops entries whose title repeats, so the helpers here
 * may add the same term twice.
 */
#include "battle/combat/buff_data.h"
#include "battle/units/ability.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/effects/generate_cards.h"
#include "cards/perks/perk_condition.h"
#include "cards/perks/perk_data.h"
#include "cards/perks/perk_effect.h"
#include "cards/play/discard_behavior.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/spells/add_buffs.h"
#include "cards/spells/spawn_squads.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"

namespace {

using Contents = std::vector<KM_TooltipContent>;

/// What a card has to explain beyond the rules that every kind of card can have.
struct Particulars {
    Contents texts;
    // Null if nothing is summoned. When several effects summon, the last one found stays.
    KM_SO_CardData* summoned = nullptr;
};

KM_TooltipContent TermEntry(const std::string& id) {
    return KM_TooltipTextContent{KM_Localizer::GetCardEffectTooltipName(id),
                                 KM_Localizer::GetCardEffectTooltipDesc(id)};
}

void Append(Contents& contents, const Contents& more) {
    contents.insert(contents.end(), more.begin(), more.end());
}

// Searches the list before each insert and so keeps the order of first appearance, where a
// std::set of pointers would sort by address.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// Works for a rule type that has LocalizationID(), here card effects, perk effects and perk
// requirements. Null rules and those with an empty id add no entry.
template <class Rule>
void AddTermEntries(Contents& contents, const std::vector<Rule*>& rules) {
    for (const Rule* rule : rules) {
        if (rule && !rule->LocalizationID().empty()) contents.push_back(TermEntry(rule->LocalizationID()));
    }
}

Particulars SquadParticulars(const KM_SO_SquadData& squad) {
    Particulars found;
    for (const KM_SO_Ability* ability : squad.DistinctAbilities()) {
        found.texts.push_back(KM_TooltipTextContent{KM_Localizer::GetAbilityName(ability->AbilityID()),
                                                    KM_Localizer::GetAbilityDescription(ability->AbilityID())});
        for (KM_SO_AbilityEffect* effect : ability->EffectList()) {
            // dynamic_cast of a null effect gives null, so gaps in the effect list need no check
            // of their own.
            if (auto* summons = dynamic_cast<KM_SO_AbEf_SpawnSquad*>(effect)) found.summoned = summons->GetSquadData();
        }
    }
    return found;
}

// Buffs and sides are gathered over the whole spell first and written afterwards. Two effects that
// both add buff X and target enemies thus give one text for X and one for the target, with buffs
// ahead of sides.
Particulars SpellParticulars(const KM_SO_SpellData& spell) {
    Particulars found;
    std::vector<KM_SO_BuffData*> buffs;
    std::vector<KM_Allegiance> sides;
    for (KM_SO_SpellEffect* effect : spell.SpellEffects()) {
        if (!effect) continue;
        if (auto* buffing = dynamic_cast<KM_SO_SE_AddBuffs*>(effect)) {
            for (KM_SO_BuffData* buff : buffing->GetBuffDataList()) AddOnce(buffs, buff);
        }
        if (auto* summons = dynamic_cast<KM_SO_SE_SpawnSquads*>(effect)) found.summoned = summons->GetSquadData();
        for (const KM_SO_UnitRuntimeSets* set : effect->TargetedUnitSets()) AddOnce(sides, set->UnitAllegiance());
    }

    for (const KM_SO_BuffData* buff : buffs) {
        // The gathering loop stores buffs unchecked, so a null can still turn up here.
        if (!buff || buff->BuffLocalizationID().empty()) continue;
        const KM_TooltipTextContent text{KM_Localizer::GetBuffName(buff->BuffLocalizationID()),
                                         KM_Localizer::GetBuffDescription(buff->BuffLocalizationID())};
        // A buff lacking a name or a description gets no box, rather than a half-empty one.
        if (!text.title.empty() && !text.desc.empty()) found.texts.push_back(text);
    }
    // A spell that targets both sides gets both terms; another allegiance adds none.
    for (const KM_Allegiance side : sides) {
        if (side == KM_Allegiance::ENEMY) found.texts.push_back(TermEntry("CardEffect_TargetsEnemy"));
        if (side == KM_Allegiance::PLAYER) found.texts.push_back(TermEntry("CardEffect_TargetsFriendly"));
    }
    return found;
}

Particulars ParticularsOf(const KM_SO_CardData& card) {
    if (auto* squad = dynamic_cast<const KM_SO_SquadData*>(&card)) return SquadParticulars(*squad);
    if (auto* spell = dynamic_cast<const KM_SO_SpellData*>(&card)) return SpellParticulars(*spell);
    // Utility cards end up here. Their effects, discard behaviour and perk are still explained,
    // because ShowTooltipForCard adds those for every kind.
    return {};
}

// Passes over generators with an empty list, since front() needs an element. Of the list that is
// found, the first card stands for the rest.
KM_SO_CardData* FirstGeneratedCard(const KM_SO_CardData& card) {
    for (KM_SO_CardEffect* effect : card.CardEffects()) {
        auto* generator = dynamic_cast<KM_SO_CE_GenerateCards*>(effect);
        if (generator && !generator->GetCardDataList().empty()) return generator->GetCardDataList().front();
    }
    return nullptr;
}

std::string RequirementsOf(const KM_SO_RelicData& relic, const KM_RelicController& controller) {
    std::vector<std::string> lines;
    for (const KM_SO_RelicCondition* condition : relic.RequirementList()) {
        if (condition) lines.push_back(condition->GetRequirementsString(controller));
    }
    // Conditions with nothing to say go before the join, so they leave no blank rows: "2 / 3", ""
    // and "1 / 5" give two lines.
    std::erase(lines, "");
    return Join(lines, "\n");
}

std::string OrElse(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

// The three typed variants differ in the parameter type alone; ParticularsOf finds the card's kind
// at run time.
void KM_TooltipManager::ShowTooltipSquad(KM_SO_SquadData* squadData, bool showEffects, bool showBaseCard,
                                         bool showSummonedCard) {
    ShowTooltipForCard(squadData, showEffects, showBaseCard, showSummonedCard);
}

void KM_TooltipManager::ShowTooltipSpell(KM_SO_SpellData* spellData, bool showEffects, bool showBaseCard,
                                         bool showSummonedCard) {
    ShowTooltipForCard(spellData, showEffects, showBaseCard, showSummonedCard);
}

void KM_TooltipManager::ShowTooltipUtility(KM_SO_UtilityCardData* utilityCardData, bool showEffects, bool showBaseCard,
                                           bool showSummonedCard) {
    ShowTooltipForCard(utilityCardData, showEffects, showBaseCard, showSummonedCard);
}

void KM_TooltipManager::ShowTooltipForCard(KM_SO_CardData* cardData, bool showEffects, bool showBaseCard,
                                           bool showSummonedCard) {
    if (!cardData) return;
    const Particulars particulars = ParticularsOf(*cardData);

    Contents contents;
    if (showEffects) {
        contents = particulars.texts;
        Append(contents, GetCardEffectTooltipContent(cardData->CardEffects()));
        if (auto* discard = cardData->DiscardBehavior()) Append(contents, GetDiscardBehaviorTooltipContent(*discard));
        if (auto* perk = cardData->PerkData()) Append(contents, GetPerkTooltipContent(*perk));
    }

    // A squad summoned by an ability or a spell takes precedence over a generated card.
    KM_SO_CardData* summoned = particulars.summoned ? particulars.summoned : FirstGeneratedCard(*cardData);
    // The base card wins when both pictures are asked for, so a list holds at most one picture,
    // which matches the single card widget. With the three switches off the list stays empty and
    // ShowTooltips does nothing.
    if (showBaseCard) {
        contents.push_back(KM_TooltipCardContent{.cardData = cardData});
    } else if (showSummonedCard && summoned) {
        // The false flag makes the card widget write a dash in place of the cost.
        contents.push_back(KM_TooltipCardContent{.showManaCost = false, .cardData = summoned});
    }
    ShowTooltips(std::move(contents));
}

void KM_TooltipManager::ShowTooltipRelic(KM_SO_RelicData* relicData, bool showCard,
                                         const KM_RelicController* relicController) {
    if (!relicData) return;

    Contents contents;
    // The conditions need the controller to write their lines, so without one the box is left out.
    if (relicData->ShowRelicRequirementTooltip() && relicController) {
        const std::string requirements = RequirementsOf(*relicData, *relicController);
        if (!requirements.empty()) contents.push_back(KM_TooltipTextContent{"Requirement", requirements});
    }
    // Name and description fall back separately, so a missing name does not discard a description
    // that was found.
    contents.push_back(KM_TooltipTextContent{OrElse(relicData->GetRelicName(), relicData->RelicName()),
                                             OrElse(relicData->GetRelicDesc(), relicData->RelicDesc())});
    if (showCard) contents.push_back(KM_TooltipCardContent{.relicData = relicData});
    ShowTooltips(std::move(contents));
}

Contents KM_TooltipManager::GetCardEffectTooltipContent(const std::vector<KM_SO_CardEffect*>& cardEffects) {
    // Filters a copy, leaving the caller's list as it was. The null test stands first because
    // ShowTooltip() is called on whatever passes it.
    std::vector<KM_SO_CardEffect*> explained = cardEffects;
    std::erase_if(explained, [](const KM_SO_CardEffect* effect) { return !effect || !effect->ShowTooltip(); });
    Contents contents;
    AddTermEntries(contents, explained);
    return contents;
}

Contents KM_TooltipManager::GetDiscardBehaviorTooltipContent(const KM_SO_DiscardBehavior& discardBehavior) {
    if (!discardBehavior.ShowTooltip()) return {};
    return {TermEntry(discardBehavior.LocalizationID())};
}

Contents KM_TooltipManager::GetPerkTooltipContent(const KM_SO_PerkData& perkData) {
    // The general perk term goes in unconditionally, so the result has an entry even for a perk
    // without effects or requirements.
    Contents contents{TermEntry("CardEffect_Perk")};
    AddTermEntries(contents, perkData.PerkEffectList());
    AddTermEntries(contents, perkData.RequirementList());
    return contents;
}
