#pragma once

#include "engine/data/json.h"
#include "engine/engine.h"

class Button;
class KM_CardEditor_SfxSearchBar;
class KM_CardEditor_SpellEffectUI;
class KM_EventEditor_SearchBar;
class KM_JSONManager;
class KM_SO_CardData;
class KM_SO_CardEffectsDatabase;
class KM_SO_SpellData;
class KM_SO_SpellDatabase;
class Label;
class Toggle;

/// What only spells have: damage, aim, spell effects, the visual effect and the sound.
class KM_CardEditor_SpellEditorUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitSpell(KM_SO_SpellData* spellData);
    bool CheckIfAllFieldIsAllowed();
    void Save();
    void Revert();
    void Back();

    Ref<KM_JSONManager> jsonManager;
    /// The spell as built again from what was written.
    std::function<void(KM_SO_CardData*)> onSaved;

private:
    /// Writes every form of the page into the spell's record.
    void WriteForms(Json& record) const;

    KM_SO_SpellData* originalSpellData = nullptr;
    /// The record as the file held it, and as the forms wrote it, when they were filled.
    Json m_Written;
    Json m_Shown;
    Ref<KM_CardEditor_SpellEffectUI> spellEffectUI;
    Ref<KM_EventEditor_SearchBar> visualEffectSearchBar;
    Ref<KM_CardEditor_SfxSearchBar> sfxSearchBar;
    Ref<Toggle> isDamagingSpell_Toggle;
    Ref<Toggle> spellTargeting_Anywhere_Toggle;
    Ref<Toggle> spellTargeting_Summons_Toggle;
    Ref<Label> consoleText;
    Ref<Button> saveButton;
    Ref<Button> revertButton;
    Ref<Button> exitSpellEditorButton;
    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
};
