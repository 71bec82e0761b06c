#pragma once

#include "engine/engine.h"

class KM_JSONManager;
class KM_SO_CardData;
class KM_SO_CardDatabase;
class KM_SO_Factions;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;
class KM_TitleEditorBase;
class ModuleEdit;
class Json;
class Toggle;
enum class KM_CardType;

/// The window where cards of the edited module are made, renamed, cloned, deleted and opened.
/// Each of these writes the module's files at once.
class KM_CardEditor_CardEditorControlMenu final : public Component {
public:
    enum class State { CREATE = 0, EDIT = 1 };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(std::function<void(KM_SO_CardData*)> OnEditCardClick, Action onClose);
    void ShowCardEditor_Create();
    void ShowCardEditor_Edit(KM_SO_CardData* cardData);

    void Confirm();
    void EditCard();
    void DeleteCard();
    void CloneCard();
    void PrepareConfirmChangeID();
    void OnSquadToggleValueChanged(bool isOn);

    /// What the id window acts on, and whether it is making a new card.
    State CurrentState() const { return state; }
    KM_SO_CardData* OriginalCardData() const { return originalCardData; }

    std::function<void(KM_SO_CardData*)> _OnEditCardClick;
    Action _OnClose;
    Ref<KM_JSONManager> jsonManager;

private:
    void AddCard();
    void ChangeCardID();
    /// Renames an evolution target in every record of the type's file; an empty new id removes it.
    /// Gives the ids of the records that were changed.
    std::vector<std::string> ChangeAllEvolutionTargetID(ModuleEdit& edit, KM_CardType type,
                                                        const std::string& oldCardID, const std::string& newCardID);
    void ProcessCardNodeEvolutionTargetID(const std::string& oldCardID, const std::string& newCardID, Json& cardNode,
                                          std::vector<std::string>& changed);
    /// The same change on the cards in memory, once the files hold it.
    void ChangeEvolutionTargetsInMemory(KM_CardType type, const std::vector<std::string>& changed,
                                        const std::string& oldCardID, const std::string& newCardID);
    Json NewRecord(KM_CardType type, const std::string& id) const;
    KM_CardType ChosenType() const;
    KM_SO_CardDatabase& DatabaseOf(KM_CardType type) const;
    void Close();

    State state = State::CREATE;
    KM_SO_CardData* originalCardData = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityCardDatabase = nullptr;
    Ref<KM_TitleEditorBase> titleEditorUI;
    Ref<SceneObject> cardToggleGroupObject;
    Ref<Toggle> squadToggle;
    Ref<Toggle> spellToggle;
    Ref<Toggle> utilityToggle;
    Ref<SceneObject> allianceToggleGroupObject;
    Ref<Toggle> ashenDominionToggle;
    Ref<Toggle> lanternAccordToggle;
    KM_SO_Factions* ashenDominionFaction = nullptr;
    KM_SO_Factions* lanternAccordFaction = nullptr;

    std::string defaultCardIconImageID = "icon_SpellArmorUp";
    std::string defaultSpellSFX = "SFX_MeteorStrike";
    std::string defaultMagicCircle = "MagicCircleGreen";
    std::string defaultVisualEffect = "spelleffect_meteor";
    std::string defaultTargeting = "ANYWHERE";
    int defaultUnitCount = 5;
    std::string defaultUnitSize = "MEDIUM";
    int defaultHealth = 60;
    float defaultArmor = 0;
    float defaultViewDistance = 5;
    float defaultMoveSpeed = 4;
    std::string defaultAttackType = "MELEE";
    float defaultDamageMin = 10;
    float defaultDamageMax = 20;
    float defaultCritRate = 10;  ///< A percentage.
    float defaultCritDamage = 2;
    int defaultHitsPerAttack = 1;
    float defaultHitDelay = 0;
    int defaultAttackCountBeforeRest = 0;
    float defaultRestTime = 0;
    float defaultAttackRange = 0;
    float defaultAttackSpeed = 100;
    float defaultCastTime = 0;
    float defaultAttackAnimTime = 1;
    float defaultCooldown = 0;
    std::string defaultAttackArea = "AOE_Circle(2)";
    std::string defaultUnitSpawnSfx = "SFX_MeteorStrike";
    std::string defaultHead = "AD_T1_001_militia";
    std::string defaultArmLeft = "dagger_01";
    std::string defaultArmRight = "dagger_01";
    std::string defaultBody = "AD_T1_001_militia";
    std::string defaultAttackAnim = "AttackAnim_Swing";
};
