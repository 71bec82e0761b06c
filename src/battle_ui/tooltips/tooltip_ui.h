#pragma once

#include "battle_ui/tooltips/tooltip_content.h"
#include "engine/engine.h"

class KM_ItemInventoryButton;
class KM_RelicInventoryButton;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UtilityCardData;
class KM_SpellInventoryButton;
class KM_SquadInventoryButton;
class KM_UnitModelViewer;
class KM_UtilityInventoryButton;
class Label;
class UiGroup;

/// A tooltip stays invisible from being shown until `FadeIn`, so that it can be laid out and placed unseen.
class KM_TooltipUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Hide() { SetActive(false); }
    void FadeIn();

private:
    Routine DoFadeIn();

    Ref<UiGroup> m_CanvasGroup;
    RoutineHandle fadeInCoroutine;
};

class KM_TooltipTextUI final : public KM_TooltipUI {
public:
    void Describe(Fields& fields) override;

    void Show(const KM_TooltipTextContent& content);
    const std::string& GetTitleString() const;

private:
    Ref<Label> m_TitleText;
    Ref<Label> m_DescText;
    Ref<Label> m_FlavorText;
};

/// The picture of a card or relic: four menu widgets, of which one shows.
class KM_TooltipCardUI final : public KM_TooltipUI {
public:
    void Describe(Fields& fields) override;

    void AssignSquad(KM_SO_SquadData* squadData, Ref<KM_UnitModelViewer> unitModelViewer, bool showManaCost);
    void AssignSpell(KM_SO_SpellData* spellData, bool showManaCost);
    void AssignUtility(KM_SO_UtilityCardData* utilityCardData, bool showManaCost);
    void AssignRelic(KM_SO_RelicData* relicData);
    void Show(float scale);
    /// Hands back the rig that the squad picture borrowed, if any.
    void ReturnRig();

    Ref<KM_SquadInventoryButton> SquadPreviewCard() const { return m_SquadPreviewCard; }
    Ref<KM_SpellInventoryButton> SpellPreviewCard() const { return m_SpellPreviewCard; }
    Ref<KM_UtilityInventoryButton> UtilityPreviewCard() const { return m_UtilityPreviewCard; }
    Ref<KM_RelicInventoryButton> RelicPreviewCard() const { return m_RelicPreviewCard; }

private:
    void Present(KM_ItemInventoryButton& shown, bool showManaCost);

    Ref<KM_SquadInventoryButton> m_SquadPreviewCard;
    Ref<KM_SpellInventoryButton> m_SpellPreviewCard;
    Ref<KM_UtilityInventoryButton> m_UtilityPreviewCard;
    Ref<KM_RelicInventoryButton> m_RelicPreviewCard;
};
