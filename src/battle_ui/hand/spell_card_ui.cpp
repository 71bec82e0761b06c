/*
 * Turns the dragging of a card into aiming at the map. Each drag step, by pointer or controller,
 * ends in AimAt when the card is far enough from its place in the hand and in StopAiming when it
 * is not. TryPlayAt casts on release, provided the last step left the card aiming. m_IsAiming and
 * m_IsCast carry the state between these calls. BindAiming has to come before the first drag,
 * since the delegates are called without a check.
 */
#include "battle_ui/hand/spell_card_ui.h"

#include "cards/data/card_data.h"
#include "cards/data/spell_data.h"
#include "cards/spells/spell_manager.h"
#include "core/save/stored_values.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "progression/tutorial/novice_battle_control.h"

REGISTER_TYPE(KM_SpellCardUI);

namespace {

/// A card that is about to be silenced stays in sight, small, while it aims.
constexpr float SILENCING_SIZE = 0.3f;
constexpr const char* SIGNPOST_TAG = "Signpost_Base";
constexpr std::array ENERGY_BONUS_SPELLS{"SpellID_201", "SpellID_202", "SpellID_203", "SpellID_204", "SpellID_205"};

}  // namespace

void KM_SpellCardUI::BindAiming(std::function<void()> pickSpell, std::function<void()> unpickSpell,
                                Targeting targeting) {
    m_PickSpellDelegate = std::move(pickSpell);
    m_UnpickSpellDelegate = std::move(unpickSpell);
    m_SpellTargetingDelegate = std::move(targeting);
}

// Measures the full distance from the card's resting place, so a sideways drag counts as much as
// an upward one.
bool KM_SpellCardUI::IsAwayFromHand() const {
    return glm::distance(MainPanel()->LocalPosition(), m_DefCardPosition) >= m_MinPosYDistToActivate;
}

bool KM_SpellCardUI::IsOnTopOfUI(Vec2 pointer) const {
    return std::ranges::any_of(Ui::ObjectsAt(pointer), [this](const Ref<SceneObject>& object) {
        // The dragged card lies under the pointer itself, so its own objects don't count;
        // signposts don't block the aim either.
        return !object->IsInside(*MainPanel()) && object->Tag() != SIGNPOST_TAG;
    });
}

void KM_SpellCardUI::AimAt(const Vec3& screenPoint, bool controller) {
    m_IsAiming = true;
    m_IsCast = false;
    m_PickSpellDelegate();
    Vec3 groundPoint{0};
    const bool valid = KM_SpellManager::Instance()->IsOnCorrectTargetArea(groundPoint, screenPoint, controller);
    // Invalid points are passed on too, so the delegate has to heed the flag.
    m_SpellTargetingDelegate(groundPoint, valid);
    EnterSlowMotion();

    const bool silencing = !controller && m_MovingSilenceVfxSeq.IsActive();
    SetOpacity(silencing ? 1 : 0);
    if (silencing) MainPanel()->SetLocalScale(Vec3(SILENCING_SIZE));
}

void KM_SpellCardUI::StopAiming() {
    // Clearing the flag first makes repeated calls harmless, as drag steps near the hand come here
    // every time.
    if (!std::exchange(m_IsAiming, false)) return;
    SetOpacity(1);
    if (const auto spells = KM_SpellManager::Existing()) {
        if (!m_IsCast) m_UnpickSpellDelegate();
        spells->DeactivateBuildingsBarrier();
        spells->ClearGridMarker();
    }
}

void KM_SpellCardUI::OnDrag(const PointerEvent& event) {
    if (!Interactable()) return;
    BeginDragStep();
    m_Canvas->sortingOrder = m_SelectedSortingOrder;
    MainPanel()->SetPosition(Vec3(event.position, 0));
    // Set before AimAt, which may shrink the card again; a card that stops aiming thus regains its
    // dragged size.
    MainPanel()->SetLocalScale(Vec3(DRAGGED_SIZE));
    if (IsAwayFromHand() && !IsOnTopOfUI(event.position)) {
        AimAt(Vec3(event.position, 0), false);
    } else {
        StopAiming();
    }
}

bool KM_SpellCardUI::TryPlayAt(Vec2 pointer) {
    if (!m_IsAiming || IsOnTopOfUI(pointer)) return false;
    Vec3 groundPoint{0};
    if (!KM_SpellManager::Instance()->IsOnCorrectTargetArea(groundPoint, Vec3(pointer, 0))) return false;

    // Tells a later StopAiming to leave the spell picked.
    m_IsCast = true;
    StartRoutine(DoPlayCard(groundPoint));
    if (GameData::Lables::IsTutorialRunning()) NoviceBattleControl::Instance()->onCardApply(false);
    // Compares beginnings, so an ID that goes on after "SpellID_201" matches as well.
    const auto isThisSpell = [this](const char* prefix) { return m_CardData->CardID().starts_with(prefix); };
    if (std::ranges::any_of(ENERGY_BONUS_SPELLS, isThisSpell)) GrantEnergyBonus();
    return true;
}

void KM_SpellCardUI::EndHold() {
    StopAiming();
    KM_BattleCardUI::EndHold();
}

void KM_SpellCardUI::GiveUpPlay() {
    // A refused cast leaves no circle behind on the map, unless another card has taken up the aim since.
    const auto spells = KM_SpellManager::Existing();
    // The exchange comes first in the condition, so the flag is cleared even when the spell is not
    // unpicked.
    if (std::exchange(m_IsCast, false) && spells && spells->PickedSpell() == m_CardData) m_UnpickSpellDelegate();
    KM_BattleCardUI::GiveUpPlay();
}

void KM_SpellCardUI::DragUpdateFunction() {
    if (!Interactable()) return StopCardDragController(true);
    BeginDragStep();
    MoveByController();
    // The aim comes from the card's own position, and interface objects beneath it are not tested
    // as they are in OnDrag.
    if (IsAwayFromHand()) {
        AimAt(MainPanel()->Position(), true);
    } else {
        StopAiming();
    }
}

void KM_SpellCardUI::StopCardDragController(bool) {
    Log::Info("stop card drag");
    // Let go like any given-up drag, so that the card is not left hidden in the middle with its circle out.
    KM_BattleCardUI::StopCardDragController(true);
}
