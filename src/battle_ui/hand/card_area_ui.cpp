/*
 * Keeps the hand's widgets and shows cards travelling between the hand and the piles. DrawCardUI
 * takes a widget from a pool, flies an effect card to the hand and only then reveals the widget;
 * TakeOut handles discarding, exhausting and destroying, with a flight the other way.
 * m_ActiveCards holds the hand in order of drawing, including cards still flying in, while sibling
 * indices give the order from left to right. After a draw, SetHandCardAngle fans the cards, and
 * once that has settled AdjustCardSpacing and FitHandInRoom set the spacing, place and size of the
 * row.
 */
#include "battle_ui/hand/card_area_ui.h"

#include "battle/flow/battle_scene_debugger.h"
#include "battle_ui/hand/spell_card_ui.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_drafting_vfx.h"
#include "cards/data/spell_data.h"
#include "cards/play/battle_card.h"
#include "cards/spells/spell_manager.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "engine/ui/ui.h"

#include <numbers>

REGISTER_TYPE(KM_CardAreaUI);

namespace {

// Flights, as multiples of the normal speed.
constexpr float DRAW_SPEED = 5;
constexpr float PLAYED_DISCARD_SPEED = 10;
constexpr float UNPLAYED_DISCARD_SPEED = 20;
constexpr float EXHAUST_SPEED = 40;
constexpr float DESTROY_SPEED = 4;

constexpr float FAN_TIME = 0.15f;
/// The share of the middle card's height that is lost with each place outwards.
constexpr float FAN_DROP = 0.75f;
constexpr float SPACING_TIME = 0.3f;
constexpr int CROWDED_HAND = 6;
constexpr float SQUEEZE_PER_CARD = 5;

constexpr float RESTOCK_GAP = 0.1f;
constexpr float RESTOCK_GROW_TIME = 0.4f;
constexpr float RESTOCK_SHRINK_TIME = 0.2f;

}  // namespace

void KM_CardAreaUI::Describe(Fields& fields) {
    fields.Required("m_DeckHolder", m_DeckHolder).Required("m_DeckCountText", m_DeckCountText);
    fields.Required("m_DiscardPileHolder", m_DiscardPileHolder).Required("m_DiscardCountText", m_DiscardCountText);
    fields.Required("m_ExhaustPileHolder", m_ExhaustPileHolder).Required("m_ExhaustCountText", m_ExhaustCountText);
    fields.Required("m_timeControlWindow", m_timeControlWindow).Required("m_CardsHolder", m_CardsHolder);
    fields.Required("m_SpellCardPrefab", m_SpellCardPrefab).Required("m_SquadCardPrefab", m_SquadCardPrefab);
    fields.Required("m_UtilityCardPrefab", m_UtilityCardPrefab).Required("m_CardDraftingVfx", m_CardDraftingVfx);
    fields.Required("m_InHandLayoutGroup", m_InHandLayoutGroup).Required("m_InHandCSF", m_InHandCSF);
    fields("m_SpellManager", m_SpellManager)("m_HandRoom", m_HandRoom);
    fields("m_CardSpacingDef", m_CardSpacingDef)("m_CardsAngleDist", m_CardsAngleDist)("m_CardOffsetY", m_CardOffsetY);
}

void KM_CardAreaUI::OnCreated() {
    const auto shared = KM_SenceScripableDataSaver::Instance();
    m_Persistents = shared->persistents;
    m_Debugger = shared->m_BattleSceneDebugger;
    m_InHandLayoutGroup->SetSpacing(m_CardSpacingDef);
    // The place the scene gives the hand, noted before FitHandInRoom first moves it; later fits
    // are measured from here, so shifts do not add up.
    m_HandHomeX = UiRect::Of(*m_CardsHolder).AnchoredPosition().x;
    m_HandHomeY = UiRect::Of(*m_CardsHolder).AnchoredPosition().y;
}

void KM_CardAreaUI::Init() {
    // One widget of each kind is enough to begin with, since TakeFrom enlarges a pool that has run
    // out.
    m_SpellCardPooler.PoolObject(m_SpellCardPrefab, m_CardsHolder, 1);
    m_SquadCardPooler.PoolObject(m_SquadCardPrefab, m_CardsHolder, 1);
    m_UtilityCardPooler.PoolObject(m_UtilityCardPrefab, m_CardsHolder, 1);
}

