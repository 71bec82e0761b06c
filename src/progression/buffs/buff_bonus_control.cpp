/*
 * Draws the buff offers, restores or stores the chosen one, and answers how strong an effect is in
 * the current run. OnCreated draws first and then loads the stored choice, falling back to the
 * default. The static queries give 0 when their source is absent, so callers need no checks.
 */
#include "progression/buffs/buff_bonus_control.h"

#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "engine/data/serializer.h"
#include "progression/commanders/commander_skin_database.h"

namespace {

constexpr int OFFER_COUNT = 3;

}  // namespace

REGISTER_TYPE(KM_BuffBonusControl);

int KM_BuffBonusControl::OfferValue(KM_SO_BuffBonusType type) {
    const auto control = Existing();
    if (!control || control->BuffBonusItemDescription.BuffBonusType() != type) return 0;
    return control->BuffBonusItemDescription.BuffBonusValue();
}

int KM_BuffBonusControl::SkinValue(KM_SO_BuffBonusType type) {
    const auto container = KM_SaveDataContainer::Existing();
    // Without run data there is no commander to look up, so the skin adds nothing.
    if (!container || !container->gameData) return 0;
    const KM_GameData& run = *container->gameData;
    const KM_CommanderVisual* skin =
        container->commanderSkinDatabase->GetCommanderVisualData(run.commanderID, run.GetCommanderSkinID());
    return skin && skin->abilityType == type ? skin->abilityValue : 0;
}

void KM_BuffBonusControl::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    _buffBonusItem = KM_SenceScripableDataSaver::Instance()->buffBonusItem;
    RandomBuffBonus();
    // With nothing stored the optional stays empty, which leads to the same fallback as text that
    // does not parse.
    const std::optional<Json> stored =
        GameData::BuffBonus::HasBuffBonusItem() ? Json::Parse(GameData::BuffBonus::BuffBonusItemData()) : std::nullopt;
    // A stored offer that can no longer be read gives way to the default one, as a missing one does.
    if (!stored || !FromJson(*stored, BuffBonusItemDescription))
        SetAttributeBonusItemDescription(DefaultBuffBonusItemDescription());
}

void KM_BuffBonusControl::RandomBuffBonus() {
    // This is a copy, so the erasing below leaves the asset's own group intact.
    auto candidates = Random::Pick(_buffBonusItem->BuffBonusDatas()).buffBonusDataList;
    tempBuffBonusItems.clear();
    // A group short of three offers offers what it has rather than drawing from an empty list.
    while (Count(tempBuffBonusItems) < OFFER_COUNT && !candidates.empty()) {
        const auto drawn = candidates.begin() + Random::Range(0, Count(candidates));
        tempBuffBonusItems.push_back(*drawn);
        // Removing the drawn entry keeps it from being drawn twice.
        candidates.erase(drawn);
    }
}

void KM_BuffBonusControl::SetAttributeBonusItemDescription(const KM_SO_BuffBonusItemDescription& offer) {
    BuffBonusItemDescription = offer;
    // Stored at once as JSON, the form OnCreated reads back.
    GameData::BuffBonus::SetBuffBonusItemData(ToJson(offer).Dump());
}
