#pragma once

#include "cards/play/card_play_actions.h"
#include "core/framework/object_pooler.h"
#include "engine/tween/tween.h"

class FitToContent;
class KM_BattleCard;
class KM_BattleCardUI;
class KM_CardDraftingVfx;
class KM_SO_BattleSceneDebugger;
class KM_SO_CardData;
class KM_SO_Persistents;
class KM_SpellManager;
class Label;
class RowLayout;

/// The hand and the three piles on screen. The cards manager tells it of every change and waits for its animations.
class KM_CardAreaUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Pools one widget of each kind.
    void Init();
    /// The piles and the speed controls stay hidden in the tutorial.
    void SetVisibility(bool value);
    void UpdateDrawPile(int cardCount);
    void UpdateDiscardPile(int cardCount);
    void UpdateExhaustPile(int cardCount);
    void PlayRestockAnim(int discardPileCount);

    /// Gives the card a widget and flies it in from `sourcePos`, or else from the draw pile.
    Routine DrawCardUI(std::shared_ptr<KM_BattleCard> battleCard, int slotIndex, KM_CardPlayActions actions,
                       std::optional<Vec3> sourcePos);
    // A played card's widget puts itself away; one that leaves `withoutActivation` is put away here.
    Routine DiscardCardUI(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation);
    Routine ExhaustCardUI(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation);
    Routine DestroyCardUI(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation);

    /// With the layout off, a freed slot keeps its place for the card that replaces it.
    void AdjustLayoutGroup(bool value);
    void AdjustCardSpacing(int cardCount);
    /// Fans the hand.
    void SetHandCardAngle();

    const std::vector<Ref<KM_BattleCardUI>>& ActiveCards() const { return m_ActiveCards; }

private:
    Ref<KM_BattleCardUI> GetCardUIByDataType(const KM_SO_CardData& cardData);
    Ref<KM_BattleCardUI> GetAvailabeSquadCardUI();
    Ref<KM_BattleCardUI> GetAvailabeSpellCardUI();
    Ref<KM_BattleCardUI> GetAvailableUtilityCardUI();
    Ref<KM_BattleCardUI> TakeFrom(KM_ObjectPooler& pool, Ref<SceneObject> prefab);
    void BindAiming(Ref<KM_BattleCardUI> cardUI, KM_SO_CardData* cardData);
    Routine TakeOut(Ref<KM_BattleCardUI> cardUI, bool alwaysZeroIndex, bool withoutActivation, Ref<SceneObject> pile,
                    float speed);
    Tween Fly(const Vec3& from, const Vec3& to, float startScale, float endScale, float speed);
    bool IsOverdrawn() const;
    std::vector<Ref<KM_BattleCardUI>> CardsFromLeftToRight() const;
    Vec3 GetOverdrawCardPos() const;
    /// Shrinks the hand, and slides it along, as little as keeps a fan of `cardCount` inside `m_HandRoom`.
    void FitHandInRoom(int cardCount, float spacing);

    Ref<SceneObject> m_DeckHolder;
    Ref<Label> m_DeckCountText;
    Ref<SceneObject> m_DiscardPileHolder;
    Ref<Label> m_DiscardCountText;
    Ref<SceneObject> m_timeControlWindow;
    Ref<SceneObject> m_ExhaustPileHolder;
    Ref<Label> m_ExhaustCountText;
    Ref<SceneObject> m_CardsHolder;
    Ref<SceneObject> m_SpellCardPrefab;
    Ref<SceneObject> m_SquadCardPrefab;
    Ref<SceneObject> m_UtilityCardPrefab;
    KM_ObjectPooler m_SpellCardPooler;
    KM_ObjectPooler m_SquadCardPooler;
    KM_ObjectPooler m_UtilityCardPooler;
    Ref<RowLayout> m_InHandLayoutGroup;
    Ref<FitToContent> m_InHandCSF;
    float m_CardSpacingDef = -86;
    float m_CardsAngleDist = -20;  ///< Degrees over the whole fan.
    float m_CardOffsetY = 30;      ///< Height of the fan's middle card.
    std::vector<Ref<KM_BattleCardUI>> m_ActiveCards;
    Ref<KM_CardDraftingVfx> m_CardDraftingVfx;
    Tween m_SpacingTween;
    Ref<SceneObject> m_HandRoom;  ///< The free band between the draw pile, the mana bar and the piles.
    float m_HandHomeX = 0;        ///< The hand's anchored place as the scene sets it.
    float m_HandHomeY = 0;
    Tween m_FitTween;
    std::optional<Vec3> m_LastUsedCardPos;  ///< Where the last card left, and the next one lands.
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_BattleSceneDebugger* m_Debugger = nullptr;
    Ref<KM_SpellManager> m_SpellManager;
};
