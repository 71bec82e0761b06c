#include "progression/tutorial/novice_battle_control.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_ui.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/units/runtime_sets.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "battle_ui/hud/battling_ui.h"
#include "cards/play/battle_card.h"
#include "cards/play/cards_manager.h"
#include "core/data_holders.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "services/statistics_tracker.h"

REGISTER_TYPE(NoviceBattleControl);

namespace {

constexpr int TUTORIAL_SPELL = 0;
constexpr int ABOVE_MASK = 2;
constexpr float ROTATE_STEP_SPEED = 0.1f;
/// With nothing left to do, the player should not have to wait long for the victory.
constexpr float FINAL_SPEED = 4;
constexpr float FINAL_PAN_TIME = 1.5f;

/// How far a unit may stand from a hint's edge and still count as hidden by it, in pixels.
constexpr float HIDING_MARGIN = 12;
/// A hint that would hide what it speaks of moves by quarters of its height, up to three heights away.
constexpr int HINT_STEPS_PER_HEIGHT = 4;
constexpr int HINT_STEPS = 3 * HINT_STEPS_PER_HEIGHT;

/// What a button's hint must leave in sight: each unit of the squad, feet and head, as a point, and the player's base
/// with its bar, as a box.
std::vector<Rect> KeptInSight() {
    std::vector<Rect> sights;
    const Ref<Camera> camera = Camera::Main();
    const KM_SO_RuntimeSetsDatabase* sets = KM_SenceScripableDataSaver::Instance()->m_RuntimeSetsDatabase;
    if (!camera) return sights;
    if (sets && sets->playerUnitRuntimeSets) {
        for (const Ref<KM_Unit>& unit : sets->playerUnitRuntimeSets->Entities()) {
            const Vec3 feet = unit->Position();
            for (const Vec3& point : {feet, feet + Vec3(0, unit->GetHitboxHeight(), 0)}) {
                const Vec3 seen = camera->WorldToScreenPoint(point);
                sights.push_back({seen.x, seen.y, 0, 0});
            }
        }
    }
    const Ref<KM_BattleSceneManager> battle = KM_BattleSceneManager::Instance();
    const Ref<KM_Building> base = battle ? battle->PlayerBase() : nullptr;
    if (!base) return sights;
    for (const Ref<MeshRenderer>& model : base->Object()->GetComponentsInChildren<MeshRenderer>()) {
        if (!model->IsEnabled()) continue;
        const Bounds box = model->WorldBounds();
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 seen(
                camera->WorldToScreenPoint(box.Min() + box.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1)));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        sights.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    if (const Ref<KM_BuildingUI> bar = base->BuildingUI(); bar && bar->MainPanel() && bar->MainPanel()->IsActive())
        sights.push_back(UiRect::Of(*bar->MainPanel()).ScreenRect());
    return sights;
}

bool Hides(const UiRect& panel, const std::vector<Rect>& sights) {
    Rect area = panel.ScreenRect();
    area.x -= HIDING_MARGIN;
    area.y -= HIDING_MARGIN;
    area.width += 2 * HIDING_MARGIN;
    area.height += 2 * HIDING_MARGIN;
    return std::ranges::any_of(sights, [&](const Rect& sight) { return area.Overlaps(sight); });
}

bool OnScreen(const UiRect& panel) {
    const Rect rect = panel.ScreenRect();
    return rect.x >= 0 && rect.y >= 0 && rect.Max().x <= Screen::Width() && rect.Max().y <= Screen::Height();
}

/// A button's hint speaks of the squad on the field, so it must not hide it, nor the base that the squad leaves from:
/// it stands beside its button, else as near below or above as leaves them in sight and stays on the screen, and only
/// where no such place is does it stay beside.
void KeepSquadAndBaseInSight(SceneObject& hint) {
    const Ref<SceneObject> panel = hint.Find("Hint");
    if (!panel) return;
    UiRect& rect = UiRect::Of(*panel);
    const Vec2 beside = rect.AnchoredPosition();
    const std::vector<Rect> sights = KeptInSight();
    // Measured at its full size, which it pops up to.
    const Vec3 popping = panel->LocalScale();
    panel->SetLocalScale(Vec3(1));
    const auto clearAt = [&](float rise) {
        rect.SetAnchoredPosition(beside + Vec2(0, rise));
        return OnScreen(rect) && !Hides(rect, sights);
    };
    bool clear = clearAt(0);
    for (int step = 1; !clear && step <= HINT_STEPS; ++step) {
        const float rise = rect.Height() * static_cast<float>(step) / HINT_STEPS_PER_HEIGHT;
        clear = clearAt(-rise) || clearAt(rise);
    }
    if (!clear) rect.SetAnchoredPosition(beside);
    panel->SetLocalScale(popping);
}

/// Zooming in and turning would leave the siege just off the screen.
void WatchEnemyBase() {
    const Ref<KM_BattleSceneManager> battle = KM_BattleSceneManager::Instance();
    if (const Ref<KM_Building> base = battle->EnemyBase()) {
        battle->IsometricCamera()->MoveCameraTo(base->Position(), true, FINAL_PAN_TIME).UseRealTime();
    }
}

}  // namespace

