/*
 * Shows a relic's effects or requirements as a column of search-bar rows and turns the chosen
 * labels back into database assets. The column's state decides which of the two kinds it handles,
 * and the column hands each row its starting asset or id and its remove callback. Rows are pooled:
 * a hidden one stays in the list with its old text, so the check and the getters skip rows that
 * are not active. Run the check before collecting, because a text that matches no label is
 * collected as a null pointer.
 */
#include "editors/relic/relic_requirement_and_effect_ui.h"

#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_effect.h"
#include "content/modules/module.h"
#include "content/widgets/event_editor_search_bar.h"
#include "content/widgets/widget_pool.h"
#include "editors/common/field_rules.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_RelicEditor_RelicRequirementAndEffectSearchBar);
REGISTER_TYPE(KM_RelicEditor_RelicRequirementAndEffectUI);
DESCRIBE_ENUM(KM_RelicEditor_RelicRequirementAndEffectUI::State, EFFECT, REQUIREMENT);

void KM_RelicEditor_RelicRequirementAndEffectSearchBar::Describe(Fields& fields) {
    fields.Required("relicEffectOrReqSearchBar", relicEffectOrReqSearchBar)
        .Required("removeEffectOrReqButton", removeEffectOrReqButton)
        .Required("relicDatabase", relicDatabase);
}

void KM_RelicEditor_RelicRequirementAndEffectSearchBar::OnCreated() {
    removeEffectOrReqButton->onClick.Add(
        this, &KM_RelicEditor_RelicRequirementAndEffectSearchBar::OnRemoveEffectOrReqButtonClicked);
}

// A null effect means a newly added row: it starts blank and unvalidated, so it is not marked
// wrong before anything has been typed.
void KM_RelicEditor_RelicRequirementAndEffectSearchBar::InitEffect(KM_SO_RelicEffect* effect, Action onRemove) {
    Show(relicDatabase->GetRelicEffectDescStringList(), effect ? effect->relicEffectDesc : "", effect != nullptr,
         std::move(onRemove));
}

void KM_RelicEditor_RelicRequirementAndEffectSearchBar::InitCondition(KM_SO_RelicCondition* condition,
                                                                      Action onRemove) {
    Show(relicDatabase->GetRelicConditionDescStringList(), condition ? condition->relicConditionDesc : "",
         condition != nullptr, std::move(onRemove));
}

void KM_RelicEditor_RelicRequirementAndEffectSearchBar::InitUnknown(const std::vector<std::string>& labels,
                                                                    const std::string& rawID, Action onRemove) {
    // Validation is forced on here, since a raw id is not one of the labels and the row should
    // show at once that it needs a choice.
    Show(labels, rawID, true, std::move(onRemove));
}

void KM_RelicEditor_RelicRequirementAndEffectSearchBar::Show(std::vector<std::string> labels, const std::string& text,
                                                             bool validate, Action onRemove) {
    // The labels go in before the text, so that validation has this use's list to work with and
    // not one left from the row's earlier use.
    relicEffectOrReqSearchBar->Init(std::move(labels));
    relicEffectOrReqSearchBar->SetInputValue(text, validate);
    // Replacing the callback matters for a reused row, which would otherwise still run the one
    // from its previous assignment.
    _OnRemoveEffectOrReqButtonClickedAction = std::move(onRemove);
}

// The lookup goes by the label in the bar, not by an id, so the text must match a description in
// the database.
KM_SO_RelicEffect* KM_RelicEditor_RelicRequirementAndEffectSearchBar::GetRelicEffect() const {
    return relicDatabase->GetRelicEffectByDesc(relicEffectOrReqSearchBar->GetSearchBarValue());
}

KM_SO_RelicCondition* KM_RelicEditor_RelicRequirementAndEffectSearchBar::GetRelicCondition() const {
    return relicDatabase->GetRelicConditionByDesc(relicEffectOrReqSearchBar->GetSearchBarValue());
}

void KM_RelicEditor_RelicRequirementAndEffectSearchBar::OnRemoveEffectOrReqButtonClicked() {
    // The callback is copied before it runs, so it stays alive even if the removal leads to the
    // member being replaced. An empty callback makes the click do nothing.
    if (const Action action = _OnRemoveEffectOrReqButtonClickedAction) action();
}

