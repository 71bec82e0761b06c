/*
 * Runs the mulligan button: its cooldown, its two prices and the click that charges one of them.
 * The frame update counts the cooldown down and draws it, while the physics step lowers the
 * cooldown price and enables the button when the mana suffices. A click passes the current price
 * to the assigned action, then derives the next price and cooldown from the number of uses. Stored
 * values are unmodified; the modifiers of both hubs are applied on each read, so a change in a hub
 * shows at once.
 */
#include "cards/play/mulligan_button.h"

#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle/flow/battle_scene_manager.h"
#include "cards/data/global_stats_mod.h"
#include "cards/play/mulligan_parameter.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/commanders/commander_data.h"

REGISTER_TYPE(KM_MulliganButton);

namespace {

const Color AFFORDABLE{1, 1, 1, 1};
const Color UNAFFORDABLE{1, 0, 0, 1};

}  // namespace

// The scene manager is bound without Required, which is why OnFrame tests it before asking for the
// pause.
void KM_MulliganButton::Describe(Fields& fields) {
    fields.Required("m_MainButton", m_MainButton)("m_MulliganIcon", m_MulliganIcon);
    fields.Required("m_OverlayImage", m_OverlayImage).Required("m_OverlayTimerImage", m_OverlayTimerImage);
    fields.Required("m_CooldownCostPanel", m_CooldownCostPanel).Required("m_CooldownCostText", m_CooldownCostText);
    fields.Required("m_NormalCostPanel", m_NormalCostPanel).Required("m_NormalCostText", m_NormalCostText);
    fields("m_BattleSceneManager", m_BattleSceneManager);
}

void KM_MulliganButton::OnCreated() {
    const auto shared = KM_SenceScripableDataSaver::Instance();
    m_PlayerGlobalStatsMod = shared->m_PlayerGlobalStatsMod;
    m_EnemyGlobaStatsMod = shared->m_EnemyGlobalStatsMod;
    m_PlayerResource = shared->m_PlayerResource;
    m_Persistents = shared->persistents;
    m_Debugger = shared->m_BattleSceneDebugger;
    m_MainButton->onClick.Add(this, [this] { InvokeButton(); });
}

void KM_MulliganButton::OnEnabled() {
    // An additive change shifts the running counter by the same number of seconds, whichever hub
    // it comes from. It can also restart a cooldown that has ended.
    for (KM_SO_GlobalStatsMod* hub : {m_PlayerGlobalStatsMod, m_EnemyGlobaStatsMod}) {
        hub->OnMulliganCooldownIncreaseChanged.Add(
            this, [this](const MulliganCooldownArgs& args) { ShiftCooldown(args.m_ValueDiff); });
    }
    // A multiplier change scales the time left, not the full length: with 8 seconds left, a change
    // of 0.25 adds 2. At 0 seconds left it has no effect.
    m_PlayerGlobalStatsMod->OnMulliganCooldownMultiplyChanged.Add(
        this, [this](const MulliganCooldownArgs& args) { ShiftCooldown(m_CooldownCounter * args.m_ValueDiff); });
    // A change from the enemy hub also logs the length of the cooldown.
    m_EnemyGlobaStatsMod->OnMulliganCooldownMultiplyChanged.Add(this, [this](const MulliganCooldownArgs& args) {
        Log::Info("CooldownTime Before : {}", CurrentCooldown());
        ShiftCooldown(m_CooldownCounter * args.m_ValueDiff);
        Log::Info("CooldownTime after : {}", CurrentCooldown());
    });
}

// Undoes OnEnabled, so that enabling the button again does not shift the cooldown twice for one
// change.
void KM_MulliganButton::OnDisabled() {
    for (KM_SO_GlobalStatsMod* hub : {m_PlayerGlobalStatsMod, m_EnemyGlobaStatsMod}) {
        hub->OnMulliganCooldownIncreaseChanged.RemoveAll(this);
        hub->OnMulliganCooldownMultiplyChanged.RemoveAll(this);
    }
}

