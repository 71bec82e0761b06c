#pragma once

#include "engine/data/json.h"
#include "engine/engine.h"

class Button;
class KM_Editor_UIGroup_TextContent;
class KM_GameEditor_UIGroup_IconContent;
class KM_JSONManager;
class KM_RelicEditor_RelicRequirementAndEffectUI;
class KM_RelicEditor_UIGroup_RelicStatContent;
class KM_RelicInventoryButton;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;
class KM_SO_Settings;
class Label;
class ModuleEdit;

/// The page of one relic: its texts, icon, figures, effects and requirements, beside the relic as players see it.
class KM_InGameRelicEditorUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowRelicEditor(KM_SO_RelicData* relic);
    /// Checks the whole page, then writes it in one go; the relic in memory follows what was written.
    void Save();
    void Revert();

    bool CheckIfAllFieldIsAllowed();
    void SaveTextContent(ModuleEdit& edit, const std::string& savetarget, const std::string& content);
    void SaveRelicIconContent(ModuleEdit& edit, const std::string& relicImageID);
    void SaveRelicStats(ModuleEdit& edit);
    void SaveRelicEffectAndRequirements(ModuleEdit& edit);

    void InitTextContent();
    void InitImageContent();
    void InitStatsContent();
    void InitRequirementAndEffectContent();
    void StartEditRelicIcon();
    void ChangeRelicPreviewIcon();
    void ChangeRelicTitle();
    void ChangeRelicStats();

    KM_SO_RelicData* originalRelicData = nullptr;
    Ref<KM_JSONManager> jsonManager;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    KM_SO_Settings* SO_Settings = nullptr;
    Ref<Button> saveButton;
    Ref<Button> revertButton;
    Ref<Button> exitRelicEditorButton;
    Ref<KM_Editor_UIGroup_TextContent> nameEditorUI;
    Ref<KM_Editor_UIGroup_TextContent> descEditorUI;
    Ref<KM_GameEditor_UIGroup_IconContent> relicIconContentEditorUI;
    Ref<KM_RelicEditor_UIGroup_RelicStatContent> relicStatContent;
    Ref<KM_RelicEditor_RelicRequirementAndEffectUI> relicEffectListUI;
    Ref<KM_RelicEditor_RelicRequirementAndEffectUI> relicConditionListUI;
    Ref<KM_RelicInventoryButton> relicPreviewCard;
    Ref<Label> consoleText;

private:
    /// Writes every form of the page into the relic's entry.
    void WriteForms(ModuleEdit& edit);
    /// Notes the entry as the file holds it and as the forms just filled would write it.
    void NoteWhatIsShown();
    /// Makes the record what the module's file now says.
    void TakeOverWrittenEntry(ModuleEdit& edit);

    Json m_Written;
    Json m_Shown;
};
