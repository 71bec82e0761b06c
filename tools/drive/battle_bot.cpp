/*
 * Plays a battle in short turns until the game reports a result. Each turn may first turn a
 * signpost, then either holds back for a card that is waiting for mana or drags one playable card
 * to its target, and redraws a nearly empty hand if nothing could be played. The free functions
 * read the battle's sets of units and buildings to choose targets and lanes, while the methods
 * turn those choices into camera moves, taps and drags. The turn counter ties it together, varying
 * which card is tried first and where spells land. SkipOpening has to come before FightToTheEnd
 * when a battle has just been opened.
 */
#include "drive/battle_bot.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/time_control_manager.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"
#include "battle/map/isometric_camera.h"
#include "battle/units/unit.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "battle_ui/widgets/card_components.h"
#include "cards/data/spell_data.h"
#include "cards/play/mulligan_button.h"
#include "cards/spells/spell_effect.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "core/shell/scene_names.h"
#include "engine/data/numbers.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace {

// Thirty minutes, held against both the battle's clock and real time.
constexpr float kLongestBattle = 30 * 60;
constexpr float kThinkingTime = 0.2f;
constexpr int kTurnsPerSignpost = 5;
// A floor for spells with a tiny or zero radius, for which each unit would otherwise count little
// more than itself.
constexpr float kSmallestSpellRadius = 2;
/// A lane that passes this near a building leads to it.
constexpr float kLaneReach = 8;
// Means that no goal can be reached. It has to stay above any real number of lanes, because
// PointsAstray compares the two directly.
constexpr int kUnreachable = 1000;
/// With no more cards than this, and none of them playable, the hand is redrawn.
constexpr int kFewestCardsKept = 1;
/// Seconds of battle that a card may wait for its mana before the cheaper cards wait for it.
constexpr float kPatience = 8;

using Lane = KM_WaypointController::Lane;
using Points = std::vector<Vec3>;

const KM_SO_RuntimeSetsDatabase& Sets() {
    return *KM_BattleSceneManager::Instance()->RuntimeSetsDatabase();
}

/// The unit with the most others around it, of those that the spell works on. Summons go where the enemy is.
std::optional<Vec3> ThickestCrowd(const KM_SO_SpellData& spell) {
    const KM_SO_UnitRuntimeSets* side = Sets().enemyUnitRuntimeSets;
    if (!spell.SpellEffects().empty()) {
        // Only the first effect is asked, and only a single targeted set settles the side. With
        // none or several, the enemy's units remain the choice.
        const auto& targeted = spell.SpellEffects().front()->TargetedUnitSets();
        if (targeted.size() == 1) side = targeted.front();
    }
    Points units;
    for (const Ref<KM_Unit>& unit : side->Entities())
        if (!unit->IsDead()) units.push_back(unit->Position());
    if (units.empty()) return std::nullopt;
    const float radius = std::max(spell.GetSpellRadius(), kSmallestSpellRadius);
    // Each unit counts itself, and the first of equal crowds wins. With units at 0, 1 and 10 on a
    // line and a radius of 2, the counts are 2, 2 and 1, so the spell goes to 0.
    return std::ranges::max(units, {}, [&](const Vec3& unit) {
        return std::ranges::count_if(units, [&](const Vec3& other) { return glm::distance(unit, other) <= radius; });
    });
}

/// For spells that may not be cast everywhere: somewhere around one of the player's buildings, elsewhere each turn.
Vec3 HomeGround(int turn) {
    constexpr float kDistance = 6;
    const auto& buildings = Sets().playerBuildingRuntimeSets->Entities();
    // The turn serves as an angle in radians, so successive turns try different points on a circle
    // around the building. There must be at least one building, or the modulo below divides by
    // zero; AimFor checks this.
    const float angle = static_cast<float>(turn);
    return buildings[turn % Count(buildings)]->Position() + kDistance * Vec3(std::cos(angle), 0, std::sin(angle));
}

Points BuildingsToTake(KM_BuildingType type) {
    Points places;
    for (const auto* side : {Sets().neutralBuildingRuntimeSets, Sets().enemyBuildingRuntimeSets})
        for (const Ref<KM_Building>& building : side->Entities())
            if (building->BuildingType() == type) places.push_back(building->Position());
    return places;
}

bool Passes(const KM_WaypointGroup& lane, const Points& goals) {
    return std::ranges::any_of(goals, [&](const Vec3& goal) {
        const auto isNear = [&](const auto& stop) { return glm::distance(stop->Position(), goal) <= kLaneReach; };
        return std::ranges::any_of(lane.waypointList, isNear);
    });
}

