/*
 * Keeps a building's health, side, mana income and fall, and passes changes on to its bar and
 * effects. OnCreated fetches the shared data and enters the building in its side's set; Init comes
 * later, takes state, type and health from the definition, and lets OnFrame begin its work. From
 * then on m_CanBeCaptured decides what a hit does: it wears down capture points until the player
 * takes the building, or takes health until it falls. The bar may arrive late and is dropped in
 * OnDisabled, so code outside SetWorldUI checks for it first.
 */
#include "battle/buildings/building.h"

#include "battle/buildings/building_barrier.h"
#include "battle/buildings/building_data.h"
#include "battle/buildings/building_ui.h"
#include "battle/buildings/crumbling.h"
#include "battle/combat/attack.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/framework/floating_text.h"
#include "core/game_parameters.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "engine/data/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/commanders/commander_data.h"

namespace {

constexpr float kHauntedHealthRatio = 0.1f;
constexpr float kShortestManaInterval = 0.01f;
constexpr float kLongestManaInterval = 10;
constexpr float kMostManaPerGeneration = 100;
constexpr float kSinkDepth = 8;
constexpr float kSinkSeconds = 6;

}  // namespace

REGISTER_TYPE(KM_Building);

void KM_Building::Describe(Fields& fields) {
    Combatant::Describe(fields);
    fields("m_BuildingData", m_BuildingData)("m_BuildingType", m_BuildingType);
    fields("m_CurrentAllegiance", m_CurrentAllegiance);
    fields.Required("m_PlayerRuntimeSets", m_PlayerRuntimeSets).Required("m_EnemyRuntimeSets", m_EnemyRuntimeSets);
    fields.Required("m_NeutralRuntimeSets", m_NeutralRuntimeSets);
    fields.Required("m_RendererHolder", m_RendererHolder).Required("m_BuildingCollider", m_BuildingCollider);
    fields.Required("m_SpawnerTriggerCollider", m_SpawnerTriggerCollider);
    fields("m_AllegianceFlag", m_AllegianceFlag);
    fields("m_NeutralColor", m_NeutralColor)("m_PlayerColor", m_PlayerColor)("m_EnemyColor", m_EnemyColor);
    fields("m_HauntedEffect", m_HauntedEffect)("m_DestroyEffect", m_DestroyEffect);
    fields("projectileSource", projectileSource)("m_BuildingBarrier", m_BuildingBarrier)("m_BarLift", m_BarLift);
}

void KM_Building::OnCreated() {
    Combatant::OnCreated();
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    m_BattleSceneDebugger = holder.m_BattleSceneDebugger;
    m_GameParameter = holder.gameParameters;
    m_Persistents = holder.persistents;

    // StartingSide reads m_GameParameter, so it has to follow the lines above. Old and new side
    // are then the same for the next call, which enters the building in its set without raising
    // the capture notice.
    m_CurrentAllegiance = StartingSide();
    ChangeBuildingAllegiance(m_CurrentAllegiance);
}

KM_Allegiance KM_Building::StartingSide() const {
    if (m_BuildingType == KM_BuildingType::PLAYER_BASE) return KM_Allegiance::PLAYER;
    if (m_BuildingType == KM_BuildingType::ENEMY_BASE) return KM_Allegiance::ENEMY;
    if (m_BuildingType == KM_BuildingType::VILLAGE) {
        const KM_BuidingBehaviorType behavior = m_GameParameter->VILLAGE_BEHAVIOR_TYPE;
        if (behavior == KM_BuidingBehaviorType::ENEMY_CANNOT_RECAPTURE) return KM_Allegiance::ENEMY;
        if (behavior == KM_BuidingBehaviorType::ENEMY_CAN_RECAPTURE) return KM_Allegiance::NEUTRAL;
    }
    // A village under any other behaviour, like any other type, keeps the side it was described
    // with.
    return m_CurrentAllegiance;
}

void KM_Building::Init() {
    if (m_IsInitiated) return;
    m_IsInitiated = true;
    if (m_BuildingData) {
        if (m_BuildingData->BuildingBehavior()) ChangeToState(m_BuildingData->BuildingBehavior());
        // StartingHealth depends on the type and RefreshBar on m_CanBeCaptured, so both are copied
        // before either call.
        m_BuildingType = m_BuildingData->BuildingType();
        m_CanBeCaptured = m_BuildingData->CanBeCaptured();
    }
    m_CurrentHealth = StartingHealth();
    m_CurrentAllegiancePoint = GetMaxHealth();
    RefreshBar();
    // ShowSide has already switched the effect on for a building that began on the player's side,
    // so it is put out here.
    if (m_HauntedEffect) m_HauntedEffect->SetActive(false);
}