void NoviceBattleControl::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("BattlingUI", BattlingUI)("graphicRaycaster", graphicRaycaster);
    fields.Required("m_Hand", m_Hand).Required("m_CardHint", m_CardHint).Required("decText", decText);
    fields.Required("m_ZoomHint", m_ZoomHint).Required("m_RotateHint", m_RotateHint)("delay_Step", delay_Step);
}

void NoviceBattleControl::OnFirstFrame() {
    graphicRaycaster->receivesPointer = false;
}

void NoviceBattleControl::OnFrame() {
    if (m_CardHint->IsActive()) {
        // Once the player has taken the hint, they need to see the field.
        const bool dragging = KM_CardsManager::Instance()->IsDraggingCard();
        m_Hand->SetActive(!dragging);
        BattlingUI->NoviceMask->SetActive(!dragging);
    }
    if (!startNoviceCountdown) return;
    Timer += Time::Delta();
    if (Timer < delay_Step) return;
    startNoviceCountdown = false;
    Timer = 0;
    RunStep();
}

void NoviceBattleControl::RunStep() {
    switch (nowStep) {
        case SQUAD_STEP:
            if (!PointAtCard(0, "Tutorial Text/ingame_tutorialtext_2")) onCardApply(true);
            break;
        case SPELL_STEP:
            if (!PointAtCard(1, "Tutorial Text/ingame_tutorialtext_3")) onCardApply(false);
            break;
        case ZOOM_STEP: PointAtButton(BattlingUI->scaleBtn->Object(), m_ZoomHint, 0); break;
        case ROTATE_STEP: PointAtButton(BattlingUI->rotateBtn->Object(), m_RotateHint, ROTATE_STEP_SPEED); break;
    }
}

bool NoviceBattleControl::PointAtCard(int slot, const char* hintTerm) {
    const Ref<KM_CardsManager> cards = KM_CardsManager::Instance();
    const BattleCardPtr card = slot < Count(cards->InHand()) ? cards->InHand()[slot] : nullptr;
    if (!card || !card->CardUI()) return false;
    cards->setNoviceStep(nowStep);
    if (!card->CardUI()->Interactable()) return false;

    BattlingUI->NoviceMask->SetActive(true);
    card->CardUI()->SortingCanvas()->sortingOrder = ABOVE_MASK;
    decText->SetTerm(hintTerm);
    m_CardHint->SetActive(true);
    m_Hand->SetPosition(card->CardUI()->Object()->Position());
    m_Hand->SetActive(true);
    Time::SetScale(0);
    return true;
}

void NoviceBattleControl::PointAtButton(Ref<SceneObject> button, Ref<SceneObject> hint, float timeScale) {
    BattlingUI->NoviceMask->SetActive(true);
    graphicRaycaster->receivesPointer = true;
    m_Spotlight.Lift(button, *BattlingUI->NoviceMask);
    // The camera buttons stand at the left edge of the screen, so a hint points at its button from the right.
    const auto corners = UiRect::Of(*button).WorldCorners();
    hint->SetPosition((corners[2] + corners[3]) * 0.5f);
    hint->SetActive(true);
    KeepSquadAndBaseInSight(*hint);
    Time::SetScale(timeScale);
}

void NoviceBattleControl::Resume(float timeScale) {
    m_Spotlight.Lower();
    for (const auto& part : {BattlingUI->NoviceMask, m_Hand, m_CardHint, m_ZoomHint, m_RotateHint})
        part->SetActive(false);
    Time::SetScale(timeScale);
}

void NoviceBattleControl::CountDownToNextStep() {
    ++nowStep;
    startNoviceCountdown = true;
}

void NoviceBattleControl::onCardApply(bool drawCard) {
    Resume(1);
    if (drawCard) {
        const Ref<KM_CardsManager> cards = KM_CardsManager::Instance();
        if (const BattleCardPtr spell = cards->GetNoviceCard(TUTORIAL_SPELL))
            cards->StartRoutine(cards->DoDrawCard(spell));
        cards->SetIsInitialCardDrawn(true);
    } else {
        CountDownToNextStep();
        SendStatisticsEvent("tutorial_7");
    }
}

void NoviceBattleControl::onClickZoomCammer() {
    Resume(1);
    CountDownToNextStep();
    SendStatisticsEvent("tutorial_8");
}

void NoviceBattleControl::onSwipeCammer() {
    Resume(FINAL_SPEED);
    WatchEnemyBase();
    ++nowStep;
    SendStatisticsEvent("tutorial_9");
}

void NoviceBattleControl::SendStatisticsEvent(const std::string& key) {
    StatisticsTracker::Instance()->SendStatisticsEvent(key, "1");
}
