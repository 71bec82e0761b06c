/*
 * Runs one mine from Init until its lifetime is over, setting off its data's effects at intervals.
 * Init enters the mine in the runtime set and OnDisabled takes it out, so the set follows the
 * active mines.
 */
#include "battle/units/land_mine_controller.h"

#include "battle/units/land_mine_data.h"
#include "battle/units/runtime_sets.h"

REGISTER_TYPE(KM_LandMineController);

void KM_LandMineController::Describe(Fields& fields) {
    fields.Required("m_LandMineRuntimeSets", m_LandMineRuntimeSets).Required("m_RadiusRenderer", m_RadiusRenderer);
}

void KM_LandMineController::Init(KM_SO_LandMineData* landMineData, const Vec3& spawnPosition) {
    m_LandMineData = landMineData;
    // A mine from the pool still carries the counters of its last use.
    m_UpdateTickCounter = 0;
    m_LifeTimeCounter = 0;
    SetPosition(spawnPosition);
    // Reads m_LandMineData, so the data must be set first.
    FitRadiusMarker();
    SetActive(true);
    m_LandMineRuntimeSets->Add(this);
}

void KM_LandMineController::OnFrame() {
    if (!m_LandMineData) return;
    if (m_LifeTimeCounter >= m_LandMineData->LifeTime()) {
        SetActive(false);
        return;
    }
    m_LifeTimeCounter += Time::Delta();
    // With a tick of 1, the first effects come after about a second, not on landing.
    if (m_UpdateTickCounter < m_LandMineData->UpdateTick()) {
        m_UpdateTickCounter += Time::Delta();
    } else if (Time::Delta() > 0) {  // a mine that ticks every frame would go on working through a pause
        m_UpdateTickCounter = 0;
        m_LandMineData->ExecuteEffects(Position());
    }
}

void KM_LandMineController::OnPhysicsStep() {
    if (m_LandMineData) FitRadiusMarker();
}

void KM_LandMineController::OnDisabled() {
    m_LandMineRuntimeSets->Remove(this);
}

void KM_LandMineController::FitRadiusMarker() {
    // A radius of 3 gives a scale of 6.
    const Vec3 diameter(2 * m_LandMineData->EffectRadius());
    if (m_RadiusRenderer->LocalScale() != diameter) m_RadiusRenderer->SetLocalScale(diameter);
}
