#pragma once

#include "engine/engine.h"

class Button;
class KM_EventEditor_SearchBar;
class KM_SO_RelicCondition;
class KM_SO_RelicDatabase;
class KM_SO_RelicEffect;

/// One row of a relic's effects or requirements: a label picked from the prepared assets, and a remove button.
class KM_RelicEditor_RelicRequirementAndEffectSearchBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitEffect(KM_SO_RelicEffect* effect, Action onRemove);
    void InitCondition(KM_SO_RelicCondition* condition, Action onRemove);
    /// For an id that the file holds but the database lacks: shown as it is, in red.
    void InitUnknown(const std::vector<std::string>& labels, const std::string& rawID, Action onRemove);
    /// The asset whose label is the typed text, or null.
    KM_SO_RelicEffect* GetRelicEffect() const;
    KM_SO_RelicCondition* GetRelicCondition() const;

    Ref<KM_EventEditor_SearchBar> relicEffectOrReqSearchBar;
    Ref<Button> removeEffectOrReqButton;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    Action _OnRemoveEffectOrReqButtonClickedAction;

private:
    void Show(std::vector<std::string> labels, const std::string& text, bool validate, Action onRemove);
    void OnRemoveEffectOrReqButtonClicked();
};

/// The column of a relic's effects, or of its requirements. Rows are kept when fewer are needed, only hidden.
class KM_RelicEditor_RelicRequirementAndEffectUI final : public Component {
public:
    enum class State { EFFECT = 0, REQUIREMENT = 1 };
    using Row = KM_RelicEditor_RelicRequirementAndEffectSearchBar;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitEffectList(const std::vector<KM_SO_RelicEffect*>& effects);
    void InitConditionList(const std::vector<KM_SO_RelicCondition*>& conditions);
    /// Shows the ids of a relic's entry: by their labels, or as they are when nothing has that id.
    void InitIDList(const std::vector<std::string>& ids);
    void AddRelicEffect();
    void AddRelicCondition();
    Ref<Row> AssignRelicEffectToButton(int buttonIndex, KM_SO_RelicEffect* effect);
    Ref<Row> AssignRelicConditionToButton(int buttonIndex, KM_SO_RelicCondition* condition);
    int GetCurrentRelicRequirementOrEffectCount() const;
    /// Hides that one row; an index past the end hides nothing.
    void HideRelicRequirementOrEffectByIndex(int index);
    void DeleteRelicEffectOrRequirement(Ref<Row> row);
    /// One line for each shown row whose text is no label; empty when there is none.
    std::string CheckIfInputValuesAreCorrect();
    std::vector<KM_SO_RelicEffect*> GetRelicEffectList() const;
    std::vector<KM_SO_RelicCondition*> GetRelicConditionList() const;

    State state = State::EFFECT;

private:
    Ref<Row> RowAt(int buttonIndex);
    Action RemoverOf(Ref<Row> row);

    Ref<Button> addRelicEffectOrRequire_Button;
    std::vector<Ref<Row>> relicRequirementOrEffectSearchBarList;
    Ref<Row> relicRequirementOrEffectSearchBarPrefab;
    Ref<SceneObject> relicRequirementOrEffectHolder;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
};