void KM_RelicEditor_RelicRequirementAndEffectUI::Describe(Fields& fields) {
    fields.Required("addRelicEffectOrRequire_Button", addRelicEffectOrRequire_Button)
        .Required("relicRequirementOrEffectSearchBarPrefab", relicRequirementOrEffectSearchBarPrefab)
        .Required("relicRequirementOrEffectHolder", relicRequirementOrEffectHolder)
        .Required("relicDatabase", relicDatabase);
    fields("state", state);
}

void KM_RelicEditor_RelicRequirementAndEffectUI::OnCreated() {
    using Self = KM_RelicEditor_RelicRequirementAndEffectUI;
    // The state is read once, here, to bind the button. It must be set before creation: a later
    // change would reach InitIDList and the check, but the button would go on adding the old kind.
    addRelicEffectOrRequire_Button->onClick.Add(
        this, state == State::EFFECT ? &Self::AddRelicEffect : &Self::AddRelicCondition);
}

// Fills rows from index 0 and then hides the surplus. With five rows showing and two effects
// passed in, rows 0 and 1 are reassigned and rows 2 to 4 are hidden; an empty list hides them all.
void KM_RelicEditor_RelicRequirementAndEffectUI::InitEffectList(const std::vector<KM_SO_RelicEffect*>& effects) {
    for (int i = 0; i < Count(effects); ++i) AssignRelicEffectToButton(i, effects[i]);
    HidePooledWidgetsFrom(relicRequirementOrEffectSearchBarList, Count(effects));
}

void KM_RelicEditor_RelicRequirementAndEffectUI::InitConditionList(
    const std::vector<KM_SO_RelicCondition*>& conditions) {
    for (int i = 0; i < Count(conditions); ++i) AssignRelicConditionToButton(i, conditions[i]);
    HidePooledWidgetsFrom(relicRequirementOrEffectSearchBarList, Count(conditions));
}

void KM_RelicEditor_RelicRequirementAndEffectUI::InitIDList(const std::vector<std::string>& ids) {
    const bool isEffect = state == State::EFFECT;
    for (int i = 0; i < Count(ids); ++i) {
        // Only the lookup for this column's kind is made and the other pointer stays null, so a
        // requirement's id in an effect column is treated as unknown unless an effect has the same
        // id.
        KM_SO_RelicEffect* effect = isEffect ? relicDatabase->GetRelicEffectByID(ids[i]) : nullptr;
        KM_SO_RelicCondition* condition = isEffect ? nullptr : relicDatabase->GetRelicConditionByID(ids[i]);
        if (effect) {
            AssignRelicEffectToButton(i, effect);
        } else if (condition) {
            AssignRelicConditionToButton(i, condition);
        } else {
            // An unknown id keeps its place among the others instead of being dropped, so the user
            // sees it and the check can report it until it is replaced or removed.
            const Ref<Row> row = RowAt(i);
            row->InitUnknown(isEffect ? relicDatabase->GetRelicEffectDescStringList()
                                      : relicDatabase->GetRelicConditionDescStringList(),
                             ids[i], RemoverOf(row));
        }
    }
    HidePooledWidgetsFrom(relicRequirementOrEffectSearchBarList, Count(ids));
}

void KM_RelicEditor_RelicRequirementAndEffectUI::AddRelicEffect() {
    // The number of shown rows serves as the index of the next one, which relies on shown rows
    // being packed at the front. With rows 0 to 2 shown and row 3 hidden, the count is 3 and row 3
    // is reused.
    AssignRelicEffectToButton(GetCurrentRelicRequirementOrEffectCount(), nullptr);
}

void KM_RelicEditor_RelicRequirementAndEffectUI::AddRelicCondition() {
    AssignRelicConditionToButton(GetCurrentRelicRequirementOrEffectCount(), nullptr);
}

auto KM_RelicEditor_RelicRequirementAndEffectUI::AssignRelicEffectToButton(int buttonIndex, KM_SO_RelicEffect* effect)
    -> Ref<Row> {
    const Ref<Row> row = RowAt(buttonIndex);
    row->InitEffect(effect, RemoverOf(row));
    return row;
}

auto KM_RelicEditor_RelicRequirementAndEffectUI::AssignRelicConditionToButton(int buttonIndex,
                                                                              KM_SO_RelicCondition* condition)
    -> Ref<Row> {
    const Ref<Row> row = RowAt(buttonIndex);
    row->InitCondition(condition, RemoverOf(row));
    return row;
}

