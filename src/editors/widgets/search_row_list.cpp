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
    m_Labels = std::move(labels);
    while (!m_Rows.empty()) RemoveRow(m_Rows.back());
    for (const std::string& value : values) AddRow(value);
}

Ref<SearchRow> SearchRowList::AddRow(const std::string& value) {
    const Ref<SearchRow> row = m_Rows.emplace_back(Instantiate(m_RowTemplate, m_RowHolder));
    row->searchBar->Init(m_Labels);
    row->searchBar->SetInputValue(value, !value.empty());
    row->searchBar->AssignOnEndEditAction([this] { onChanged.Invoke(); });
    row->removeButton->onClick.Add(this, [this, row] {
        RemoveRow(row);
        onChanged.Invoke();
    });
    return row;
}

void SearchRowList::RemoveRow(Ref<SearchRow> row) {
    std::erase(m_Rows, row);
    row->SetActive(false);
    Destroy(row->Object());
}

std::vector<std::string> SearchRowList::Values() const {
    std::vector<std::string> values;
    for (const Ref<SearchRow>& row : m_Rows) values.push_back(row->searchBar->GetSearchBarValue());
    return values;
}

std::vector<std::string> SearchRowList::FlagUnknownValues() {
    std::vector<std::string> unknown;
    for (const Ref<SearchRow>& row : m_Rows) {
        row->searchBar->CheckIfValueIsAllowed();
        if (!row->searchBar->isInputValid) unknown.push_back(row->searchBar->GetSearchBarValue());
    }
    return unknown;
}