void KM_CardAreaUI::SetVisibility(bool value) {
    m_CardsHolder->SetActive(value);
    for (const Ref<SceneObject>& part : {m_DeckHolder, m_DiscardPileHolder, m_ExhaustPileHolder, m_timeControlWindow}) {
        // The tutorial keeps the piles and the time controls hidden even while the hand is shown.
        part->SetActive(value && !GameData::Lables::IsTutorialRunning());
    }
}

void KM_CardAreaUI::UpdateDrawPile(int cardCount) {
    m_DeckCountText->SetText(std::to_string(cardCount));
}

void KM_CardAreaUI::UpdateDiscardPile(int cardCount) {
    m_DiscardCountText->SetText(std::to_string(cardCount));
}

void KM_CardAreaUI::UpdateExhaustPile(int cardCount) {
    m_ExhaustCountText->SetText(std::to_string(cardCount));
}

Ref<KM_BattleCardUI> KM_CardAreaUI::GetCardUIByDataType(const KM_SO_CardData& cardData) {
    switch (cardData.CardType()) {
        case KM_CardType::SQUAD: return GetAvailabeSquadCardUI();
        case KM_CardType::SPELL: return GetAvailabeSpellCardUI();
        case KM_CardType::UTILITY: return GetAvailableUtilityCardUI();
        default: return {};
    }
}

Ref<KM_BattleCardUI> KM_CardAreaUI::GetAvailabeSquadCardUI() {
    return TakeFrom(m_SquadCardPooler, m_SquadCardPrefab);
}

Ref<KM_BattleCardUI> KM_CardAreaUI::GetAvailabeSpellCardUI() {
    return TakeFrom(m_SpellCardPooler, m_SpellCardPrefab);
}

Ref<KM_BattleCardUI> KM_CardAreaUI::GetAvailableUtilityCardUI() {
    return TakeFrom(m_UtilityCardPooler, m_UtilityCardPrefab);
}

Ref<KM_BattleCardUI> KM_CardAreaUI::TakeFrom(KM_ObjectPooler& pool, Ref<SceneObject> prefab) {
    const auto isFree = [](const Ref<SceneObject>& widget) {
        // Both conditions matter: a widget can be inactive without having been released, and
        // OnDisabled sets the flag only when the widget itself is switched off.
        return !widget->IsActiveSelf() && widget->GetComponent<KM_BattleCardUI>()->CanBeReused();
    };
    if (std::ranges::none_of(pool.PooledObjects(), isFree)) pool.PoolObject(prefab, m_CardsHolder, 1);

    // The result is used unchecked. This relies on a newly pooled widget being inactive with
    // m_CanBeReused at its default of true.
    const auto cardUI = (*std::ranges::find_if(pool.PooledObjects(), isFree))->GetComponent<KM_BattleCardUI>();
    // Hidden before the widget is switched on, so the previous card's face does not show.
    // DisplayDataOnCard reveals the panel after the flight.
    cardUI->CardComponents()->MainPanel()->SetActive(false);
    cardUI->SetCanBeReused(false);
    cardUI->SetActive(true);
    return cardUI;
}

Routine KM_CardAreaUI::DrawCardUI(BattleCardPtr battleCard, int slotIndex, KM_CardPlayActions actions,
                                  std::optional<Vec3> sourcePos) {
    KM_SO_CardData* cardData = battleCard->CardData();
    const Ref<KM_BattleCardUI> cardUI = GetCardUIByDataType(*cardData);
    if (!cardUI) {
        Log::Error("No Available Card UI Found");
        co_return;
    }
    cardUI->SetSlotIndex(slotIndex);
    cardUI->Object()->SetSiblingIndex(slotIndex);
    // A module's card has no name to look it up by in a run; its id stands in.
    const std::string& name = cardData->CardName().empty() ? cardData->CardID() : cardData->CardName();
    cardUI->Object()->SetName(std::to_string(slotIndex) + name);
    // The count is asked for when the card is played, not now, so changes made while it lies in
    // the hand still apply. The lambda holds its own pointer to the card.
    cardUI->Bind(std::move(actions), [battleCard] { return battleCard->GetUsageCount(); });
    BindAiming(cardUI, cardData);
    // Added before the flight, so that IsOverdrawn counts this card too and an effect can remove
    // it while it is in the air.
    m_ActiveCards.push_back(cardUI);
    battleCard->SetCardUI(cardUI);

    // An overdrawn card lands to the right of the hand. Others aim for the gap left by the last
    // card taken out, or for the holder itself if none has been.
    const Vec3 landing = IsOverdrawn() ? GetOverdrawCardPos() : m_LastUsedCardPos.value_or(m_CardsHolder->Position());
    const Tween flight = Fly(sourcePos.value_or(m_DeckHolder->Position()), landing, 0, 1, DRAW_SPEED);
    co_await flight;
    // An effect may have taken the card away again while it flew.
    if (std::ranges::count(m_ActiveCards, cardUI) == 0) co_return;
    cardUI->DisplayDataOnCard(*battleCard);
    // TakeOut may have switched the layout off to keep a gap open. It has to be on again for the
    // new card to get its slot.
    AdjustLayoutGroup(true);
    SetHandCardAngle();
}

