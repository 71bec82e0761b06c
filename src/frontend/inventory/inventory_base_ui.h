#pragma once

#include "engine/engine.h"

class Button;
class Canvas;
class KM_InfoPanel;
class KM_ItemInventoryButton;
class KM_RelicInventoryButton;
class KM_SlotPanel;
class KM_SpellInventoryButton;
class KM_SquadInventoryButton;
class KM_UtilityInventoryButton;
class UiRect;
enum class KM_CardType;

/// The base of the screens that show a scrolling grid of cards and relics. It keeps one pool of widgets per kind,
/// which the screens fill, and lends unit previews only to the squads in view.
class KM_InventoryBaseUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Call once, before anything else.
    virtual void Init();
    virtual void OnScrollValueChanged(float value);
    /// Refreshes the texts of the widgets of one kind.
    virtual void ChangeCardLanguage(KM_CardType cardType);
    virtual void ChangeRelicLanguage();
    virtual void ShowInventoryUI();
    virtual void HideInventoryUI();

    /// Replaces what the back button does.
    void DelegateOnQuitAction(Action exitAction);
    bool IsInventroyUIActive() const;

    Ref<Canvas> m_canvasMain;
    Ref<Button> backButton;

protected:
    void ManageVisibleUnitModels();
    void HideUsedUnitModelViewers();
    bool IsCardVisibleInScrollView(const UiRect& card) const;
    bool CheckIfFloatingCardInfoPositionIsOutOfScreen(Ref<SceneObject> cardInfoObject) const;

    /// Shows the pool's widget at that index, or a new one when the pool ends there.
    template <class Widget>
    static Ref<Widget> TakeWidget(std::vector<Ref<Widget>>& pool, int index, Ref<Widget> prefab,
                                  Ref<SceneObject> parent) {
        if (index >= Count(pool)) pool.push_back(Instantiate(prefab, parent));
        pool.at(index)->SetActive(true);
        return pool[index];
    }

    /// These clear the widgets' click actions; squads also give back their previews.
    void CleanSquadButtonList();
    void CleanSpellButtonList();
    void CleanUtilityButtonList();
    void CleanRelicButtonList();

    /// An index past the end of the pool is ignored.
    void ShowSquadButtonByIndex(int index);
    void ShowSpellButtonByIndex(int index);
    void ShowUtilityButtonByIndex(int index);
    void ShowRelicButtonByIndex(int index);
    void HideSquadButtonByIndex(int index);
    void HideSpellButtonByIndex(int index);
    void HideUtilityButtonByIndex(int index);
    void HideRelicButtonByIndex(int index);
    /// A widget that is not in the pool is ignored.
    void HideSquadButtonByReference(Ref<KM_SquadInventoryButton> widget);
    void HideSpellButtonByReference(Ref<KM_SpellInventoryButton> widget);
    void HideUtilityButtonByReference(Ref<KM_UtilityInventoryButton> widget);
    void HideRelicButtonByReference(Ref<KM_RelicInventoryButton> widget);
    void HideAllSquadButton();
    void HideAllSpellButton();
    void HideAllUtilityButton();
    void HideAllRelicButton();

    /// Gives each widget its place in the pool as its index.
    void RearrangeSquadButtonListIndex();
    void RearrangeRelicButtonListIndex();

    Ref<KM_InfoPanel> infoPanel;
    Ref<KM_SlotPanel> slotPanel;
    std::vector<Ref<KM_SquadInventoryButton>> squadButtonList;
    std::vector<Ref<KM_SpellInventoryButton>> spellButtonList;
    std::vector<Ref<KM_UtilityInventoryButton>> utilityButtonList;
    std::vector<Ref<KM_RelicInventoryButton>> relicButtonList;
    std::vector<Ref<KM_ItemInventoryButton>> itemButtonList;  ///< The widgets now shown, in display order.
    Ref<KM_SquadInventoryButton> squadButtonPrefab;
    Ref<KM_SpellInventoryButton> spellButtonPrefab;
    Ref<KM_UtilityInventoryButton> utilityButtonPrefab;
    Ref<KM_RelicInventoryButton> relicButtonPrefab;
};