int KM_Building::StartingHealth() const {
    if (m_BuildingType != KM_BuildingType::PLAYER_BASE) return GetMaxHealth();
    if (m_BattleSceneDebugger->m_PlayerBaseHealth_DebugMode) return m_BattleSceneDebugger->m_PlayerBaseHealth_Value;
    return KM_SaveDataContainer::Run().Health();
}

void KM_Building::OnFrame() {
    // Until then it has no health, and its graph would take it for fallen.
    if (!m_IsInitiated) return;
    Combatant::OnFrame();
    // The counter advances only inside GenerateMana, so it stands still while generation is off or
    // another side holds the building.
    if (m_CanGenerateMana && m_CurrentAllegiance == KM_Allegiance::PLAYER) GenerateMana(Time::Delta());
    UpdateAttackCooldown(Time::Delta());
}

void KM_Building::OnLateFrame() {
    // Our look: a tall building wears its bar over its roof, lifted by what its template gives, not at its foot.
    if (m_BuildingUI) m_BuildingUI->UpdatePosition(Position() + kUp * m_BarLift, 1);
}

void KM_Building::OnDisabled() {
    // All three, so that the building leaves its set whichever side it is on by now.
    for (KM_SO_BuildingRuntimeSets* set : {m_PlayerRuntimeSets, m_EnemyRuntimeSets, m_NeutralRuntimeSets})
        set->Remove(this);
    m_BuildingUI = nullptr;
}

KM_SO_BuildingRuntimeSets* KM_Building::SetOf(KM_Allegiance side) const {
    switch (side) {
        case KM_Allegiance::PLAYER: return m_PlayerRuntimeSets;
        case KM_Allegiance::ENEMY: return m_EnemyRuntimeSets;
        case KM_Allegiance::NEUTRAL: return m_NeutralRuntimeSets;
        default: return nullptr;
    }
}

void KM_Building::ChangeBuildingAllegiance(KM_Allegiance newAllegiance) {
    const KM_Allegiance oldAllegiance = std::exchange(m_CurrentAllegiance, newAllegiance);
    // Removal comes first, so a call with the side unchanged, as from OnCreated, does not leave
    // the building listed twice.
    if (KM_SO_BuildingRuntimeSets* set = SetOf(oldAllegiance)) set->Remove(this);
    if (KM_SO_BuildingRuntimeSets* set = SetOf(newAllegiance)) set->Add(this);
    // On a side other than these two the building has only its own modifiers.
    m_ActiveGlobalStatsMod = newAllegiance == KM_Allegiance::PLAYER  ? m_PlayerGlobalStatsMod
                             : newAllegiance == KM_Allegiance::ENEMY ? m_EnemyGlobalStatsMod
                                                                     : nullptr;
    ShowSide();

    if (newAllegiance == KM_Allegiance::PLAYER) {
        if (m_BuildingType == KM_BuildingType::VILLAGE) ReportCapture();
        if (oldAllegiance == KM_Allegiance::ENEMY && m_BuildingUI) m_BuildingUI->SetCaptureNotifVisibility(true);
    }
    if (m_BuildingData && m_BuildingData->BuildingBehavior()) {
        // The graph starts over, and the target chosen for the old side is dropped, since it may
        // now be a friend.
        ChangeToState(m_BuildingData->BuildingBehavior());
        ChangeCurrentTarget(nullptr);
    }
}

void KM_Building::ShowSide() {
    if (m_CurrentAllegiance == KM_Allegiance::ALLY) return;
    const bool isPlayers = m_CurrentAllegiance == KM_Allegiance::PLAYER;
    const bool isEnemys = m_CurrentAllegiance == KM_Allegiance::ENEMY;
    if (m_AllegianceFlag)
        m_AllegianceFlag->color = isPlayers ? m_PlayerColor : isEnemys ? m_EnemyColor : m_NeutralColor;
    // On for the player, off for the enemy; a turn to neutral leaves it as it is.
    if (m_HauntedEffect && (isPlayers || isEnemys)) m_HauntedEffect->SetActive(isPlayers);
    // Its bar takes the colours of its new side as well, or a captured village would still look neutral.
    if (m_BuildingUI) m_BuildingUI->SetHealtBarImageBasedOnAllegiance(m_CurrentAllegiance);
}

void KM_Building::ReportCapture() const {
    KM_AchievementManager::IncrementStat(KM_Ach_StatEnum::HAUNT_VILLAGES);
    m_PlayerRelicPersistents->RegisterCapturedVillages();
    m_EnemyRelicPersistents->RegisterCapturedVillages();
}

bool KM_Building::IsDisabled(KM_Allegiance attackerAllegiance) const {
    return m_CanBeCaptured ? attackerAllegiance == m_CurrentAllegiance : IsDisabled();
}

