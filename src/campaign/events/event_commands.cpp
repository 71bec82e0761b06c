/*
 * Turns the command tags of a passage into calls on the world map. CheckCommandTag parses the tags
 * in list order and hands each to the helper for its target, or to Upgrade; the helper then picks
 * the map's method by mode, by range and, for cards, by kind. Tags of one call share one seed
 * offset, which goes only to the calls that take one.
 */
#include "campaign/events/command_tag.h"
#include "campaign/events/event_ui.h"
#include "campaign/world_map/world_map.h"

namespace {

using Mode = CommandTag::Mode;
using Target = CommandTag::Target;

/// The world map's three ways of granting one kind of card.
struct CardGrants {
    void (KM_WorldMap::*byId)(const std::string&, bool);
    void (KM_WorldMap::*draft)(bool, int, bool, int);
    void (KM_WorldMap::*random)(bool, int, bool, int);
};

// Whatever is neither squad nor spell is treated as a utility card, so a new kind needs its own
// line here.
CardGrants GrantsOf(KM_CardType kind) {
    using Map = KM_WorldMap;
    if (kind == KM_CardType::SQUAD) return {&Map::AcquireSquadById, &Map::DraftRandomSquad, &Map::GetRandomSquadByTier};
    if (kind == KM_CardType::SPELL) return {&Map::AcquireSpellById, &Map::DraftRandomSpell, &Map::GetRandomSpellByTier};
    return {&Map::AcquireUtilityById, &Map::DraftRandomUtility, &Map::GetRandomUtilityByCardTier};
}

void GrantCard(KM_WorldMap& map, const CommandTag& tag, int offset) {
    const CardGrants grants = GrantsOf(tag.cardType);
    // A preset is settled by its id and needs no offset. Draft and random methods share one
    // signature, so below the mode only picks the pointer; the first argument is true when the tag
    // names no tier.
    if (tag.mode == Mode::Preset) return (map.*grants.byId)(tag.id, tag.forced);
    (map.*(tag.mode == Mode::Draft ? grants.draft : grants.random))(!tag.hasTier, tag.x, tag.forced, offset);
}

void GrantRelic(KM_WorldMap& map, const CommandTag& tag, int offset) {
    if (tag.mode == Mode::Preset) return map.GetRelicById(tag.id, tag.forced);
    map.GetRandomRelicByRelicTier(true, tag.x, tag.forced, offset);
}

void GrantSouls(KM_WorldMap& map, const CommandTag& tag, int offset) {
    if (tag.mode == Mode::Flat) {
        tag.isRange ? map.AddSoulsFlatRandom(tag.x, tag.y, true, tag.forced, offset)
                    : map.AddSoulsFlat(tag.x, true, tag.forced);
    } else {
        // Each mode other than Flat is taken as a ratio here.
        tag.isRange ? map.AddSoulsRatioRandom(tag.x, tag.y, tag.forced, offset) : map.AddSoulsRatio(tag.x, tag.forced);
    }
}

void GrantHealth(KM_WorldMap& map, const CommandTag& tag, int offset) {
    // Only RatioMax measures against maximum health; the other ratio modes pass false.
    const bool ofMaximum = tag.mode == Mode::RatioMax;
    if (tag.mode == Mode::Flat) {
        tag.isRange ? map.AddHealthFlatRandom(tag.x, tag.y, offset) : map.AddHealthFlat(tag.x);
    } else {
        tag.isRange ? map.AddHealthRatioRandom(ofMaximum, tag.x, tag.y, offset)
                    : map.AddHealthRatio(ofMaximum, tag.x, false, false);
    }
}

void GrantMaxHealth(KM_WorldMap& map, const CommandTag& tag, int offset) {
    if (tag.mode == Mode::Flat) {
        tag.isRange ? map.AddMaxHealthFlatRandom(tag.x, tag.y, offset) : map.AddMaxHealthFlat(tag.x);
    } else {
        tag.isRange ? map.AddMaxHealthRatioRandom(tag.x, tag.y, offset) : map.AddMaxHealthRatio(tag.x);
    }
}

void Upgrade(KM_WorldMap& map, const CommandTag& tag, int offset) {
    // Only Choose lets the card be picked; any other mode levels up a random one, with the offset.
    if (tag.mode == Mode::Choose) return map.LevelUpChosenCard(true, true, tag.cardType);
    map.LevelUpRandomCard(false, offset, tag.cardType);
}

}  // namespace

void KM_EventUI::CheckCommandTag(const std::vector<std::string>& commandTags, int randomSeedOffset) {
    KM_WorldMap& map = *KM_WorldMap::Instance();
    for (const std::string& text : commandTags) {
        const CommandTag tag = CommandTag::Parse(text);
        if (tag.Grants(Target::Card)) GrantCard(map, tag, randomSeedOffset);
        if (tag.Grants(Target::Relic)) GrantRelic(map, tag, randomSeedOffset);
        if (tag.Grants(Target::Souls)) GrantSouls(map, tag, randomSeedOffset);
        if (tag.Grants(Target::Health)) GrantHealth(map, tag, randomSeedOffset);
        if (tag.Grants(Target::MaxHealth)) GrantMaxHealth(map, tag, randomSeedOffset);
        if (tag.verb == CommandTag::Verb::Upgrade) Upgrade(map, tag, randomSeedOffset);
    }
}
