/*
 * Keeps one side's relics as a list of controllers and passes updates, counter resets and battle
 * events on to them. Relics are matched by RelicID, so different data assets with the same id
 * count as copies of one relic. Dead units and captured villages are counted only for relics whose
 * effect is not invoked, while played cards reach them all.
 */
#include "cards/relics/relic_persistents.h"

#include <ranges>

#include "battle/units/allegiance.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"

namespace {

// Builds the test shared by counting, ending and erasing. Null data matches nothing, so its count
// is 0 and removing it takes no relic out.
auto CopyOf(const KM_SO_RelicData* relicData) {
    return [relicData](const std::shared_ptr<KM_RelicController>& relic) {
        return relicData && relic->RelicData()->RelicID() == relicData->RelicID();
    };
}

// The filter is a lazy view onto the given vector: it copies nothing, so the vector must outlive
// it and keep its size during the loop.
auto Waiting(const std::vector<std::shared_ptr<KM_RelicController>>& relics) {
    return relics | std::views::filter([](const auto& relic) { return !relic->IsRelicEffectInvoked(); });
}

}  // namespace

REGISTER_TYPE(KM_SO_RelicPersistents);

void KM_SO_RelicPersistents::Reset() {
    m_ActiveRelics.clear();
}

void KM_SO_RelicPersistents::AddRelic(KM_SO_RelicData* relicData, bool canBeStacked) {
    if (!relicData) {
        Log::Error("You try to add null relic you fool!");
        return;
    }
    // The event fires only when a relic really went in; a refused duplicate stays silent.
    if (canBeStacked || !IsRelicAlreadyExist(relicData)) {
        m_ActiveRelics.push_back(std::make_shared<KM_RelicController>(relicData));
        m_OnRelicCountChange.Invoke();
    }
}

void KM_SO_RelicPersistents::RemoveRelic(const KM_SO_RelicData* relicData) {
    // Copies are ended before the erase, because erasing only drops the pointer and would leave
    // their effects running.
    for (const auto& relic : m_ActiveRelics | std::views::reverse | std::views::filter(CopyOf(relicData))) {
        relic->DeactivateRelic();
    }
    std::erase_if(m_ActiveRelics, CopyOf(relicData));
    m_OnRelicCountChange.Invoke();
}

void KM_SO_RelicPersistents::EndActiveRelics() {
    for (const auto& relic : m_ActiveRelics | std::views::reverse) {
        relic->DeactivateRelic();
    }
}

bool KM_SO_RelicPersistents::IsRelicAlreadyExist(const KM_SO_RelicData* relicData) const {
    return GetSimilarRelicCount(relicData) > 0;
}

int KM_SO_RelicPersistents::GetSimilarRelicCount(const KM_SO_RelicData* relicData) const {
    return static_cast<int>(std::ranges::count_if(m_ActiveRelics, CopyOf(relicData)));
}

void KM_SO_RelicPersistents::UpdateActiveRelics() {
    for (const auto& relic : m_ActiveRelics | std::views::reverse) {
        relic->UpdateRelic();
    }
}

void KM_SO_RelicPersistents::ResetRelicsCounter() {
    for (const auto& relic : m_ActiveRelics | std::views::reverse) {
        relic->ResetCounters();
    }
}

void KM_SO_RelicPersistents::RegisterCardsPlayed(KM_CardType cardType) {
    for (const auto& relic : m_ActiveRelics) {
        relic->RegisterCardsPlayed(cardType);
    }
}

void KM_SO_RelicPersistents::RegisterDeadUnits(KM_Allegiance allegiance) {
    for (const auto& relic : Waiting(m_ActiveRelics)) {
        if (allegiance == KM_Allegiance::ENEMY) {
            relic->SetEnemyUnit_DeadCounter(relic->EnemyUnit_DeadCounter() + 1);
        } else if (allegiance == KM_Allegiance::PLAYER) {
            relic->SetPlayerUnit_DeadCounter(relic->PlayerUnit_DeadCounter() + 1);
        }
    }
}

void KM_SO_RelicPersistents::RegisterCapturedVillages() {
    for (const auto& relic : Waiting(m_ActiveRelics)) {
        relic->SetCapturedVillages(relic->CapturedVillages() + 1);
    }
}