void KM_Building::TakeDamage(int damage, KM_Allegiance attackerAllegiance, bool, bool ignoreArmor) {
    // A capturable building loses points here and never health. Only the player's hits wear them
    // down; one from another side just redraws the bar.
    if (!m_CanBeCaptured) return LoseHealth(DamageAfterArmor(damage, ignoreArmor));
    if (attackerAllegiance == KM_Allegiance::PLAYER) WearDown(DamageAfterArmor(damage, ignoreArmor));
    RefreshBar();
}

void KM_Building::WearDown(int points) {
    // Stops at 0: with 5 points left, a hit of 8 gives 0 and not -3, which the test below takes as
    // captured.
    m_CurrentAllegiancePoint = std::max(m_CurrentAllegiancePoint - points, 0);
    // A village already won is not won again: no second capture counted, no restart of its graph.
    if (m_CurrentAllegiancePoint == 0 && m_CurrentAllegiance != KM_Allegiance::PLAYER)
        ChangeBuildingAllegiance(KM_Allegiance::PLAYER);
}

void KM_Building::LoseHealth(int damage) {
    m_CurrentHealth = std::max(m_CurrentHealth - damage, 0);
    if (m_CurrentHealth == 0) return DisableBuilding();
    RefreshBar();
    // With a maximum of 80, 9 health (0.1125) leaves the effect as it was and 7 (0.0875) turns it
    // on. RestoreHealth does not turn it off again.
    if (m_HauntedEffect &&
        Ratio(static_cast<float>(m_CurrentHealth), static_cast<float>(GetMaxHealth())) <= kHauntedHealthRatio)
        m_HauntedEffect->SetActive(true);
}

void KM_Building::RestoreHealth(int healthRestored) {
    Log::Info("RestoreHealth : {}", healthRestored);
    m_CurrentHealth = std::min(m_CurrentHealth + healthRestored, GetMaxHealth());
    RefreshBar();
}

void KM_Building::DisableBuilding() {
    // It falls once, however often it is hit after.
    if (std::exchange(m_HasFallen, true)) return;
    if (m_BuildingUI) m_BuildingUI->Hide();
    // Without a destroy effect the fall ends here, and the building neither trembles nor sinks.
    if (!m_DestroyEffect) return;

    // A wait of 1.2 seconds, the effect with one second of trembling, then 6 seconds of sinking
    // and trembling side by side. The closing step therefore comes about 8.2 seconds after the
    // fall.
    Sequence::Create(this)
        .AppendInterval(1.2f)
        .AppendCallback([this] { m_DestroyEffect->SetActive(true); })
        .Append(Crumbling::Tremble(m_RendererHolder, 1))
        .Append(Crumbling::Sink(m_RendererHolder, kSinkDepth, kSinkSeconds))
        .Join(Crumbling::Tremble(m_RendererHolder, kSinkSeconds))
        .OnComplete([this] {
            if (const Ref<ParticleEmitter> dust = m_DestroyEffect->GetComponent<ParticleEmitter>()) dust->Stop();
            if (!m_HauntedEffect) return;
            for (const Ref<ParticleEmitter>& wisps : m_HauntedEffect->GetComponentsInChildren<ParticleEmitter>())
                wisps->simulationSpeed = 0.5f;
        });
}

void KM_Building::GenerateMana(float elapsedTime) {
    m_ManaGenerationRateCounter += elapsedTime;
    if (m_ManaGenerationRateCounter < GetManaGenerationRate()) return;
    // Back to zero, not down by one interval, so the overshoot is dropped and a frame pays at most
    // once. With an interval of 2 seconds and frames of 0.3, the seventh frame reaches 2.1 and
    // pays, and the 0.1 is not carried over.
    m_ManaGenerationRateCounter = 0;
    const float mana = GetManaPerGeneration();
    m_BattleResourcesPlayer->AddMana(mana);
    if (m_BuildingUI) m_BuildingUI->TextSpawner()->SpawnText(FormatFloat(mana));
}

// Takes pointers to members of the commander's data, so one function serves both the interval and
// the amount. The base's and the village's figure must have the same type. Other building types,
// or no chosen commander, give 0.
template <class Figure>
float KM_Building::CommanderManaFigure(Figure ofBase, Figure ofVillage) const {
    const KM_SO_CommanderData* commander = m_Persistents->ChoosenCommanderData();
    if (commander && m_BuildingType == KM_BuildingType::PLAYER_BASE) return static_cast<float>(commander->*ofBase);
    if (commander && m_BuildingType == KM_BuildingType::VILLAGE) return static_cast<float>(commander->*ofVillage);
    return 0;
}

