/*
 * Rolls the credits upward on two matching panels. _ShowCredit opens the window and starts
 * PreparePanels, which fills the content container, copies it and places the pair. OnFrame then
 * moves both and sends a panel that has left the top back below the other. m_IsRolling gates the
 * movement, and m_CreditPanelList stays empty until the panels are ready. Closing hands the
 * selection back to the settings and destroys the window.
 */
#include "frontend/settings/credit_ui.h"

#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/menu/main_menu_ui.h"
#include "frontend/menu/menu_actions.h"
#include "frontend/settings/settings_ui.h"

REGISTER_TYPE(KM_CreditContentUI);
REGISTER_TYPE(KM_CreditUI);

namespace {

// In panel heights.
constexpr float kFirstStart = -0.1f;
constexpr float kSecondStart = -1.8f;
constexpr float kOutOfSight = 2;
constexpr float kRejoinGap = 2.3f;

void PlaceAt(UiRect& panel, float y) {
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, y});
}

}  // namespace

void KM_CreditData::Describe(Fields& fields) {
    fields("m_CreditTitle", m_CreditTitle)("m_LocalizationID", m_LocalizationID)("m_PersonNames", m_PersonNames);
}

std::string KM_CreditData::CreditTitle() const {
    if (m_LocalizationID.empty()) return m_CreditTitle;
    return KM_Localizer::FindTranslation_Term(m_LocalizationID).value_or(m_CreditTitle);
}

void KM_CreditContentUI::Describe(Fields& fields) {
    fields.Required("m_TitleText", m_TitleText).Required("m_MembersText", m_MembersText);
}

void KM_CreditContentUI::SetData(const std::string& title, const std::string& members) {
    m_TitleText->SetText(title);
    m_MembersText->SetText(members);
}

void KM_CreditUI::Describe(Fields& fields) {
    fields.Required("m_ContentContainer", m_ContentContainer).Required("m_BackButton", m_BackButton);
    fields.Required("m_CreditContentUIPrefab", m_CreditContentUIPrefab);
    fields("m_ScrollSpeed", m_ScrollSpeed)("m_CreditDataList", m_CreditDataList);
}

void KM_CreditUI::OnFirstFrame() {
    m_BackButton->onClick.Add(this, &KM_CreditUI::_CloseCredit);
    KM_InputManager::TouchStarted().Add(this, &KM_CreditUI::OnTouchStarted);
    KM_InputManager::EscapeButtonPressed().Add(this, [this] { MenuActions::PressOnEscape(*m_BackButton); });
}

void KM_CreditUI::OnFrame() {
    if (!m_IsRolling) return;
    for (const Ref<UiRect>& panel : m_CreditPanelList) {
        PlaceAt(*panel, panel->AnchoredPosition().y + m_ScrollSpeed * Time::RealDelta());
        // In panel heights, the first panel starts at -0.1 and the second at -1.8. When the first
        // passes 2, the second is near 0.3, so the first goes to about -2.0. From then on the gap
        // stays near 2.3 instead of the initial 1.7.
        if (panel->AnchoredPosition().y <= kOutOfSight * m_PanelHeight) continue;
        const Ref<UiRect> other =
            panel == m_CreditPanelList.front() ? m_CreditPanelList.back() : m_CreditPanelList.front();
        panel->Object()->SetAsLastSibling();
        PlaceAt(*panel, other->AnchoredPosition().y - kRejoinGap * m_PanelHeight);
    }
}

void KM_CreditUI::_ShowCredit() {
    SetActive(true);
    KM_GameStateManager::Enter(KM_GameStateManager::State::CREDITS);
    m_BackButton->Select();
    StartRoutine(PreparePanels());
    // Rolling may be switched on before the panels exist, since OnFrame then finds an empty list
    // and moves nothing.
    m_IsRolling = true;
}

void KM_CreditUI::_CloseCredit() {
    m_IsRolling = false;
    KM_GameStateManager::Enter(KM_GameStateManager::State::MAIN_MENU);
    // The menu is looked up through the parent, so this has to come before the window is
    // destroyed.
    if (const auto menu = GetComponentInParent<KM_MainMenuUI>(); menu && menu->m_settingsUI)
        menu->m_settingsUI->CreditsButton()->Select();
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

Routine KM_CreditUI::PreparePanels() {
    for (int i = 0; i < Count(m_CreditDataList); ++i) {
        // Entries of an earlier run are reused; i equals the count only when the next one has yet
        // to be made.
        if (i == Count(m_NameGroupList))
            m_NameGroupList.push_back(Instantiate(m_CreditContentUIPrefab, m_ContentContainer->Object()));
        m_NameGroupList[i]->SetData(m_CreditDataList[i].CreditTitle(), m_CreditDataList[i].m_PersonNames);
    }
    co_await WaitFrame();

    // Runs once, and after the entries are filled, so that the copy carries them. OnFrame finds
    // the other panel by front and back, which works for exactly two.
    if (m_CreditPanelList.empty()) {
        m_CreditPanelList.push_back(m_ContentContainer);
        m_CreditPanelList.push_back(Instantiate(m_ContentContainer, m_ContentContainer->Object()->Parent()));
    }
    m_PanelHeight = m_ContentContainer->SizeDelta().y;
    PlaceAt(*m_CreditPanelList.front(), kFirstStart * m_PanelHeight);
    PlaceAt(*m_CreditPanelList.back(), kSecondStart * m_PanelHeight);
}

// A touch on the interface pauses the roll or resumes it from where the panels stand; other
// touches are ignored.
void KM_CreditUI::OnTouchStarted(bool isOverUI) {
    if (isOverUI) m_IsRolling = !m_IsRolling;
}
