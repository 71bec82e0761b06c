#pragma once

#include "engine/engine.h"
#include "frontend/menu/menu_actions.h"
#include "progression/buffs/buff_bonus_item.h"

class Button;

/// The window that offers three buffs, once per run.
class KM_BuffBonusUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Destroys the window instead when the offer has already been dealt with in this run.
    void ShowBuffBonusUI();
    /// Applies the chosen offer and destroys the window.
    void HideBuffBonusUI();

private:
    void AddItem(const KM_SO_BuffBonusItemDescription& offer);
    void OnCloseButtonListener();
    void BuyBuffBonusItemOnClick(const KM_SO_BuffBonusItemDescription& offer);
    void WatchVideoBuffBonusItemOnClick(const KM_SO_BuffBonusItemDescription& offer);
    void OnEnterGameBuffClick(const KM_SO_BuffBonusItemDescription& offer);
    void CheckBuff();

    Ref<Button> _closeButton;
    Ref<SceneObject> _buffBonusItemPrefab;
    Ref<SceneObject> _buffBonusGroup;
    MenuActions::BackKey m_BackKey;
};