void KM_CardAreaUI::BindAiming(Ref<KM_BattleCardUI> cardUI, KM_SO_CardData* cardData) {
    auto* spell = dynamic_cast<KM_SO_SpellData*>(cardData);
    // Squad and utility cards need no aiming, and the cast gives null for them.
    if (!spell) return;
    const Ref<KM_SpellManager> spells = m_SpellManager;
    cardUI->GetComponent<KM_SpellCardUI>()->BindAiming(
        [spells, spell] { spells->PickSpell(spell); }, [spells] { spells->PickSpell(nullptr); },
        [spells](const Vec3& point, bool isValid) { spells->UpdateMagicCirclePos(point, isValid); });
}

Routine KM_CardAreaUI::DiscardCardUI(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation) {
    return TakeOut(cardUI, alwaysZeroIndex, withoutActivation, m_DiscardPileHolder,
                   withoutActivation ? UNPLAYED_DISCARD_SPEED : PLAYED_DISCARD_SPEED);
}

Routine KM_CardAreaUI::ExhaustCardUI(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation) {
    return TakeOut(cardUI, alwaysZeroIndex, withoutActivation, m_ExhaustPileHolder, EXHAUST_SPEED);
}

Routine KM_CardAreaUI::DestroyCardUI(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation) {
    return TakeOut(cardUI, alwaysZeroIndex, withoutActivation, m_ExhaustPileHolder, DESTROY_SPEED);
}

Routine KM_CardAreaUI::TakeOut(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation,
                               Ref<SceneObject> pile, float speed) {
    // With alwaysZeroIndex the next card aims for the leftmost slot. Otherwise it aims for this
    // card's slot, and the layout is frozen so the gap stays open, unless the hand is overdrawn
    // and should close up.
    if (alwaysZeroIndex) {
        m_LastUsedCardPos = m_CardsHolder->Child(0)->Position();
    } else {
        m_LastUsedCardPos = cardUI->Position();
        AdjustLayoutGroup(IsOverdrawn());
    }
    // An unplayed card is still visible, so it shrinks and is switched off here. A played one was
    // hidden on release, and PlayCardRoutine switches it off.
    if (withoutActivation) {
        const Tween vanishing = cardUI->Vanish();
        co_await vanishing;
        cardUI->SetActive(false);
        cardUI->Object()->SetAsLastSibling();
    }
    std::erase(m_ActiveCards, cardUI);
    // The widget may already be switched off, but the position noted by Vanish or DoPlayCard is
    // kept, so the flight starts where the card was last seen.
    const Tween flight = Fly(cardUI->GetCardVisualPosition(), pile->Position(), 1, 0, speed);
    co_await flight;
}

Tween KM_CardAreaUI::Fly(const Vec3& from, const Vec3& to, float startScale, float endScale, float speed) {
    // In real time, because no card can be played while another one flies, however slow the battle is.
    return m_CardDraftingVfx->MoveCardSeq({}, from, to, Vec3(startScale), Vec3(endScale))
        .SetTimeScale(speed)
        .UseRealTime()
        .Play();
}

