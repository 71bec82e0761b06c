/*
 * Keeps a chosen index within a list of texts, and opens a pop-up copied from a template to change
 * it. Show copies the list, puts a blocker beneath it, fills in the items, and then sizes, places
 * and scrolls the result. A pick or a click on the blocker goes through Hide, which also runs when
 * the dropdown is disabled.
 */
#include "engine/ui/dropdown.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

REGISTER_TYPE(Dropdown);

namespace {

constexpr int kListSortingOrder = 30000;

void LiftAboveEverything(SceneObject& object, int order) {
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", m_Options)("value", m_Value)("caption", caption)("list", list);
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisabled() {
    Hide();
    Selectable::OnDisabled();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    // Compares the values after clamping: with three options and the last one chosen, SetValue(7)
    // ends at 2 again and notifies nobody.
    if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the value becomes 0, which is no valid index, so SelectedText checks the
    // range again.
    m_Value = Clamp(index, 0, std::max(0, Count(m_Options) - 1));
    if (caption) caption->SetText(SelectedText());
}

std::string Dropdown::SelectedText() const {
    return m_Value >= 0 && m_Value < Count(m_Options) ? m_Options[m_Value] : std::string();
}

void Dropdown::OnSubmit() {
    if (!AcceptsInput()) return;
    PlayClickSound();
    Show();
}

void Dropdown::Show() {
    // Without options AddItems would return no toggle, and the end of this method needs one.
    if (IsOpen() || !IsLive() || m_Options.empty()) return;
    m_OpenList = Instantiate(list->Object(), list->Object()->Parent());
    m_OpenList->SetName("Dropdown List");
    m_OpenList->SetActive(true);
    LiftAboveEverything(*m_OpenList, kListSortingOrder);
    AddBlocker();

    const Ref<ScrollView> view = m_OpenList->GetComponentInChildren<ScrollView>();
    const Ref<Toggle> chosen = AddItems(*view->content);
    // The heights read below hold only once the new items have been laid out.
    Ui::UpdateLayouts();
    const UiRect& shown = view->viewport ? *view->viewport : view->GetRect();
    // Comes before the scrolling, as it may change the height of the list.
    PlaceList(shown.Height() - view->content->Height());
    view->ScrollIntoView(chosen->GetRect());
    chosen->Select();
}

void Dropdown::Hide() {
    // The members are emptied before anything is destroyed, so IsOpen is already false by then and
    // a nested call finds nothing to do.
    for (const Ref<SceneObject>& object : {std::exchange(m_OpenList, nullptr), std::exchange(m_Blocker, nullptr)}) {
        if (!object) continue;
        if (IsActive()) object->SetActive(false);
        Destroy(object);
    }
}

void Dropdown::AddBlocker() {
    // Covers the whole root canvas one step below the list, so that a click beside the list lands
    // here and closes it.
    m_Blocker = SceneObject::Create("Dropdown Blocker", Canvas::RootOf(*Object())->Object());
    UiRect::Of(*m_Blocker).StretchToParent();
    m_Blocker->AddComponent<LayoutItem>()->SetIgnoreLayout(true);
    LiftAboveEverything(*m_Blocker, kListSortingOrder - 1);
    const Ref<Button> button = m_Blocker->AddComponent<Button>();
    button->navigation.mode = NavigationMode::None;
    button->onClick.Add(this, &Dropdown::Hide);
}

Ref<Toggle> Dropdown::AddItems(UiRect& content) {
    const Ref<Toggle> pattern = content.GetComponentInChildren<Toggle>(true);
    // The pattern belongs to the opened copy, so the template itself keeps its item as it was.
    pattern->SetActive(false);
    Ref<Toggle> chosen;
    for (int index = 0; index < Count(m_Options); ++index) {
        const Ref<Toggle> item = Instantiate(pattern, pattern->Object()->Parent());
        item->Object()->SetName(fmt::format("Item {}", index));
        item->GetComponentInChildren<Label>(true)->SetText(m_Options[index]);
        item->SetIsOnWithoutNotify(index == m_Value);
        item->SetActive(true);
        // The new state of the toggle is ignored, since a press on the chosen item is a pick too.
        // The value is set before onPicked, whose listeners can then read it.
        item->onValueChanged.Add(this, [this, index](bool) {
            Hide();
            Select();
            SetValue(index);
            onPicked.Invoke(index);
        });
        if (index == m_Value) chosen = item;
    }
    return chosen;
}

void Dropdown::PlaceList(float unusedHeight) {
    UiRect& rect = UiRect::Of(*m_OpenList);
    if (unusedHeight > 0) rect.SetSize(rect.Size() - Vec2(0, unusedHeight));
    const Rect onScreen = rect.ScreenRect();
    if (onScreen.y >= 0) return;
    // With no room below, it opens upwards.
    const float bottom = std::min(GetRect().ScreenRect().Max().y, Screen::Size().y - onScreen.height);
    // On a screen 600 high, a list of 450 that starts at -90 under a dropdown whose top is at 400
    // gets min(400, 150) = 150 as its bottom, and so moves up by 240.
    m_OpenList->SetPosition(m_OpenList->Position() + Vec3(0, bottom - onScreen.y, 0));
}
