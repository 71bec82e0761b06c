#pragma once

#include "engine/engine.h"

class Button;
class Label;
class UiRect;

/// A heading and the names under it.
struct KM_CreditData {
    void Describe(Fields& fields);
    /// Translated when there is a term for it.
    std::string CreditTitle() const;

    std::string m_CreditTitle;
    std::string m_LocalizationID;
    std::string m_PersonNames;
};

/// Shows one entry of the credits.
class KM_CreditContentUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetData(const std::string& title, const std::string& members);

private:
    Ref<Label> m_TitleText;
    Ref<Label> m_MembersText;
};

/// Rolls the credits until the player leaves, on two panels that take turns.
class KM_CreditUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void _ShowCredit();
    /// Destroys the window.
    void _CloseCredit();

private:
    Routine PreparePanels();
    void OnTouchStarted(bool isOverUI);

    /// The distances between the panels are multiples of its height; its entries may hang below it to close the gaps.
    Ref<UiRect> m_ContentContainer;
    Ref<KM_CreditContentUI> m_CreditContentUIPrefab;
    Ref<Button> m_BackButton;
    float m_ScrollSpeed = 0;
    bool m_IsRolling = false;
    std::vector<Ref<UiRect>> m_CreditPanelList;
    std::vector<Ref<KM_CreditContentUI>> m_NameGroupList;
    float m_PanelHeight = 0;
    std::vector<KM_CreditData> m_CreditDataList;
};
