/*
 * Puts a card on a hand widget, tracks whether it may be used, and carries a released card through
 * its play. DisplayDataOnCard fills the widget and opens it to input; DoPlayCard queues it behind
 * cards released earlier; PlayCardRoutine then pays, discards, draws, activates and switches the
 * widget off. Switching it off is what frees it, because OnDisabled drops the card and marks the
 * widget reusable. Two flags gate input: m_IsInReach says the card lies in the hand,
 * m_Interactable that mana and silence allow it. Bind has to come before a play, which calls the
 * actions stored there.
 */
#include "battle_ui/hand/battle_card_ui.h"

#include "battle/flow/battle_resources.h"
#include "battle_ui/hand/battle_card_vfx.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_face.h"
#include "battle_ui/widgets/card_ui_settings.h"
#include "cards/data/card_data.h"
#include "cards/play/cards_manager.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/stored_values.h"
#include "core/shell/settings.h"
#include "engine/data/numbers.h"
#include "engine/ui/ui.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/buffs/buff_bonus_control.h"

namespace {

constexpr float APPEAR_TIME = 0.3f;
constexpr float VANISH_TIME = 0.15f;
constexpr float ACTIVATION_GAP = 0.3f;
constexpr int TRIPLE_CAST = 3;
constexpr float SILENCE_BEAT = 0.15f;
constexpr float SILENCE_FLIGHT = 0.6f;
constexpr float SILENCE_BLINK = 0.6f;
// An even number, so the yoyo fade ends opaque: alpha goes 1 to 0, back to 1, to 0 and back to 1.
constexpr int SILENCE_BLINK_PASSES = 4;
const Color OPAQUE{1, 1, 1, 1};

/// Released cards are played one at a time, in the order of their release.
// Plays that waited on one routine would otherwise start together and could spend the same mana twice.
struct PlayQueue {
    // The front entry plays next. An entry joins on release and leaves when its turn comes or its
    // widget is disabled.
    std::vector<Ref<KM_BattleCardUI>> waiting;
    // DoPlayCard lets the next card start only once this tests false.
    RoutineHandle CurrentPlayCardCoroutine;
};

}  // namespace

void KM_BattleCardUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas).Required("m_LayoutElement", m_LayoutElement);
    fields.Required("m_CardComponents", m_CardComponents).Required("m_CardSprites", m_CardSprites);
    fields.Required("m_BattleCardVfx", m_BattleCardVfx).Required("m_MovingSilenceVfx", m_MovingSilenceVfx);
    fields("m_MinPosYDistToActivate", m_MinPosYDistToActivate)("m_SelectedSortingOrder", m_SelectedSortingOrder);
    fields("m_DefSize", m_DefSize)("m_ZoomSize", m_ZoomSize)("m_ZoomSpeed", m_ZoomSpeed)("m_MoveSpeed", m_MoveSpeed);
    fields("useDragCard", useDragCard);
}

void KM_BattleCardUI::OnCreated() {
    const auto shared = KM_SenceScripableDataSaver::Instance();
    m_Settings = shared->so_settings;
    m_BattleResources = shared->m_PlayerResource;
    m_GameParameters = shared->gameParameters;
}

void KM_BattleCardUI::OnEnabled() {
    m_Settings->m_ChangeLanguageCallback.Add(this, &KM_BattleCardUI::UpdateCardName);
    m_Settings->m_ChangeLanguageCallback.Add(this, &KM_BattleCardUI::UpdateCardDesc);
}

void KM_BattleCardUI::OnFirstFrame() {
    m_CardsManager = KM_CardsManager::Instance();
}

void KM_BattleCardUI::OnDisabled() {
    // The hold ends first, so that a card disabled under the finger still gives back slow motion,
    // camera input and game state.
    EndHold();
    ResetCardState();
    m_Settings->m_ChangeLanguageCallback.RemoveAll(this);
    // An entry left behind would stay at the front and block the cards released after it.
    std::erase(Service<PlayQueue>().waiting, Ref(this));
    // A widget that is only hidden with the rest of the hand keeps its card.
    if (!IsActiveSelf()) {
        // Killed rather than completed, since completing would run ShowSilenced on a widget that
        // is being given up.
        m_MovingSilenceVfxSeq.Kill();
        m_MovingSilenceVfx->SetActive(false);
        m_CardData = nullptr;
        // KM_CardAreaUI::TakeFrom hands out only inactive widgets with this flag set, and clears
        // it as it does so.
        m_CanBeReused = true;
        SetInReach(false);
    }
}

