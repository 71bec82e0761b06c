#pragma once

#include "engine/engine.h"

class Button;
class KM_EventEditor_SearchBar;

/// A search bar with a button that removes it.
class SearchRow : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<KM_EventEditor_SearchBar> searchBar;
    Ref<Button> removeButton;
};

/// A list of values, each picked from the same labels, with a button that adds an empty row.
/// Rows are kept and reused: the shown ones come first, the hidden ones wait after them.
class SearchRowList : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// One row to a value; a value that is not among the labels is shown in red.
    void Show(std::vector<std::string> labels, const std::vector<std::string>& values);
    Ref<SearchRow> AddRow(const std::string& value);
    /// Destroys the row.
    void RemoveRow(Ref<SearchRow> row);

    /// The texts of the shown rows, top to bottom.
    std::vector<std::string> Values() const;
    /// Those that are not among the labels. Their rows turn red.
    std::vector<std::string> FlagUnknownValues();

    /// The modder has finished editing a row, or removed one.
    Event<> onChanged;

private:
    /// Row `index` shows the value: a hidden row is reused, a new one made only past the end.
    Ref<SearchRow> ShowRow(int index, const std::string& value);

    Ref<Button> m_AddButton;
    Ref<SearchRow> m_RowTemplate;
    Ref<SceneObject> m_RowHolder;
    std::vector<Ref<SearchRow>> m_Rows;
    std::vector<std::string> m_Labels;
    int m_Shown = 0;
};