void KM_MulliganButton::OnFirstFrame() {
    const KM_SO_CommanderData* commander = m_Persistents->ChoosenCommanderData();
    if (m_Debugger->m_Mulligan_DebugMode) {
        m_MulliganParameter = m_Debugger->m_MulliganParameter;
    } else if (commander) {
        m_MulliganParameter = commander->m_MulliganParameter;
    }
    if (m_MulliganParameter) {
        // The cooldown goes first here, because the price decay is divided by its length, which is
        // still 0 at this point. The button therefore starts the battle on cooldown if the tuning
        // has one.
        UpdateCooldown();
        UpdateMulliganPrice();
    }
    m_MainButton->SetActive(m_MulliganParameter && !GameData::Lables::IsTutorialRunning());
}

void KM_MulliganButton::OnFrame() {
    if (!m_MulliganParameter || m_PauseUpdate || (m_BattleSceneManager && m_BattleSceneManager->IsPaused())) {
        return;
    }
    m_CooldownCounter = std::max(0.0f, m_CooldownCounter - Time::Delta());
    UpdateOverlay(m_CooldownCounter, CurrentCooldown());
    // A hub change may put a finished cooldown back on, and the price shown must be the one charged.
    SetCooldownUIVisibility(IsOnCooldown());
}

void KM_MulliganButton::OnPhysicsStep() {
    if (!m_MulliganParameter || m_PauseUpdate) {
        return;
    }
    if (IsOnCooldown()) {
        m_CurrentCooldownPrice -= m_DecrementalValue;
    }
    const bool affordable = Price() <= m_PlayerResource->GetCurrentMana();
    // Just the label in the visible panel is refreshed; the other keeps its old text until the
    // cooldown state changes.
    const Ref<Label> priceText = IsOnCooldown() ? m_CooldownCostText : m_NormalCostText;
    priceText->SetText(std::to_string(RoundToInt(Price())));
    priceText->color = affordable ? AFFORDABLE : UNAFFORDABLE;
    m_MainButton->SetInteractable(affordable);
}

void KM_MulliganButton::InvokeButton() {
    if (const auto audio = KM_AudioManager::Instance()) {
        audio->PlayGenericButton();
    }
    // The action must run before the use is counted, so that the click pays the price that was
    // shown and not the next, higher one.
    if (m_MuliganAction) {
        m_MuliganAction(RoundToInt(Price()));
    }
    ++m_MulliganUsageCounter;
    // In this order, so that the new price decays over the length of the previous cooldown.
    UpdateMulliganPrice();
    UpdateCooldown();
}

// Goes through the click event, so a call from code takes the same path as a press of the button.
void KM_MulliganButton::InvokeMulligan() {
    if (m_MulliganParameter && m_MainButton->Interactable()) {
        m_MainButton->onClick.Invoke();
    }
}

// Start and end must alternate: a second start would remember the disabled state set here, and the
// end would restore that.
void KM_MulliganButton::OnInHandCardChangeStart() {
    m_PauseUpdate = true;
    m_ButtonBeforePauseInteractableState = m_MainButton->Interactable();
    m_MainButton->SetInteractable(false);
}

void KM_MulliganButton::OnInHandCardChangeEnd() {
    m_PauseUpdate = false;
    m_MainButton->SetInteractable(m_ButtonBeforePauseInteractableState);
}

float KM_MulliganButton::CurrentCooldown() const {
    const float increase =
        m_PlayerGlobalStatsMod->MulliganCooldownIncreaseMod() + m_EnemyGlobaStatsMod->MulliganCooldownIncreaseMod();
    const float multiply =
        m_PlayerGlobalStatsMod->MulliganCooldownMultiplyMod() + m_EnemyGlobaStatsMod->MulliganCooldownMultiplyMod();
    return std::max(0.0f, KM_Stat::GetModifiedStats(increase, multiply, m_CurrentCooldown));
}