/// How many more lanes a squad walks after this one until it passes a goal.
int LanesToGo(const Lane& first, const Points& goals) {
    // A breadth-first search: lanes are visited in order of distance, so the first that passes a
    // goal is the nearest. A first lane that passes one itself gives 0, and one two forks further
    // on gives 2.
    std::vector<std::pair<Lane, int>> open = {{first, 0}};
    for (size_t i = 0; i < open.size(); ++i) {
        // Copied rather than referenced, because emplace_back below may move the vector's
        // contents. The loop uses an index for the same reason.
        const auto [lane, walked] = open[i];
        if (Passes(*lane, goals)) return walked;
        if (!lane->endPoint) continue;
        // A lane already listed is not added again, which ends the search on lanes that run in
        // circles.
        for (const Lane& next : lane->endPoint->WaypointController()->PlayerDirectionWaypointList())
            if (!std::ranges::count(open, next, &std::pair<Lane, int>::first)) open.emplace_back(next, walked + 1);
    }
    return kUnreachable;
}

Points BossesAfoot() {
    Points places;
    for (const Ref<KM_Unit>& unit : Sets().enemyUnitRuntimeSets->Entities())
        if (!unit->IsDead() && unit->UnitData()->IsBoss()) places.push_back(unit->Position());
    return places;
}

/// Whether another lane is a shorter way to a boss that is out, or else to a village, or else to the enemy's base.
bool PointsAstray(const KM_WaypointController& fork) {
    if (fork.PlayerDirectionWaypointList().size() < 2) return false;
    // The plus signs turn the lambdas into function pointers, so that the list has one element
    // type. The order is the priority.
    for (const auto& goalsOf : {BossesAfoot, +[] { return BuildingsToTake(KM_BuildingType::VILLAGE); },
                                +[] { return BuildingsToTake(KM_BuildingType::ENEMY_BASE); }}) {
        const Points goals = goalsOf();
        int best = kUnreachable;
        for (const Lane& lane : fork.PlayerDirectionWaypointList()) best = std::min(best, LanesToGo(lane, goals));
        // The first kind of goal that any lane reaches decides, and later kinds are not looked at.
        // If the best lane needs 1 more and the current one 2, the signpost is astray; on a tie it
        // stays as it is.
        if (best < kUnreachable) return LanesToGo(fork.CurrentWaypointGroup(), goals) > best;
    }
    return false;
}

}  // namespace

void BattleBot::SkipOpening() {
    GameData::Tutorial::SetHasTutorial(false);
    m_Player.AwaitScene(KM_SceneNames::BATTLESCENE);
    const Ref<KM_BattleSceneManager> battle = KM_BattleSceneManager::Instance();
    // The condition also acts: each time it is asked during the opening camera flight, it taps the
    // middle of the screen.
    m_Player.Await("the fighting to begin", [&] {
        if (battle->IsometricCamera()->IsCinematicCameraPlaying()) m_Player.TapAt(Screen::Size() * 0.5f);
        return battle->IsBattling();
    });
}

bool BattleBot::FightToTheEnd() {
    const KM_BattlePersistents& handOff = PersistentsDataManager::Instance()->battlePersistents;
    KM_TimeControlManager::Instance()->SpeedOptions2();
    // Real time is limited as well, since a battle whose own clock stands still would not reach
    // the other limit.
    const double deadline = Time::RealNow() + kLongestBattle;
    while (!handOff.haveDoneBattle) {
        if (KM_PlayerBaseManager::Instance()->BattleElapsedTime() > kLongestBattle || Time::RealNow() > deadline)
            throw Stall("battle " + handOff.battleDataID + " never ended");
        if (++m_Turn % kTurnsPerSignpost == 0) TurnASignpost();
        PlayACard();
        m_Player.Wait(kThinkingTime);
    }
    return handOff.lastBattleResult == KM_BattlePersistents::BattleResult::WIN;
}

void BattleBot::PlayACard() {
    std::vector<Ref<KM_BattleCardUI>> hand = World::FindComponents<KM_BattleCardUI>();
    if (SavesUp(hand)) return;
    std::erase_if(hand, [](const Ref<KM_BattleCardUI>& card) { return !card->Interactable(); });
    // Each turn begins with another card, so that one that is refused does not hold up the rest.
    for (int i = 0; i < Count(hand); ++i) {
        // With three cards, turn 7 tries them in the order 1, 2, 0.
        const Ref<KM_BattleCardUI> card = hand[(m_Turn + i) % Count(hand)];
        // Aiming comes before finding the card, because AimFor may move the camera and step the
        // game. The card's place is then up to date, and the card is checked again in case it has
        // gone.
        const std::optional<Vec2> to = card ? AimFor(*card) : std::nullopt;
        const std::optional<Vec2> from = to && card ? Player::ReachablePoint(card->Object()) : std::nullopt;
        if (from) return m_Player.Drag(*from, *to);
    }
    RedrawAnEmptyHand(Count(World::FindComponents<KM_BattleCardUI>()));
}

