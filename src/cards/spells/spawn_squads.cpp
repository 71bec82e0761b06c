/*
 * Summons squads at the strike point, either one at once or a series that depends on the cards in
 * hand. The series runs as a timed sequence on the cards manager and uses the plain summons for
 * each step.
 */
#include "cards/spells/spawn_squads.h"

#include "battle/units/squad_manager.h"
#include "cards/data/squad_data.h"
#include "cards/play/cards_manager.h"
#include "cards/spells/active_map.h"
#include "engine/tween/tween.h"

REGISTER_TYPE(KM_SO_SE_SpawnSquads);

void KM_SO_SE_SpawnSquads::Describe(Fields& fields) {
    KM_SO_SpellEffect::Describe(fields);
    fields.Required("m_SquadData", m_SquadData);
    fields("m_IsPlayerSquad", m_IsPlayerSquad)("m_SnapToCenterOfGrid", m_SnapToCenterOfGrid);
}

void KM_SO_SE_SpawnSquads::InvokeEffect(const Vec3& spawnPoint) {
    constexpr float kClearOfGround = 0.1f;
    // Squads with tower units go to the cell centre even when snapping is off.
    Vec3 point = m_SnapToCenterOfGrid || m_SquadData->IsContainTowerUnits()
                     ? ActiveMap::CentreOf(ActiveMap::CellAt(spawnPoint))
                     : spawnPoint;
    // CentreOf gives height 0, so the height is taken from the strike point again: a strike at
    // height 2 summons at 2.1.
    point.y = spawnPoint.y + kClearOfGround;
    KM_SquadManager::Instance()->SpawnSummonedSquad_Free(m_SquadData, point, m_IsPlayerSquad);
}

float KM_SO_SE_SpawnSquads::GetRadius() const {
    return m_SquadData->PerMember(m_SquadData->GetTotalAttackRange());
}

/// Summons some squads for each card of a kind in the hand, one after another.
class KM_SO_SE_SpawnSquads_BasedOnCardsInHand final : public KM_SO_SE_SpawnSquads {
public:
    void Describe(Fields& fields) override {
        KM_SO_SE_SpawnSquads::Describe(fields);
        fields("m_CardType", m_CardType)("m_SquadCountMultiplier", m_SquadCountMultiplier);
    }

    void InvokeEffect(const Vec3& spawnPoint) override {
        constexpr float kSecondsApart = 0.3f;
        const auto manager = KM_CardsManager::Instance();
        const Sequence summons = Sequence::Create(manager);
        // The hand is counted once, at the strike. Three matching cards with a multiplier of 2
        // give six summons, 0.3 seconds apart; no matching card gives none.
        for (int left = Count(manager->GetInHandCards(m_CardType)) * m_SquadCountMultiplier; left > 0; --left) {
            // The qualified name calls the plain summons. An unqualified call would come back to
            // this override and queue a new series each time.
            summons.AppendCallback([this, spawnPoint] { KM_SO_SE_SpawnSquads::InvokeEffect(spawnPoint); });
            summons.AppendInterval(kSecondsApart);
        }
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    int m_SquadCountMultiplier = 0;
};
REGISTER_TYPE(KM_SO_SE_SpawnSquads_BasedOnCardsInHand);
