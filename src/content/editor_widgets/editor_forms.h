#pragma once

#include "engine/engine.h"

class Json;
class Label;
class TextField;
namespace FieldRules {
struct Place;
}

/// Small things that every form of the editors needs.
namespace EditorForms {

/// White for a text that is accepted, red for one that is not.
void Tint(Ref<TextField> field, bool accepted);
/// The field's number if the loader would take it; the field is tinted accordingly. A comma may stand for the point.
std::optional<float> ReadDecimal(Ref<TextField> field);
std::optional<int> ReadInteger(Ref<TextField> field);
/// What the loader would say of the typed number once saved there, as the log words it, with a line feed; empty when
/// it would say nothing. The field is tinted accordingly.
std::string NumberProblem(Ref<TextField> field, const FieldRules::Place& place, bool isRequired = false);
/// A value of the entry that the loader names is shown as written, not as the stand-in that the game uses, so that a
/// save cannot turn it into the stand-in in silence.
void ShowAsWritten(Ref<TextField> field, const Json& entry, const FieldRules::Place& place);

/// Why an entry or a module cannot have this title; empty when it can.
std::string TitleProblem(const std::string& title, bool isTaken);
/// Shows the problem, if any, under the tinted field. True when there is none.
bool ShowProblem(Ref<TextField> field, Ref<Label> warning, const std::string& problem);

/// Whether any interface object under the pointer, covered or not, has the tag.
bool IsPointerOverTag(const std::string& tag);

/// Asks whether the modder is sure.
void Confirm(const Owner& owner, Action onYes);
/// A notice that has to be acknowledged.
void Tell(const std::string& text);

/// Shows or hides the objects of these components.
void SetShown(bool shown, const auto&... widgets) {
    (widgets->SetActive(shown), ...);
}

}  // namespace EditorForms
