/*
 * Offers suggestions while the player types and tells listeners when a value has been settled.
 * Each text change filters the list given to Init and fills a pool of suggestion buttons. Editing
 * then ends in one of two ways: a suggestion is clicked, or the field loses its focus elsewhere.
 * Both check the text, refresh the tint and run the end-edit actions, and isSelectingString keeps
 * a text set by a click from opening the list again.
 */
#include "content/widgets/event_editor_search_bar.h"

#include "content/editor_widgets/editor_forms.h"
#include "content/widgets/widget_pool.h"
#include "engine/data/strings.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_SearchBar);
REGISTER_TYPE(KM_EventEditor_SearchListButton);

namespace {

constexpr int kShortestSearch = 3;
constexpr int kMostSuggestions = 10;

}  // namespace

void KM_EventEditor_SearchListButton::Describe(Fields& fields) {
    fields.Required("button", button).Required("buttonText", buttonText);
}

void KM_EventEditor_SearchListButton::OnFirstFrame() {
    button->onClick.Add(this, &KM_EventEditor_SearchListButton::OnMouseClick);
}

void KM_EventEditor_SearchListButton::AssignString(const std::string& searchString) {
    buttonText->SetText(searchString);
}

void KM_EventEditor_SearchListButton::OnMouseClick() {
    // Runs a copy, so the action stays whole even if the button is given another one during the
    // call.
    if (const Action action = _mouseClickAction) action();
}

void KM_EventEditor_SearchBar::Describe(Fields& fields) {
    fields.Required("searchListTransform", searchListTransform).Required("searchInput", searchInput);
    fields.Required("searchScrollView", searchScrollView)
        .Required("searchListButtonTemplate", searchListButtonTemplate);
}

void KM_EventEditor_SearchBar::OnFirstFrame() {
    searchInput->onValueChanged.Add(this, &KM_EventEditor_SearchBar::OnSearchValueChanged);
    searchInput->onEndEdit.Add(this, &KM_EventEditor_SearchBar::OnEndEdit);
}

void KM_EventEditor_SearchBar::Init(std::vector<std::string> stringList) {
    searchStringList = std::move(stringList);
    searchScrollView->SetActive(false);
}

void KM_EventEditor_SearchBar::AssignOnEndEditAction(Action onEndEditAction) {
    _OnEndEditAction.Add(this, std::move(onEndEditAction));
}

void KM_EventEditor_SearchBar::SetInputValue(const std::string& currentInputValue, bool checkIfValueAllowed) {
    searchInput->SetText(currentInputValue);
    if (checkIfValueAllowed) return CheckIfValueIsAllowed();
    // Without the check the field gets the allowed tint whatever its text, and isInputValid keeps
    // its earlier value.
    EditorForms::Tint(searchInput, true);
}

std::string KM_EventEditor_SearchBar::GetSearchBarValue() const {
    return searchInput->Text();
}

bool KM_EventEditor_SearchBar::IsInputValid() const {
    // The match is exact, including case, although suggestions ignore case. Typing "abc" can
    // suggest "Abc" but isn't itself valid until that entry is taken.
    return std::ranges::find(searchStringList, searchInput->Text()) != searchStringList.end();
}

void KM_EventEditor_SearchBar::CheckIfValueIsAllowed() {
    isInputValid = IsInputValid();
    EditorForms::Tint(searchInput, isInputValid);
}

