/*
 * Holds the state of the commander screen and the calls its owner drives it with. The owner sets
 * the viewer, calls InitCommander, and reads the choice back through the getters or listens to
 * OnCommanderSelected. Members stand in groups for cards, skins, shop, decks, relics, levels and
 * scenario, and a pick refreshes these groups together. Hide ends the screen's life, so a new one
 * is needed to pick again.
 */
#pragma once

#include "core/save/global_data.h"
#include "engine/engine.h"
#include "progression/commanders/commander_data.h"

// Names are enough here because the members hold these types by Ref or pointer; a source that
// calls into them needs their full headers.
class Button;
class Image;
class KM_AscensionSelector;
class KM_CommanderButton;
class KM_LevelUpRewardsIconScript;
class KM_PlayerInventoryUI;
class KM_RelicIconScript;
class KM_ScenarioSelectionUI;
class KM_SkeletalModelViewer;
class Label;
class ToggleGroup;
class TweenPlayer;
struct KM_TooltipTextContent;

/// The screen on which the player picks the commander of a new run, with a skin, a starter deck and a relic.
class KM_CommanderSelectionUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    /// Builds the buttons and picks the first commander. Set `AnimationViewer` first.
    void InitCommander(const std::vector<KM_SO_CommanderData*>& commanders);
    // Call after InitCommander, and again if it has added cards, since the links are built from
    // the cards present at the time.
    void SetCommanderButtonNavigation();
    // The commander must not be null. `animate` decides only whether the entrance tweens replay;
    // everything else is refreshed either way.
    void PickCommander(KM_SO_CommanderData* commander, bool animate);
    /// Puts the scenario back to the first campaign and offers the start button.
    void ShowScenarioPanel();
    // Changes the state and hides tooltips but leaves the focus alone; follow it with
    // ControllerCheck to move that.
    void ControllerScenarioState();
    void ControllerLoadoutState();
    /// Gives the keys and the pad the control that suits the interface state.
    void ControllerCheck();
    void Show();
    /// Destroys the window.
    void Hide();

    // The data pointers behind these getters are null, and the skin ID empty, until a first pick
    // fills them.
    KM_SO_CommanderData* ChosenCommanderData() const { return m_ChosenCommanderData; }
    const std::string& ChosenSkinID() const { return m_ChosenSkinID; }
    KM_SO_DeckData* ChosenDeckData() const { return m_ChosenDeckData; }
    KM_SO_RelicData* ChosenRelicData() const { return m_ChosenRelicData; }
    Ref<KM_AscensionSelector> AscensionSelector() const { return m_AscensionSelector; }

    // Raised at the end of each PickCommander, even when the same commander is picked again.
    Event<KM_SO_CommanderData*> OnCommanderSelected;
    Ref<KM_ScenarioSelectionUI> scenarioSelectionUI;
    // May stay empty; Hide tests it before use.
    Ref<KM_SkeletalModelViewer> AnimationViewer;
    int currentCommanderLevel = 0;  ///< The picked commander's level index.