void KM_BattleCardUI::Bind(KM_CardPlayActions actions, GetUsageCount getUsageCount) {
    m_Actions = std::move(actions);
    m_GetUsageCount = std::move(getUsageCount);
}

Ref<SceneObject> KM_BattleCardUI::MainPanel() const {
    return m_CardComponents->MainPanel();
}

bool KM_BattleCardUI::Interactable() const {
    // m_CardsManager is first looked up in OnFirstFrame, so until then the card cannot be used.
    return m_IsInReach && m_Interactable && m_CardsManager && m_CardsManager->CanPlayCards();
}

int KM_BattleCardUI::DefaultSortingOrder() const {
    // The sibling index doubles as the sorting order, so in a resting hand each card lies over its
    // left neighbour.
    return Object()->SiblingIndex();
}

// Keeps the flag and the canvas's pointer input in step, so a card that is being played or is
// leaving cannot be pressed again.
void KM_BattleCardUI::SetInReach(bool value) {
    m_IsInReach = value;
    m_Canvas->receivesPointer = value;
}

void KM_BattleCardUI::DisplayDataOnCard(const KM_BattleCard& battleCard) {
    m_CardData = battleCard.CardData();
    m_LastVisualPos = MainPanel()->Position();
    UpdateCardName();
    UpdateCardDesc();
    m_CardComponents->CardIcon()->sprite = CardFace::Icon(*m_CardData);
    m_CardComponents->CardFrame()->sprite = m_CardSprites->Frame(m_CardData->CardLevel());
    // Tiers outside 1 to 4 borrow the nearest icon: tier 0 shows that of 1, tier 6 that of 4.
    m_CardComponents->CardRarity()->sprite = m_CardSprites->RarityIcon(std::clamp(m_CardData->CardTier(), 1, 4));

    const auto cost = static_cast<float>(battleCard.GetUsageCost());
    UpdateCardCostText(cost, static_cast<float>(m_CardData->UsageCost()));
    // Silence is tested before mana, because the mana check alone would open a silenced card that
    // is affordable.
    if (battleCard.IsSilenced()) {
        ShowSilenced();
    } else {
        UpdateCardInteractibilityByCost(cost);
    }

    // PlayCardRoutine takes the widget out of the layout, so a reused one has to be put back in.
    m_LayoutElement->SetIgnoreLayout(false);
    ReturnToHand();
    m_Canvas->sortingOrder = DefaultSortingOrder();
    // This has to follow ReturnToHand, which sets the full resting scale; the tween below then
    // grows the panel from 0 to m_DefSize.
    MainPanel()->SetLocalScale(Vec3(0));
    m_ZoomTween = Tween::Scale(MainPanel(), m_DefSize, APPEAR_TIME).SetEase(Ease::OutBack).UseRealTime();
}

void KM_BattleCardUI::UpdateCardName() {
    // A widget is enabled before its card has landed, so a language change can arrive while
    // m_CardData is still null.
    if (m_CardData) m_CardComponents->NameText()->SetText(CardFace::Name(*m_CardData));
}

void KM_BattleCardUI::UpdateCardDesc() {
    if (m_CardData) m_CardComponents->DescText()->SetText(CardFace::Description(*m_CardData));
}

void KM_BattleCardUI::UpdateCardCostText(float currentUsageCost, float baseUsageCost) {
    const Ref<Label> text = m_CardComponents->CostText();
    text->SetText(FormatFloat(currentUsageCost));
    // Cheaper is better for the player: with a base cost of 3, a cost of 2 gets the positive
    // colour, 4 the negative and 3 the neutral one.
    text->color = currentUsageCost < baseUsageCost   ? KM_Stat::GetPositiveStatColor()
                  : currentUsageCost > baseUsageCost ? KM_Stat::GetNegativeStatColor()
                                                     : KM_Stat::GetNeutralStatColor();
}

void KM_BattleCardUI::UpdateCardInteractibilityByCost(float usageCost) {
    // A cost equal to the mana is enough. The shared data is asked because m_BattleResources is
    // null until OnCreated has run.
    SetEnoughMana(usageCost <= KM_SenceScripableDataSaver::Instance()->m_PlayerResource->GetCurrentMana());
}

void KM_BattleCardUI::SetEnoughMana(bool isEnoughMana) {
    m_Interactable = isEnoughMana;
    const Ref<Image> overlay = m_CardComponents->DisabledImage();
    overlay->sprite = m_CardSprites->NoMana();
    // The silence blink fades this same overlay, so a blink cut short could have left it half
    // transparent.
    overlay->color = OPAQUE;
    overlay->SetActive(!isEnoughMana);
}