void KM_EventEditor_SearchBar::OnSearchValueChanged(const std::string& searchValue) {
    // Suggestions need a focused field, a change that doesn't come from a click on a suggestion,
    // and three characters. Decoding first counts characters instead of bytes: two accented
    // letters may take four bytes but are still too short.
    const bool suggests =
        searchInput->IsSelected() && !isSelectingString && Count(DecodeUtf8(searchValue)) >= kShortestSearch;
    searchScrollView->SetActive(suggests);
    if (!suggests) return;
    OpenTowardsRoom();

    const std::string wanted = ToLower(searchValue);
    int matches = 0;
    for (const std::string& value : searchStringList) {
        // The counter doubles as the button's place in the pool, so matches fill places 0, 1, 2
        // and so on in the order of the allowed values.
        if (Contains(ToLower(value), wanted)) AssignStringToButton(matches++, value);
        if (matches == kMostSuggestions) break;
    }
    // Buttons left from a longer result must go: after 7 matches, a search with 3 hides places 3
    // to 6.
    HideRemainingButtonsAfterIndex(matches);
}

void KM_EventEditor_SearchBar::OpenTowardsRoom() {
    // The list hangs below the field, unless that would take it off the bottom of the screen and there is room above.
    UiRect& list = UiRect::Of(*searchScrollView);
    const Rect field = UiRect::Of(*Object()).ScreenRect();
    const float height = list.ScreenRect().height;
    // Screen heights count from the bottom. A field at 50, 40 high, with a list of 200 gives 50 -
    // 200 < 0 below and 50 + 40 + 200 = 290 above, so on a screen 1080 high the list opens
    // upwards. If neither side has room it opens downwards.
    const bool upwards = field.y - height < 0 && field.y + field.height + height <= Screen::Height();
    list.SetAnchorsOnAxis(1, upwards ? 1.0f : 0.0f, upwards ? 1.0f : 0.0f);
    // The pivot is the edge opposite to the direction of opening, so that with a vertical offset
    // of 0 the list starts right at its anchor and grows away from it.
    list.SetPivot({0.5f, upwards ? 0.0f : 1.0f});
    list.SetAnchoredPosition({list.AnchoredPosition().x, 0});
}

Ref<KM_EventEditor_SearchListButton> KM_EventEditor_SearchBar::AssignStringToButton(int buttonIndex,
                                                                                    const std::string& searchString) {
    const auto suggestion =
        ShowPooledWidget(searchListButtonList, buttonIndex, searchListButtonTemplate, searchListTransform);
    suggestion->AssignString(searchString);
    // The text is captured by value, so the click still works if Init replaces the list. A reused
    // button loses its previous action here.
    suggestion->_mouseClickAction = [this, searchString] { ChangeValueAfterSelectingButton(searchString); };
    return suggestion;
}

void KM_EventEditor_SearchBar::HideRemainingButtonsAfterIndex(int index) {
    HidePooledWidgetsFrom(searchListButtonList, index);
}

void KM_EventEditor_SearchBar::ChangeValueAfterSelectingButton(const std::string& buttonStringValue) {
    // Must be set before SetText, so that a change reported by it is treated as one without
    // suggestions.
    isSelectingString = true;
    searchInput->SetText(buttonStringValue);
    HideRemainingButtonsAfterIndex(0);
    // Comes before the listeners run, so they find isInputValid up to date.
    CheckIfValueIsAllowed();
    // Taking the text that is already typed changes nothing, and must not leave the emptied list open.
    searchScrollView->SetActive(false);
    _OnEndEditAction.Invoke();
    isSelectingString = false;
}

void KM_EventEditor_SearchBar::OnEndEdit() {
    bool overList = false;
    for (const Ref<SceneObject>& object : Ui::ObjectsAt(Input::PointerPosition())) {
        Log::Info("{}", object->Tag());
        // Pressing a suggestion takes the focus first; its click follows.
        if (object->Tag() == "SearchListButton") return;
        if (object->Tag() == "SearchListScroll") {
            Log::Info("here");
            // The press landed on the list itself, for instance to scroll it. Editing resumes and
            // the listeners aren't told, because the player hasn't finished.
            searchInput->BeginEditing();
            overList = true;
        }
    }
    if (overList) return;
    CheckIfValueIsAllowed();
    HideRemainingButtonsAfterIndex(0);
    _OnEndEditAction.Invoke();
    searchScrollView->SetActive(false);
}