float KM_MulliganButton::ModifiedPrice(float price) const {
    const float increase =
        m_PlayerGlobalStatsMod->MulliganCostIncreaseMod() + m_EnemyGlobaStatsMod->MulliganCostIncreaseMod();
    const float multiply =
        m_PlayerGlobalStatsMod->MulliganCostMultiplyMod() + m_EnemyGlobaStatsMod->MulliganCostMultiplyMod();
    return std::max(0.0f, KM_Stat::GetModifiedStats(increase, multiply, price));
}

float KM_MulliganButton::CurrentCooldownPrice() const {
    return ModifiedPrice(m_CurrentCooldownPrice);
}

// The cast drops the fraction, so a modified price of 7.8 becomes 7. The cooldown price stays
// fractional, because it falls by parts of a unit.
int KM_MulliganButton::CurrentNormalPrice() const {
    return static_cast<int>(ModifiedPrice(static_cast<float>(m_CurrentNormalPrice)));
}

float KM_MulliganButton::Price() const {
    return IsOnCooldown() ? CurrentCooldownPrice() : static_cast<float>(CurrentNormalPrice());
}

// Needs m_MulliganParameter. A base price of 5 that rises by 2 per use, after 3 uses and with a
// reduction of 1, gives 5 + 6 - 1 = 10. Both prices must be set before the decay, which reads the
// cooldown price.
void KM_MulliganButton::UpdateMulliganPrice() {
    const KM_SO_MulliganParameter& tuning = *m_MulliganParameter;
    const int reduction = KM_BuffBonusControl::EffectValue(KM_SO_BuffBonusType::RefashPriceLow);
    m_CurrentCooldownPrice = static_cast<float>(
        tuning.CooldownPrice() + tuning.CooldownPriceIncrementalValue() * m_MulliganUsageCounter - reduction);
    m_CurrentNormalPrice =
        tuning.NormalPrice() + tuning.NormalPriceIncrementalValue() * m_MulliganUsageCounter - reduction;

    // The price is taken off once a physics step, so its share is of a step, whatever the frame rate; a cooldown of
    // nothing has nothing to decay over.
    const bool decays = tuning.ReduceCooldownPrice() && CurrentCooldown() > 0;
    m_DecrementalValue = decays ? CurrentCooldownPrice() / CurrentCooldown() * Time::kPhysicsStep : 0;
}

// A base of 10 seconds with 2.5 more per use gives 15 after 2 uses. The counter starts from the
// modified length, while m_CurrentCooldown keeps the plain one, so that modifiers are not applied
// twice.
void KM_MulliganButton::UpdateCooldown() {
    m_CurrentCooldown = m_MulliganParameter->Cooldown() +
                        m_MulliganParameter->CooldownIncrementalValue() * static_cast<float>(m_MulliganUsageCounter);
    m_CooldownCounter = CurrentCooldown();
    SetCooldownUIVisibility(IsOnCooldown());
}

// The counter may drop below 0 here, which already counts as no cooldown; the next running frame
// brings it back to 0.
void KM_MulliganButton::ShiftCooldown(float seconds) {
    Log::Info("CooldownCounter Before : {}", m_CooldownCounter);
    m_CooldownCounter += seconds;
    Log::Info("CooldownCounter after : {}", m_CooldownCounter);
}

void KM_MulliganButton::SetCooldownUIVisibility(bool onCooldown) {
    m_OverlayImage->SetActive(onCooldown);
    m_OverlayTimerImage->SetActive(onCooldown);
    // Tests the base price from the tuning, so the panel does not vanish when the current price
    // has decayed to 0.
    m_CooldownCostPanel->SetActive(onCooldown && m_MulliganParameter->CooldownPrice() > 0);
    m_NormalCostPanel->SetActive(!onCooldown && m_MulliganParameter->NormalPrice() > 0);
}

void KM_MulliganButton::UpdateOverlay(float timeCounter, float initialTime) {
    // The share of time left: 3 of 12 seconds fill 0.25. The cap is needed because a shift can
    // push the counter past the full length, and a length of 0 must not be divided by.
    m_OverlayTimerImage->fillAmount = initialTime > 0 ? std::min(1.0f, timeCounter / initialTime) : 0;
}