// Applying a silence builds a sequence that blocks the card only at its end, when onComplete runs
// too; lifting one takes effect at once and runs onComplete straight away.
void KM_BattleCardUI::SetSilence(bool isSilence, std::optional<Vec3> silenceSource, Action onComplete) {
    // Also when lifting the silence, or a blink still running would silence the card again when it ends.
    CompleteSilenceSequence();
    if (!isSilence) {
        SetEnoughMana(true);
        if (onComplete) onComplete();
        return;
    }

    const Sequence sequence = Sequence::Create(this);
    if (silenceSource) {
        m_MovingSilenceVfx->SetPosition(*silenceSource);
        m_MovingSilenceVfx->SetLocalScale(Vec3(0));
        m_MovingSilenceVfx->SetActive(true);
        sequence.Append(Tween::Scale(m_MovingSilenceVfx, 1.0f, SILENCE_BEAT).SetEase(Ease::OutBack))
            .Append(Tween::Move(m_MovingSilenceVfx, MainPanel()->Position(), SILENCE_FLIGHT).SetEase(Ease::InOutQuart))
            .Append(Tween::Scale(m_MovingSilenceVfx, 0.0f, SILENCE_BEAT).SetEase(Ease::InBack))
            .AppendInterval(SILENCE_BEAT);
    }
    const Ref<Image> overlay = m_CardComponents->DisabledImage();
    sequence
        .AppendCallback([this, overlay] {
            // Only the look changes here. The card stays usable until ShowSilenced runs at the end
            // of the sequence.
            m_MovingSilenceVfx->SetActive(false);
            overlay->sprite = m_CardSprites->Silence();
            overlay->SetActive(true);
        })
        .Append(Tween::Fade(Ref<Graphic>(overlay), 0, SILENCE_BLINK).SetLoops(SILENCE_BLINK_PASSES, LoopType::Yoyo))
        .AppendInterval(SILENCE_BEAT)
        .OnComplete([this, onComplete] {
            ShowSilenced();
            if (onComplete) onComplete();
        });
    // A card drawn into a hidden hand is silenced before its OnCreated has run.
    const float duration = KM_SenceScripableDataSaver::Instance()->gameParameters->SilenceSeqDuration();
    // Squeezes or stretches the sequence to the configured length. With a source the flight takes
    // 0.15 + 0.6 + 0.15 + 0.15 and the blink 4 × 0.6 + 0.15, together 3.6 seconds, so a configured
    // 1.8 gives a time scale of 2.
    sequence.SetTimeScale(sequence.Duration() / duration).UseRealTime();
    m_MovingSilenceVfxSeq = sequence;
}

void KM_BattleCardUI::CompleteSilenceSequence() {
    m_MovingSilenceVfxSeq.Complete();
}

void KM_BattleCardUI::ShowSilenced() {
    m_MovingSilenceVfx->SetActive(false);
    SetEnoughMana(false);
    // SetEnoughMana puts up the no-mana sprite, so the silence sprite has to be set after it.
    m_CardComponents->DisabledImage()->sprite = m_CardSprites->Silence();
    // Only a held card is sent back. ReturnToHand on a card already waiting to be played would
    // show it in the hand again.
    if (m_IsHeld) {
        EndHold();
        ReturnToHand();
    }
}

void KM_BattleCardUI::StopTweens() {
    // The zoom is completed so that the size ends at its target, while the moves stop where they
    // are. Completing m_MoveTween2 would run its callback and switch controller dragging on.
    m_ZoomTween.Complete();
    m_MoveTween.Kill();
    m_MoveTween2.Kill();
    m_FanTween.Kill();
}

void KM_BattleCardUI::ResetCardState() {
    // A tween still running would pull the panel away from the pose set below.
    StopTweens();
    if (!GameData::Lables::IsTutorialRunning()) m_Canvas->sortingOrder = DefaultSortingOrder();
    MainPanel()->SetLocalPosition(m_DefCardPosition);
    MainPanel()->SetLocalRotation(m_DefCardRotation);
    MainPanel()->SetLocalScale(Vec3(m_DefSize));
    m_CardComponents->Highlighter()->SetActive(false);
    SetOpacity(1);
}

void KM_BattleCardUI::ReturnToHand() {
    ResetCardState();
    MainPanel()->SetActive(true);
    SetInReach(true);
}

void KM_BattleCardUI::SetOpacity(float alpha) {
    MainPanel()->GetOrAddComponent<UiGroup>()->alpha = alpha;
}

