#include "drive/battle_bot.h"

#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/time_control_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "cards/data/card_data.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "core/shell/scene_names.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace {

constexpr float kLongestBattle = 30 * 60;
constexpr float kThinkingTime = 0.2f;

/// A point well above the hand, on a living enemy.
std::optional<Vec2> EnemyOnScreen() {
    const Vec2 screen = Screen::Size();
    for (const Ref<KM_Unit>& unit :
         KM_BattleSceneManager::Instance()->RuntimeSetsDatabase()->enemyUnitRuntimeSets->Entities()) {
        const Vec2 point = Vec2(Camera::Main()->WorldToScreenPoint(unit->Position())) / screen;
        if (!unit->IsDead() && point.x > 0.1f && point.x < 0.9f && point.y > 0.35f && point.y < 0.85f)
            return point * screen;
    }
    return std::nullopt;
}

}  // namespace

void BattleBot::SkipOpening() {
    GameData::Tutorial::SetHasTutorial(false);
    m_Player.AwaitScene(KM_SceneNames::BATTLESCENE);
    const Ref<KM_BattleSceneManager> battle = KM_BattleSceneManager::Instance();
    m_Player.Await("the fighting to begin", [&] {
        if (battle->IsometricCamera()->IsCinematicCameraPlaying()) m_Player.TapAt(Screen::Size() * 0.5f);
        return battle->IsBattling();
    });
}

bool BattleBot::FightToTheEnd() {
    const KM_BattlePersistents& handOff = PersistentsDataManager::Instance()->battlePersistents;
    KM_TimeControlManager::Instance()->SpeedOptions2();
    const double deadline = Time::RealNow() + kLongestBattle;
    while (!handOff.haveDoneBattle) {
        if (KM_PlayerBaseManager::Instance()->BattleElapsedTime() > kLongestBattle || Time::RealNow() > deadline)
            throw Stall("battle " + handOff.battleDataID + " never ended");
        PlayACard();
        m_Player.Wait(kThinkingTime);
    }
    return handOff.lastBattleResult == KM_BattlePersistents::BattleResult::WIN;
}

void BattleBot::PlayACard() {
    for (const Ref<KM_BattleCardUI>& card : World::FindComponents<KM_BattleCardUI>()) {
        if (!card->Interactable()) continue;
        const bool isSpell = card->CardData()->CardType() == KM_CardType::SPELL;
        const std::optional<Vec2> from = Player::ReachablePoint(card->Object());
        const std::optional<Vec2> to = isSpell ? EnemyOnScreen() : Screen::Size() * Vec2(0.5f, 0.6f);
        if (from && to) return m_Player.Drag(*from, *to);
    }
}