private:
    // Ready shows the info panel with the start and scenario buttons, Purchase the hero shop, and
    // Unplayable the coming-soon image. SetDisplay keeps the three apart.
    enum class Display { Ready, Purchase, Unplayable };

    void BindButtons();
    void HighlightForTutorial();
    void OnEscape();
    void StepCommander(int step);
    void ShowCommanderTexts();
    void ChooseDisplay();
    void SetDisplay(Display display);
    void RestartTweens(const std::string& id);
    void PlayEntrance();
    void OfferAscension();
    void SetScenarioDialogActive(bool active);
    void OpenScenarioDialog();
    void CloseScenarioDialog();

    // commander_selection_skins.cpp
    void StepSkin(int step);
    void ChangeCommanderSkin(const std::string& skinID);
    Routine InitPortraitAnimationViewer();
    bool IsSkinFree() const;
    void RefashHeroShopPanel();
    void RefashSkinPrice();
    int GetSkinPrice() const;
    int PurchasePrice() const;
    void BuyHeroOrSkin();

    // commander_selection_loadout.cpp
    void ShowLevelBar();
    void BuildLoadout();
    void InitCommanderDeckList(const std::vector<KM_SO_CommanderData::CommanderDeck>& entries);
    void InitCommanderRelicList(const std::vector<KM_SO_CommanderData::CommanderRelic>& entries);
    void InitCommanderUnlockedDrafting(const std::vector<KM_SO_CommanderData::CommanderUnlockableDraft>& entries);
    void AddRelicButton(KM_SO_RelicData* relic);
    void StepDeck(int step);
    void AssignDeck(KM_SO_DeckData* deck);
    void StepRelic(int step);
    void ChooseRelicButton(int buttonIndex);
    void AddLevelUpRewards(int level, const KM_TooltipTextContent& tooltip);
    void SetLevelUpIconNavigation();
    Ref<KM_LevelUpRewardsIconScript> FindComponentByLevel(int level) const;
    void OnClickStarterDeckButton();
    void PreviewChosenDeck();

    Ref<Label> commanderNameText, commanderAliasText, commanderDescText, commanderAbilityText;
    std::vector<Ref<TweenPlayer>> m_ShowCommanderInfoTweens;
    Ref<SceneObject> commanderCardGroup, commanderCardPrefab;
    Ref<ToggleGroup> m_ToggleGroup;
    Ref<Button> prevCommanderButton, nextCommanderButton;
    // InitCommander adds cards but switches off a surplus instead of removing it, so the size can
    // exceed the number of commanders on show.
    std::vector<Ref<KM_CommanderButton>> m_CommanderCardButtonList;
    int chosenCommanderIndex = 0;  ///< Only the two arrows move it: a pick by its own card leaves it.
    // Read without a null test by the text and display helpers, so they may run only after a pick.
    KM_SO_CommanderData* m_ChosenCommanderData = nullptr;

    Ref<Button> leftSkinButton, rightSkinButton;
    Ref<Label> skinNameText;
    Ref<Image> commanderPortraitAnimationImage, commanderPortraitStaticImage;
    std::vector<KM_GlobalData::HeroSkipStats> m_CommanderSkinIDList;
    // A position in m_CommanderSkinIDList, put back to 0 whenever a pick replaces that list.
    int chosenSkinIndex = 0;
    std::string m_ChosenSkinID;

    Ref<SceneObject> commanderInfoPanel, comingSoonImage, heroShopPanel;
    Ref<Label> heroShopPanel_Title, heroShopPanel_Description, heroShopPanel_PriceText, requirementText;
    Ref<Button> BuyHeroBtn;

    Ref<Button> starterDeckButton, prevDeckButton, nextDeckButton;
    std::vector<KM_SO_DeckData*> currentCommanderDeckDataList;
    int chosenCommanderDeckIndex = 0;
    KM_SO_DeckData* m_ChosenDeckData = nullptr;
    // Set while the deck preview is open, which is how OnEscape knows to leave the key to it.
    Ref<KM_PlayerInventoryUI> playerInventoryUI;

    Ref<SceneObject> starterRelicGroupTransform, starterRelicButtonPrefab;
    Ref<Button> prevRelicButton, nextRelicButton;
    std::vector<Ref<KM_RelicIconScript>> starterRelicButtonList;
    // Starts at -1, which is no position in starterRelicButtonList.
    int chosenRelicButtonIndex = -1;
    KM_SO_RelicData* m_ChosenRelicData = nullptr;

    Ref<Label> levelText;
    Ref<Image> levelBar;
    Ref<SceneObject> levelRewardsIconGroup, levelRewardsIconPrefab;
    std::vector<Ref<KM_LevelUpRewardsIconScript>> levelRewardsIconList;
    int spawnedLevelUpIconRewards = 0;

    Ref<KM_AscensionSelector> m_AscensionSelector;
    // Its active state is the only record of whether the dialog is open; escape and the entrance
    // tweens both test it.
    Ref<SceneObject> m_ScenarioDialog;
    Ref<Button> m_ScenarioButton, m_ScenarioDoneButton;
    Ref<Button> m_BackButton, m_StartGameButton;

    bool m_DebugMode = false;  ///< Every commander has `debugCommanderExp`.
    int debugCommanderExp = 2000;
};