void KM_BattleCardUI::RotateCardToZeroAngle() {
    MainPanel()->SetRotation(kNoRotation);
}

void KM_BattleCardUI::SetRestPose(const Vec3& localPosition, float degrees, float seconds) {
    // Stored before the early return, so ResetCardState later puts a held or previewed card at its
    // new place.
    m_DefCardPosition = localPosition;
    m_DefCardRotation = FromEuler({0, 0, degrees});
    // A card under the finger learns its new place in the fan but goes there only once it is let go.
    if (m_IsHeld || isLongBtn) return;

    if (!GameData::Lables::IsTutorialRunning()) m_Canvas->sortingOrder = DefaultSortingOrder();
    m_FanTween.Kill();
    m_FanTween = Sequence::Create(this)
                     .Append(Tween::LocalMove(MainPanel(), localPosition, seconds))
                     .Join(Tween::LocalRotate(MainPanel(), {0, 0, degrees}, seconds));
    m_FanTween.UseRealTime();
}

// The hold and older tweens end before the shrink starts, so nothing else drives the scale. The
// caller waits for the returned tween and then switches the widget off.
Tween KM_BattleCardUI::Vanish() {
    EndHold();
    StopTweens();
    SetInReach(false);
    // Its flight to the pile starts where it stands now, not where it was drawn before the hand moved on.
    m_LastVisualPos = MainPanel()->Position();
    return Tween::Scale(MainPanel(), 0.0f, VANISH_TIME).SetEase(Ease::InBack).UseRealTime();
}

Routine KM_BattleCardUI::DoPlayCard(Vec3 hitPoint) {
    m_LastVisualPos = MainPanel()->Position();
    // Only the panel is hidden. Switching off the whole object would run OnDisabled, which drops
    // the card and its place in the queue.
    MainPanel()->SetActive(false);
    SetInReach(false);
    PlayQueue& queue = Service<PlayQueue>();
    // Joins before the first wait, so the queue keeps the order of release.
    queue.waiting.emplace_back(this);
    co_await WaitFrame();

    if (queue.CurrentPlayCardCoroutine) Log::Info("wait for CurrentPlayCardCoroutine to finish");
    co_await WaitUntil([&] {
        return queue.waiting.front() == this && !queue.CurrentPlayCardCoroutine && m_CardsManager->CanPlayCards();
    });
    // No wait lies between leaving the queue and setting the handle, so the next card cannot start
    // in between.
    queue.waiting.erase(queue.waiting.begin());
    // Asked only now, because cards played earlier in the queue may have changed the answer since
    // the release.
    if (m_Actions.canPlay()) {
        queue.CurrentPlayCardCoroutine = StartRoutine(PlayCardRoutine(hitPoint));
    } else {
        GiveUpPlay();
    }
}

void KM_BattleCardUI::GiveUpPlay() {
    // Nothing has been paid yet, so showing the panel and taking input again undoes the release.
    ReturnToHand();
}

Routine KM_BattleCardUI::PlayCardRoutine(Vec3 hitPoint) {
    m_Actions.payUsageCost();
    co_await WaitFrame();
    m_Actions.discardCard();
    co_await WaitFrame();
    m_Actions.drawCard();
    co_await WaitFrame();
    // Moving last and leaving the layout lets the remaining cards close up while this widget stays
    // active to finish its routine.
    Object()->SetAsLastSibling();
    m_LayoutElement->SetIgnoreLayout(true);
    co_await WaitFrame();

    // Read once, so that both loops below run the same number of times.
    const int usageCount = m_GetUsageCount();
    for (int i = 0; i < usageCount; ++i) {
        m_Actions.activateCard(hitPoint);
        co_await WaitSeconds(ACTIVATION_GAP);
    }
    for (int i = 0; i < usageCount; ++i) m_Actions.activateCardEffects();
    // Read before SetActive(false), which runs OnDisabled and clears m_CardData.
    const bool perkCard = m_CardData->PerkData() != nullptr;
    SetActive(false);
    // Exactly three uses count; a card used four times does not earn this.
    if (usageCount == TRIPLE_CAST && perkCard) {
        KM_AchievementManager::SetAchievement(KM_AchievementEnum::TRIPLE_CAST_ON_PERK_CARD);
    }
}

void KM_BattleCardUI::GrantEnergyBonus() {
    if (const int bonus = KM_BuffBonusControl::EffectValue(KM_SO_BuffBonusType::MoreEnergyRecovery)) {
        m_BattleResources->AddMana(static_cast<float>(bonus));
    }
}