void KM_CardAreaUI::PlayRestockAnim(int discardPileCount) {
    const Sequence restock = Sequence::Create(this);
    for (int i = 0; i < discardPileCount; ++i) {
        const Ref<SceneObject> card = m_CardDraftingVfx->VfxPooler().GetPooledObject();
        card->SetPosition(m_DiscardPileHolder->Position());
        card->SetLocalScale(Vec3(0));
        card->SetActive(true);
        const Sequence flight =
            Sequence::Create(card)
                .Append(Tween::Move(card, m_DeckHolder->Position(), RESTOCK_GROW_TIME + RESTOCK_SHRINK_TIME))
                .Join(Tween::Scale(card, 1.0f, RESTOCK_GROW_TIME))
                .Insert(RESTOCK_GROW_TIME, Tween::Scale(card, 0.0f, RESTOCK_SHRINK_TIME))
                .AppendCallback([card] { card->SetActive(false); });
        // Each new flight goes in at 0 and then everything is pushed back by 0.1 seconds. With
        // three cards, the last one made starts at 0.1, the second at 0.2 and the first at 0.3.
        restock.Insert(0, flight).PrependInterval(RESTOCK_GAP);
    }
    restock.SetId("restock cards").UseRealTime();
}

bool KM_CardAreaUI::IsOverdrawn() const {
    const int limit =
        m_Debugger->m_CardHandSizeDebugMode ? m_Debugger->m_CardHandSize : m_Persistents->GetCardHandSize();
    // A full hand is not overdrawn: with a limit of 5, the fifth card still fits and the sixth
    // does not.
    return limit < std::ssize(m_ActiveCards);
}

std::vector<Ref<KM_BattleCardUI>> KM_CardAreaUI::CardsFromLeftToRight() const {
    // A copy is sorted, so m_ActiveCards keeps its order of drawing.
    std::vector<Ref<KM_BattleCardUI>> cards = m_ActiveCards;
    std::ranges::sort(cards, {}, [](const Ref<KM_BattleCardUI>& card) { return card->Object()->SiblingIndex(); });
    return cards;
}

Vec3 KM_CardAreaUI::GetOverdrawCardPos() const {
    const std::vector<Ref<KM_BattleCardUI>> cards = CardsFromLeftToRight();
    if (cards.size() < 2) return m_CardsHolder->Position();
    // The last card is normally the one being drawn, so the one before it marks the end of the
    // visible row.
    const Ref<SceneObject> previous = cards[cards.size() - 2]->Object();
    // One card width to the right in that card's own space, so the hand's current scale is taken
    // into account.
    return previous->TransformPoint({UiRect::Of(*previous).Width(), 0, 0});
}

void KM_CardAreaUI::AdjustLayoutGroup(bool value) {
    m_InHandLayoutGroup->SetEnabled(value);
    m_InHandCSF->SetEnabled(value);
}

void KM_CardAreaUI::SetHandCardAngle() {
    const std::vector<Ref<KM_BattleCardUI>> cards = CardsFromLeftToRight();
    const auto count = static_cast<float>(cards.size());
    // Places are counted from the middle: five cards run from -2 to 2, four from -1.5 to 1.5. An
    // empty hand skips the loop, and with it the division by count.
    float fromMiddle = -(count - 1) / 2;
    for (const Ref<KM_BattleCardUI>& card : cards) {
        // The middle card gets the full m_CardOffsetY, its neighbours in a hand of five a quarter
        // of it, and the outer two minus half of it.
        const float height = m_CardOffsetY * (1 - FAN_DROP * std::abs(fromMiddle));
        card->SetRestPose({0, height, 0}, m_CardsAngleDist / count * fromMiddle, FAN_TIME);
        ++fromMiddle;
    }
    const int fanned = static_cast<int>(cards.size());
    // The spacing waits until the cards have glided into the fan, and uses the number of cards
    // fanned now even if the hand changes meanwhile.
    Tween::DelayedCall(this, FAN_TIME, [this, fanned] { AdjustCardSpacing(fanned); }).UseRealTime();
}

void KM_CardAreaUI::AdjustCardSpacing(int cardCount) {
    // Five cards keep the default spacing; six lose 30 from it and eight lose 40.
    const float squeeze = cardCount < CROWDED_HAND ? 0 : SQUEEZE_PER_CARD * static_cast<float>(cardCount);
    m_SpacingTween.Kill();
    m_SpacingTween = Tween::Value(this, m_InHandLayoutGroup->Spacing(), m_CardSpacingDef - squeeze, SPACING_TIME,
                                  [this](float spacing) { m_InHandLayoutGroup->SetSpacing(spacing); })
                         .UseRealTime();
    // Gets the final spacing rather than the tween's present value, so the fit is worked out for
    // the settled row.
    FitHandInRoom(cardCount, m_CardSpacingDef - squeeze);
}

