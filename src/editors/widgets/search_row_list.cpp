/*
 * Edits a list of strings through a pool of search rows, of which the first m_Shown hold the
 * values. Show and AddRow both fill rows through ShowRow, while the read methods stop at m_Shown
 * and so skip hidden rows. Handlers attached to each new row raise onChanged.
 */
#include "editors/widgets/search_row_list.h"

#include "content/widgets/event_editor_search_bar.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(SearchRow);
REGISTER_TYPE(SearchRowList);

void SearchRow::Describe(Fields& fields) {
    fields.Required("searchBar", searchBar).Required("removeButton", removeButton);
}

void SearchRowList::Describe(Fields& fields) {
    fields.Required("m_AddButton", m_AddButton)
        .Required("m_RowTemplate", m_RowTemplate)
        .Required("m_RowHolder", m_RowHolder);
}

void SearchRowList::OnCreated() {
    m_AddButton->onClick.Add(this, [this] { AddRow(""); });
}

void SearchRowList::Show(std::vector<std::string> labels, const std::vector<std::string>& values) {
    // Must precede the rows, because ShowRow hands m_Labels to each search bar.
    m_Labels = std::move(labels);
    for (int i = 0; i < Count(values); ++i) ShowRow(i, values[i]);
    // With five rows and three values, rows 3 and 4 are hidden, and the next AddRow reuses row 3.
    for (int i = Count(values); i < Count(m_Rows); ++i) m_Rows[i]->SetActive(false);
    m_Shown = Count(values);
}

Ref<SearchRow> SearchRowList::AddRow(const std::string& value) {
    const Ref<SearchRow> row = ShowRow(m_Shown, value);
    ++m_Shown;
    return row;
}

Ref<SearchRow> SearchRowList::ShowRow(int index, const std::string& value) {
    if (index >= Count(m_Rows)) {
        // Handlers are attached only when a row is made, so reusing it does not add them twice.
        // The remove handler captures the row and not its index, which shifts when an earlier row
        // goes.
        const Ref<SearchRow> made = m_Rows.emplace_back(Instantiate(m_RowTemplate, m_RowHolder));
        made->searchBar->AssignOnEndEditAction([this] { onChanged.Invoke(); });
        made->removeButton->onClick.Add(this, [this, made] {
            RemoveRow(made);
            onChanged.Invoke();
        });
    }
    const Ref<SearchRow> row = m_Rows[index];
    row->SetActive(true);
    row->searchBar->Init(m_Labels);
    row->searchBar->SetInputValue(value, !value.empty());
    return row;
}

void SearchRowList::RemoveRow(Ref<SearchRow> row) {
    const auto found = std::ranges::find(m_Rows, row);
    if (found == m_Rows.end()) return;
    // Only a shown row lowers the count. This is decided before the erase, which invalidates the
    // iterator.
    if (found - m_Rows.begin() < m_Shown) --m_Shown;
    m_Rows.erase(found);
    row->SetActive(false);
    Destroy(row->Object());
}

std::vector<std::string> SearchRowList::Values() const {
    std::vector<std::string> values;
    for (int i = 0; i < m_Shown; ++i) values.push_back(m_Rows[i]->searchBar->GetSearchBarValue());
    return values;
}

std::vector<std::string> SearchRowList::FlagUnknownValues() {
    std::vector<std::string> unknown;
    for (int i = 0; i < m_Shown; ++i) {
        const Ref<SearchRow>& row = m_Rows[i];
        row->searchBar->CheckIfValueIsAllowed();
        if (!row->searchBar->isInputValid) unknown.push_back(row->searchBar->GetSearchBarValue());
    }
    return unknown;
}
