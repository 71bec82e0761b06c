#pragma once

#include "core/save/card_save_data.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

class KM_CardComponents;
class KM_ItemInventoryGeneralUI;
class KM_SO_CardUISettings;
class KM_SO_GlobalStatsMod;
class KM_SO_Settings;
class Sprite;

/// How every screen outside the battle hand shows a card or a relic. The screen binds one of the four variants with
/// its Init, calls UpdateButtonWithAssignedData, and sets the callbacks it wants.
class KM_ItemInventoryButton : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    /// Presses arrive through the card's button.
    unsigned Interests() const override { return 0; }
    void OnSelect() override;

    /// Redraws everything. A `discountValue` other than 0 is the percentage of a card's price that is paid.
    virtual void UpdateButtonWithAssignedData(int discountValue) = 0;
    virtual void UpdateButtonNameAndDescByAssignedData() = 0;
    virtual void UpdateButtonNameByString(const std::string& name);
    virtual void UpdateButtonNameToID() = 0;
    virtual void UpdateButtonNameToName() = 0;
    /// Shows a description that is not the card's own, for the editor's preview.
    virtual void UpdateButtonDescByData(const std::string& cardDesc, const std::string& cardDiscardBehaviorLocID) = 0;

    /// A hover or long press began.
    virtual void OnEnter() = 0;
    virtual void OnExit();
    virtual void OnClickCard(bool longPress) = 0;
    virtual void OnClickBuy() = 0;
    virtual void OnClickDiscard() = 0;

    /// A press that lasts stands in for hovering.
    void BeginPress();
    void EndPress();

    void SetIndex(int index) { itemButtonIndex = index; }
    void UpdateButtonIconImage(Sprite* sprite);
    void UpdateButtonManaCost(const std::string& text);
    void UpdateRarityIconImage(int rarityTier);
    void ToggleLevelupFrame(bool isLeveledUp);
    void ShowNoManaImage();
    void ShowSoldOutImage();
    void ShowMaxUpgradedImage();
    void HideDisabledImage();
    // Showing adds the action to the button's click; hiding removes every action.
    void ShowDraftingButton(std::function<void()> action);
    void HideDraftingButton();
    void ShowInfoButton(std::function<void()> action);
    void HideInfoButton();

    const std::optional<KM_InventoryMiscData>& AssignedMiscData() const { return m_AssignedMiscData; }
    void SetAssignedMiscData(std::optional<KM_InventoryMiscData> value) { m_AssignedMiscData = std::move(value); }
    Ref<KM_ItemInventoryGeneralUI> ItemInventoryUI() const { return m_ItemInventoryUI; }
    Ref<KM_CardComponents> CardComponents() const { return m_CardComponents; }

    int itemButtonIndex = 0;  ///< Its place in its screen's list, passed back to the callbacks.
    std::function<void()> _mouseExitAction;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;

protected:
    /// Runs a copy of the callback, if it is set: its screen may well rebind the widget in it.
    template <class Callback, class... Args>
    static void Raise(Callback callback, Args... args) {
        if (callback) callback(args...);
    }
    template <class Callback, class Data>
    void RaiseEnter(const Callback& callback, Data* data) {
        if (!IsInteractable()) return;
        Raise(callback, itemButtonIndex, data);
        TakeTooltipSelection();
    }
    bool IsInteractable() const;
    /// `priceMod` is the fraction by which prices are raised; a `percentPaid` of 0 means in full.
    void ShowPrice(int shopCost, float playerPriceMod, float enemyPriceMod, int percentPaid);

    static KM_SO_CardUISettings* CardSprites();
    static KM_SO_GlobalStatsMod* PlayerStatsMod();
    static KM_SO_GlobalStatsMod* EnemyStatsMod();

private:
    Routine PassSelectionToCard();
    void TakeTooltipSelection();
    void ShowOverlay(Sprite* sprite);

    KM_SO_Settings* m_Settings = nullptr;
    std::optional<KM_InventoryMiscData> m_AssignedMiscData;  ///< The deck entry it stands for, if any.
    Ref<KM_ItemInventoryGeneralUI> m_ItemInventoryUI;
    Ref<KM_CardComponents> m_CardComponents;
};

/// The callbacks of the variant `Widget`, which shows a `Data`. Each runs only when set.
template <class Widget, class Data>
struct KM_ItemButtonActions {
    std::function<void(int index, Data*)> _mouseClickAction;
    std::function<void(int index, Data*)> _mouseEnterAction;
    std::function<void(int index, Data*)> _buyButtonClickAction;
    std::function<void(Ref<Widget>, Data*)> _equipButtonClickAction;
    std::function<void(Ref<Widget>, Data*)> _discardButtonClickAction;
};