auto KM_RelicEditor_RelicRequirementAndEffectUI::RowAt(int buttonIndex) -> Ref<Row> {
    return ShowPooledWidget(relicRequirementOrEffectSearchBarList, buttonIndex, relicRequirementOrEffectSearchBarPrefab,
                            relicRequirementOrEffectHolder);
}

Action KM_RelicEditor_RelicRequirementAndEffectUI::RemoverOf(Ref<Row> row) {
    // Captures the row and not its index, because an index would point at a different row once an
    // earlier one is removed. The column is captured as a plain pointer, so it must outlive any
    // click on its rows.
    return [this, row] { DeleteRelicEffectOrRequirement(row); };
}

int KM_RelicEditor_RelicRequirementAndEffectUI::GetCurrentRelicRequirementOrEffectCount() const {
    return CountShownWidgets(relicRequirementOrEffectSearchBarList);
}

void KM_RelicEditor_RelicRequirementAndEffectUI::HideRelicRequirementOrEffectByIndex(int index) {
    // The bound is the size of the whole pool, hidden rows included; a negative index is ignored
    // too. The row keeps its place in the list, unlike a removal, which goes through
    // RemovePooledWidget.
    if (index >= 0 && index < Count(relicRequirementOrEffectSearchBarList)) {
        relicRequirementOrEffectSearchBarList[index]->SetActive(false);
    }
}

void KM_RelicEditor_RelicRequirementAndEffectUI::DeleteRelicEffectOrRequirement(Ref<Row> row) {
    RemovePooledWidget(relicRequirementOrEffectSearchBarList, row);
}

// Goes through all rows instead of stopping at the first bad one, so a single call marks and names
// every problem in the column.
std::string KM_RelicEditor_RelicRequirementAndEffectUI::CheckIfInputValuesAreCorrect() {
    const char* kind = state == State::EFFECT ? "EFFECT" : "REQUIREMENT";
    std::string lines;
    for (const Ref<Row>& row : relicRequirementOrEffectSearchBarList) {
        const Ref<KM_EventEditor_SearchBar> bar = row->relicEffectOrReqSearchBar;
        if (!row->IsActiveSelf() || bar->IsInputValid()) continue;
        // A blank row added by the button was never validated, so the bar's own check is run here
        // to make it show its state.
        bar->CheckIfValueIsAllowed();
        // What the load would name is refused in its words; the editor's own stand for what it does not name.
        const FieldRules::Place place{&KM_SO_Module::relic_data_Asset,
                                      state == State::EFFECT ? "relic_effect" : "require"};
        // The trimmed text is wrapped in a one-element array because the entry stores these ids as
        // a list, and the rule is asked about the value in that shape.
        const std::string problem = FieldRules::LoadedProblem(place, Json::Array({Trim(bar->GetSearchBarValue())}));
        // The fallback joins the kind straight onto the prefix: an unmatched Foo in an effect
        // column gives RELICEFFECT FOR " Foo" NOT FOUND!
        lines += problem.empty() ? fmt::format("RELIC{} FOR \" {}\" NOT FOUND!\n", kind, bar->GetSearchBarValue())
                                 : problem + "\n";
    }
    return lines;
}

// Keeps the order of the rows. An unmatched row adds a null entry instead of being left out, so
// the result has one element for each shown row.
std::vector<KM_SO_RelicEffect*> KM_RelicEditor_RelicRequirementAndEffectUI::GetRelicEffectList() const {
    std::vector<KM_SO_RelicEffect*> effects;
    for (const Ref<Row>& row : relicRequirementOrEffectSearchBarList) {
        if (row->IsActiveSelf()) effects.push_back(row->GetRelicEffect());
    }
    return effects;
}

std::vector<KM_SO_RelicCondition*> KM_RelicEditor_RelicRequirementAndEffectUI::GetRelicConditionList() const {
    std::vector<KM_SO_RelicCondition*> conditions;
    for (const Ref<Row>& row : relicRequirementOrEffectSearchBarList) {
        // As with effects, hidden rows are passed over and an unmatched label yields null, so
        // callers need the check to have come back empty first.
        if (row->IsActiveSelf()) conditions.push_back(row->GetRelicCondition());
    }
    return conditions;
}
