#pragma once

#include "engine/engine.h"

class Button;

/// A scrolling list of text buttons with an add button. To fill it, add entries 0 to n - 1 and then disable from n.
class KM_BrowserUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowBrowser(const std::string& addNewButtonTextString, Action onAddNewButtonClickAction);
    void HideBrowser();
    void AddButtonToList(int index, const std::string& buttonText, Action onClickAction);
    void DisableUnusedButtons(int index);

    Ref<Button> addNewButton;
};