void KM_CardAreaUI::FitHandInRoom(int cardCount, float spacing) {
    const std::vector<Ref<KM_BattleCardUI>> cards = CardsFromLeftToRight();
    // m_HandRoom is an optional field; without it the hand keeps the scene's place and size.
    if (!m_HandRoom || cards.empty()) return;
    UiRect& hand = UiRect::Of(*m_CardsHolder);
    // World units per unit of the hand's own space at scale 1: the canvas scale.
    const Ref<SceneObject> area = m_CardsHolder->Parent();
    const std::array<Vec3, 4> areaCorners = UiRect::Of(*area).WorldCorners();
    // Taken from the parent, because the hand's own scale is being changed below. A parent 1920
    // units wide that covers 960 in the world gives 0.5; the lower bound of 1 prevents a division
    // by zero.
    const float unit = (areaCorners[2].x - areaCorners[0].x) / std::max(1.0f, UiRect::Of(*area).Width());

    // The row as the layout will set it once the spacing has settled, whatever the tweens are doing now.
    const auto count = static_cast<float>(cardCount);
    // At a unit of 1, eight cards 200 wide with a spacing of -20 make 8 × 200 - 7 × 20 = 1460.
    const float row = unit * (count * UiRect::Of(*cards.front()->Object()).Width() + (count - 1) * spacing);
    const std::array<Vec3, 4> room = UiRect::Of(*m_HandRoom).WorldCorners();
    const float roomLeft = room[0].x;
    const float roomRight = room[2].x;
    // The hand shrinks to fit but is not enlarged: a row of 1460 in a room of 1314 gives 0.9, and
    // one of 1000 stays at 1.
    const float scale = row > 0 ? std::min(1.0f, (roomRight - roomLeft) / row) : 1.0f;

    // Where the scene puts the hand's middle; it stays there while the fan fits.
    const float homeCentre = m_CardsHolder->Position().x - unit * (hand.AnchoredPosition().x - m_HandHomeX);
    const float half = scale * row / 2;
    // Shifts the row just far enough to lie inside the room: with a room from 0 to 1000 and a row
    // of 600, a home centre of 200 becomes 300. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow, when the row fills the room.
    const float centre = std::clamp(homeCentre, roomLeft + half, std::max(roomLeft + half, roomRight - half));
    const Vec2 from = hand.AnchoredPosition();
    // Dividing by unit turns the world distance back into the anchored units of the hand.
    const float toX = m_HandHomeX + (centre - homeCentre) / unit;
    // A wide fan's outer cards sit lower and turn further: lift the hand so that they rest no lower than a hand of
    // five does.
    const float width = UiRect::Of(*cards.front()->Object()).Width();
    // How far the lowest point of the outermost of n cards lies below the hand's origin: its drop
    // in the fan plus the dip of its turned edge. Before the turn, five cards give 0.5 of
    // m_CardOffsetY and eight give 1.625.
    const auto outerDrop = [this, width](float n) {
        const float places = (n - 1) / 2;
        const float turn = std::abs(m_CardsAngleDist) / n * places * std::numbers::pi_v<float> / 180;
        return -m_CardOffsetY * (1 - FAN_DROP * places) + std::sin(turn) * width / 2;
    };
    // The drop shrinks with the hand, so it is scaled before being compared with a hand of five at
    // full size. Five cards at scale 1 give a lift of 0.
    const float lift = std::max(0.0f, scale * outerDrop(count) - outerDrop(CROWDED_HAND - 1));
    const float toY = m_HandHomeY + lift;
    const float fromScale = m_CardsHolder->LocalScale().x;

    // The new tween starts from the place and scale read above, so a fit interrupted by another
    // draw carries on without a jump.
    m_FitTween.Kill();
    m_FitTween = Tween::Value(this, 0, 1, SPACING_TIME, [this, from, to = Vec2(toX, toY), fromScale, scale](float t) {
                     // Place and scale follow the same t, so the row shifts and shrinks together.
                     UiRect::Of(*m_CardsHolder).SetAnchoredPosition(from + (to - from) * t);
                     m_CardsHolder->SetLocalScale(Vec3(fromScale + (scale - fromScale) * t));
                 }).UseRealTime();
}
