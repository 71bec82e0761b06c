/*
 * Reads, checks and marks the text fields of the editors, and opens their dialogs. The rules about
 * values come from FieldRules and ModuleEntry, and the functions here turn the verdicts into a
 * tint, a message or an optional number. The tint is the state they share: each check sets it
 * anew, so the last check on a field decides its colour.
 */
#include "content/editor_widgets/editor_forms.h"

#include "content/loading/module_entry.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "editors/common/field_rules.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"

namespace EditorForms {
namespace {

template <class Number>
std::optional<Number> Checked(Ref<TextField> field, std::optional<Number> number) {
    // The limit holds for both signs. The cast comes before abs because the lowest int has no
    // positive counterpart in int.
    if (number && std::abs(static_cast<double>(*number)) > ModuleEntry::kLargestNumber) number.reset();
    Tint(field, number.has_value());
    return number;
}

}  // namespace

void Tint(Ref<TextField> field, bool accepted) {
    field->TargetImage()->color = accepted ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
}

std::optional<float> ReadDecimal(Ref<TextField> field) {
    // The text "1,5" is parsed as "1.5"; the field itself keeps its comma.
    return Checked(field, ParseFloat(ReplaceAll(field->Text(), ",", ".")));
}

std::optional<int> ReadInteger(Ref<TextField> field) {
    return Checked(field, ParseInt(field->Text()));
}

std::string NumberProblem(Ref<TextField> field, const FieldRules::Place& place, bool isRequired) {
    const std::string problem = FieldRules::NumberProblem(place, field->Text(), isRequired);
    Tint(field, problem.empty());
    // The line feed lets callers join several problems; an empty result stays empty, so it still
    // means no problem.
    return problem.empty() ? problem : problem + "\n";
}

void ShowAsWritten(Ref<TextField> field, const Json& entry, const FieldRules::Place& place) {
    const Json* value = entry.Find(place.key);
    // An absent key or an accepted value leaves the field as it is. A null skips the check and is
    // always shown.
    if (!value || (!value->IsNull() && FieldRules::ValueProblem(place, *value).empty())) return;
    // A null that the file holds is shown too: the game reads it as left out, and a save would put a number there.
    field->SetText(value->IsNull()                         ? "null"
                   : value->IsObject() || value->IsArray() ? value->Dump()
                                                           : value->AsString());
    Tint(field, false);
}

// Reports one problem at a time: emptiness first, then the naming rules, then a duplicate.
std::string TitleProblem(const std::string& title, bool isTaken) {
    if (title.empty()) return "Title can't be empty!";
    if (std::string problem = FieldRules::NameProblem(title); !problem.empty()) return problem;
    return isTaken ? "That title already exist!" : "";
}

bool ShowProblem(Ref<TextField> field, Ref<Label> warning, const std::string& problem) {
    warning->SetText(problem);
    Tint(field, problem.empty());
    return problem.empty();
}

bool IsPointerOverTag(const std::string& tag) {
    return std::ranges::any_of(Ui::ObjectsAt(Input::PointerPosition()),
                               [&](const Ref<SceneObject>& object) { return object->Tag() == tag; });
}

void Confirm(const Owner& owner, Action onYes) {
    // Holds its own copy of onYes, so the answer may come after Confirm has returned. A no does
    // nothing.
    const auto answer = [onYes](bool yes) {
        if (yes) onYes();
    };
    KM_WindowsManager::ConfirmationUI()->Show(KM_Localizer::GetTranslation_Term("GeneralUI/confirmationtext"), owner,
                                              answer, true);
}

void Tell(const std::string& text) {
    // What the editors tell quotes the module's texts, whose tags must show as they were typed.
    KM_WindowsManager::ConfirmationUI()->Show(text, {}, {}, false, true);
}

}  // namespace EditorForms
