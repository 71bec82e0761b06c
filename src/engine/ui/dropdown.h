#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

class Label;

/// Picks one of a list of texts. Opening it shows a copy of `list`, named "Dropdown List", above everything else.
class Dropdown final : public Selectable {
public:
    Event<int> onValueChanged;
    /// A choice from the open list, even of the option already chosen.
    Event<int> onPicked;
    Ref<Label> caption;
    /// An inactive child holding a scroll view, whose content lays out one item: a toggle with a label in it.
    Ref<UiRect> list;

    const std::vector<std::string>& Options() const { return m_Options; }
    /// These keep the value within the list, and notify nobody.
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option) { AddOptions({std::move(option)}); }
    void ClearOptions() { SetOptions({}); }

    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// The chosen option; empty when there is none.
    std::string SelectedText() const;

    void Show();
    void Hide();
    bool IsOpen() const { return static_cast<bool>(m_OpenList); }
    Ref<SceneObject> OpenList() const { return m_OpenList; }

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void AddBlocker();
    Ref<Toggle> AddItems(UiRect& content);
    void PlaceList(float unusedHeight);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<SceneObject> m_OpenList;
    Ref<SceneObject> m_Blocker;
};