float KM_Building::GetManaGenerationRate() const {
    if (!m_BuildingData) return 0;
    // Debug mode replaces only the commander's figure; the modifiers and the clamp still apply.
    const float seconds = m_BattleSceneDebugger->m_ManaRegen_DebugMode
                              ? m_BattleSceneDebugger->m_ManaGenerationRate
                              : CommanderManaFigure(&KM_SO_CommanderData::m_BaseManaGenerationRate,
                                                    &KM_SO_CommanderData::m_VillageManaGenerationRate);
    // An interval that is still 0 after the modifiers becomes 0.01, and one of 12 becomes 10.
    return Clamp(GetModifiedStats(seconds, KM_StatsType::MANA_GENERATION_RATE), kShortestManaInterval,
                 kLongestManaInterval);
}

float KM_Building::GetManaPerGeneration() const {
    if (!m_BuildingData) return 0;
    const float mana = m_BattleSceneDebugger->m_ManaRegen_DebugMode
                           ? static_cast<float>(m_BattleSceneDebugger->m_ManaPerGeneration)
                           : CommanderManaFigure(&KM_SO_CommanderData::m_BaseManaPerGeneration,
                                                 &KM_SO_CommanderData::m_VillageManaPerGeneration);
    // A result of 130 becomes 100 and a negative one 0, so a generation never takes mana away.
    return Clamp(GetModifiedStats(mana, KM_StatsType::MANA_PER_GENERATION), 0, kMostManaPerGeneration);
}

float KM_Building::GetModifiedStats(float statsValue, KM_StatsType statsType) const {
    // Joins two sources: the building's own lists and those its side holds for this building type.
    // Without a hub the second of each pair is null.
    KM_SO_GlobalStatsMod* hub = m_ActiveGlobalStatsMod;
    const StatList* increases = hub ? hub->GetBuildingIncreaseStatsMod(m_BuildingType) : nullptr;
    const StatList* multipliers = hub ? hub->GetBuildingMultiplyStatsMod(m_BuildingType) : nullptr;
    return KM_Stat::GetModifiedStats({&m_IncreaseStatsMods, increases}, {&m_MultiplyStatsMods, multipliers}, statsValue,
                                     statsType);
}

int KM_Building::GetMaxHealth() const {
    const Ref<KM_SaveDataContainer> saves = KM_SaveDataContainer::Existing();
    // The && binds tighter than the ?:, so definition, saves and run data must all be there, or
    // the maximum is 0. BaseHealth plays no part in it, and Init also uses the figure for the
    // capture points.
    return m_BuildingData && saves && saves->gameData ? saves->gameData->MaxHealth() : 0;
}

int KM_Building::BaseHealth() const {
    return m_BuildingData ? m_BuildingData->BuildingStats().HealthPoint() : 0;
}

float KM_Building::GetArmor() const {
    return m_BuildingData ? GetModifiedStats(m_BuildingData->BuildingStats().Armor(), KM_StatsType::ARMOR) : 0;
}

float KM_Building::GetViewDistance() const {
    if (!m_BuildingData) return 0;
    return GetModifiedStats(m_BuildingData->BuildingStats().ViewDistance(), KM_StatsType::VIEW_DISTANCE);
}

KM_SO_Attack* KM_Building::GetAttackBehavior() const {
    // Turning a KM_SO_BuildingAttack into its base needs the full class, not just the forward
    // declaration in building_data.h.
    return m_BuildingData ? m_BuildingData->AttackBehavior() : nullptr;
}

int KM_Building::GetAttackCountBeforeRest() const {
    return m_BuildingData ? Combatant::GetAttackCountBeforeRest() : std::numeric_limits<int>::min();
}

Vec3 KM_Building::GetProjectileSpawnPosition() const {
    return projectileSource ? projectileSource->Position() : Position();
}

void KM_Building::SetWorldUI(Ref<KM_WorldObjectUI> widget) {
    // The widget must carry a KM_BuildingUI, as the result is used at once. ShowSide passed over
    // the bar while there was none, so its colours are set here.
    m_BuildingUI = widget->GetComponent<KM_BuildingUI>();
    m_BuildingUI->SetHealtBarImageBasedOnAllegiance(m_CurrentAllegiance);
    // A village's bar shows its capture points, as every hit leaves it, and not its health, which never drops.
    RefreshBar();
    m_BuildingUI->Show();
}

void KM_Building::RefreshBar() {
    if (!m_BuildingUI) return;
    // Capture points start at GetMaxHealth, so both kinds share that scale: 30 points left of 80
    // fill the bar as 30 health would.
    const int points = m_CanBeCaptured ? m_CurrentAllegiancePoint : m_CurrentHealth;
    m_BuildingUI->UpdateHealthBar(static_cast<float>(points), static_cast<float>(GetMaxHealth()));
}
