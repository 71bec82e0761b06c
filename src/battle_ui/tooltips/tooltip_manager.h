#pragma once

#include "battle_ui/tooltips/tooltip_content.h"
#include "core/framework/object_pooler.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"

class KM_CardComponents;
class KM_LevelUpRewardsIconScript;
class KM_RelicController;
class KM_RelicIconScript;
class KM_SO_CardEffect;
class KM_SO_DiscardBehavior;
class KM_SO_PerkData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
class KM_TooltipCardUI;
class KM_TooltipTextUI;
class UiRect;

/// Explains cards, relics and texts next to the pointer, for every screen. Requests add up until HideTooltips.
class KM_TooltipManager final : public MonoSingleton<KM_TooltipManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Shows the entries last first, and only one of those with the same title or id.
    void ShowTooltips(std::vector<KM_TooltipContent> contents);
    // `showEffects` adds the text boxes and `showBaseCard` the card's picture. Without the latter,
    // `showSummonedCard` pictures the card that this one brings into play.
    void ShowTooltipSquad(KM_SO_SquadData* squadData, bool showEffects, bool showBaseCard, bool showSummonedCard);
    void ShowTooltipSpell(KM_SO_SpellData* spellData, bool showEffects, bool showBaseCard, bool showSummonedCard);
    void ShowTooltipUtility(KM_SO_UtilityCardData* utilityCardData, bool showEffects, bool showBaseCard,
                            bool showSummonedCard);
    /// Whichever of the three above suits the card.
    void ShowTooltipForCard(KM_SO_CardData* cardData, bool showEffects, bool showBaseCard, bool showSummonedCard);
    /// With a controller, also shows how far the relic's conditions have come.
    void ShowTooltipRelic(KM_SO_RelicData* relicData, bool showCard,
                          const KM_RelicController* relicController = nullptr);
    void ShowTooltipCard(KM_SO_CardData* cardData, bool showManaCost);
    void ShowTooltipCard(KM_SO_RelicData* relicData);
    void HideTooltips();
    void HideTooltipCard();

    static std::vector<KM_TooltipContent> GetCardEffectTooltipContent(
        const std::vector<KM_SO_CardEffect*>& cardEffects);
    static std::vector<KM_TooltipContent> GetDiscardBehaviorTooltipContent(
        const KM_SO_DiscardBehavior& discardBehavior);
    static std::vector<KM_TooltipContent> GetPerkTooltipContent(const KM_SO_PerkData& perkData);

    // These record the widget that was selected last.
    void SetCardComponent(Ref<KM_CardComponents> components) { selectedCardComponents = components; }
    void SetRelicComponent(Ref<KM_RelicIconScript> icon);
    void SetLevelUpRewardIconComponent(Ref<KM_LevelUpRewardsIconScript> icon);

    Vec2 GetTooltipsSize() const;

    Ref<SceneObject> TextTooltipsHolder() const { return m_TextTooltipsHolder; }
    Ref<KM_CardComponents> SelectedCardComponents() const { return selectedCardComponents; }

private:
    Routine DoShowTooltips(std::vector<KM_TooltipContent> contents);
    void ShowEntry(const KM_TooltipContent& content);
    /// The box that already bears this title, else a free one.
    Ref<KM_TooltipTextUI> TextTooltipFor(const std::string& title);
    /// Opens the tooltips from the pointer towards the middle of the screen.
    void AdjustTooltipsPos();

    Ref<UiRect> m_AllTooltipsHolder;
    Ref<SceneObject> m_TooltipPrefab;
    Ref<SceneObject> m_TextTooltipsHolder;
    std::vector<Ref<KM_TooltipTextUI>> m_ActiveTextTooltips;
    Ref<KM_TooltipCardUI> m_ActiveCardTooltip;
    KM_ObjectPooler m_ObjectPooler;
    Ref<KM_CardComponents> selectedCardComponents;
    Ref<KM_RelicIconScript> selectedIconRelic;
    Ref<KM_LevelUpRewardsIconScript> selectedLevelUpReward;
};
