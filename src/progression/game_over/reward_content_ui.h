#pragma once

#include "core/framework/object_pooler.h"
#include "progression/commanders/commander_data.h"

class Button;
class Image;
class KM_ItemInventoryButton;
class Label;
class Sprite;

/// Presents one unlock of a commander's new level until the player confirms it.
class KM_RewardContentUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowDeckReward(const KM_SO_CommanderData::CommanderDeck& entry);
    void ShowRelicReward(const KM_SO_CommanderData::CommanderRelic& entry);
    /// Shows the entry's base cards only.
    void ShowUnlockableDraftReward(const KM_SO_CommanderData::CommanderUnlockableDraft& entry);
    void HideRewardUI();
    Ref<Button> OKButton() const { return m_OkButton; }

private:
    /// Without an icon the line holds cards.
    void ShowLine(const std::string& text, Sprite* icon);
    Ref<KM_ItemInventoryButton> MakeCardWidget(KM_SO_CardData* card);
    template <class Widget>
    Ref<Widget> TakeWidget(Ref<SceneObject> prefab);

    Sprite* m_DeckRewardIcon = nullptr;
    Sprite* m_RelicRewardIcon = nullptr;
    Ref<SceneObject> m_IconHolder;
    Ref<Image> m_IconImage;
    Ref<Label> m_RewardText;
    Ref<Button> m_OkButton;
    Ref<SceneObject> m_CardsHolder;
    KM_ObjectPoolerManager m_CardPoolerManager;
    Ref<SceneObject> m_SquadCardPrefab, m_SpellCardPrefab, m_UtilityCardPrefab;
};