bool BattleBot::SavesUp(const std::vector<Ref<KM_BattleCardUI>>& hand) {
    const float now = KM_PlayerBaseManager::Instance()->BattleElapsedTime();
    const KM_SO_BattleResources& mana = *KM_SenceScripableDataSaver::Instance()->m_PlayerResource;
    std::map<Wanted, float> waiting;
    Ref<KM_BattleCardUI> affordable;
    for (const Ref<KM_BattleCardUI>& card : hand) {
        // A cost that is not a number, or that exceeds the most mana the player can hold, is
        // passed over, as waiting for it would not help.
        const std::optional<float> cost = ParseFloat(card->CardComponents()->CostText()->Text());
        if (!cost || *cost > mana.GetMaxMana()) continue;
        const Wanted wanted{card.Get(), card->CardData()};
        if (*cost > mana.GetCurrentMana()) {
            const auto since = m_WantedSince.find(wanted);
            // A card still waiting keeps its first moment. The map is rebuilt on every call, so
            // cards that were played, replaced or have become affordable drop out.
            waiting[wanted] = since == m_WantedSince.end() ? now : since->second;
        } else if (wanted == m_SavingFor && card->Interactable()) {
            affordable = card;
        }
    }
    m_WantedSince = std::move(waiting);
    // Cleared before the attempt, so a card that cannot be aimed or reached goes back among the
    // ordinary cards instead of blocking the hand.
    m_SavingFor = {};
    if (affordable && PlayNow(*affordable)) return true;
    // The longest wait wins, and of equal waits the card further left: never the order of addresses, which differs
    // from one run to the next.
    for (const Ref<KM_BattleCardUI>& card : hand) {
        const auto waited = m_WantedSince.find(Wanted{card.Get(), card->CardData()});
        if (waited == m_WantedSince.end() || now - waited->second < kPatience) continue;
        // The strict comparison keeps the earlier card on a tie. At second 20, cards waiting since
        // 10 and 11 have both passed the 8 seconds, and the one from 10 is chosen.
        if (!m_SavingFor.first || waited->second < m_WantedSince[m_SavingFor]) m_SavingFor = waited->first;
    }
    return m_SavingFor.first != nullptr;
}

bool BattleBot::PlayNow(KM_BattleCardUI& card) {
    const std::optional<Vec2> to = AimFor(card);
    const std::optional<Vec2> from = to ? Player::ReachablePoint(card.Object()) : std::nullopt;
    if (from) m_Player.Drag(*from, *to);
    return from.has_value();
}

void BattleBot::RedrawAnEmptyHand(int cardsInHand) {
    if (cardsInHand > kFewestCardsKept) return;
    for (const Ref<KM_MulliganButton>& redraw : World::FindComponents<KM_MulliganButton>()) {
        if (redraw->IsOnCooldown()) continue;
        if (const std::optional<Vec2> point = Player::ReachablePoint(redraw->Object())) m_Player.TapAt(*point);
        return;
    }
}

std::optional<Vec2> BattleBot::AimFor(const KM_BattleCardUI& card) {
    const auto* spell = dynamic_cast<const KM_SO_SpellData*>(card.CardData());
    if (!spell) return Screen::Size() * Vec2(0.5f, 0.6f);
    // A spell with targetings is aimed at home on two turns out of three, and at a crowd on the
    // third, so a place that is refused does not hold it up for good.
    const bool tryAtHome = !spell->SpellTargetings().empty() && m_Turn % 3 != 0;
    if (tryAtHome && Sets().playerBuildingRuntimeSets->Count() > 0) return LookAt(HomeGround(m_Turn));
    const std::optional<Vec3> crowd = ThickestCrowd(*spell);
    return crowd ? std::optional(LookAt(*crowd)) : std::nullopt;
}

void BattleBot::TurnASignpost() {
    for (const Ref<KM_Signpost>& signpost : World::FindComponents<KM_Signpost>()) {
        // At most one signpost is tapped per call, and the way is judged afresh the next time.
        if (!signpost->CanBeControlled() || !PointsAstray(*signpost->WaypointController())) continue;
        LookAt(signpost->Position());
        if (const std::optional<Vec2> point = Player::ReachablePoint(signpost->Object())) m_Player.TapAt(*point);
        return;
    }
}

/// Brings the point into view, and tells where on the screen it is.
Vec2 BattleBot::LookAt(const Vec3& point) {
    KM_BattleSceneManager::Instance()->IsometricCamera()->LookAt(point);
    // The step lets the game run with the new view before the point is projected.
    m_Player.Step();
    return Vec2(Camera::Main()->WorldToScreenPoint(point));
}
