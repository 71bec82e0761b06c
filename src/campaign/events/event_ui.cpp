/*
 * Shows one passage at a time: its title, story, portrait, choices and the buttons that leave it.
 * StartEventByID looks a passage up and hands it to StartEvent, which stores it in m_CurrentEvent,
 * draws it and, outside the editor, runs its commands. Clicking a choice starts the passage drawn
 * for it, so the window loops until continue, shop or battle calls an action given through
 * DelegateActions. A language change redraws the stored passage by way of ShowTexts. Init has to
 * come before the first passage, because the editor flag decides whether the world map and the
 * saved run are touched.
 */
#include "campaign/events/event_ui.h"

#include "battle_ui/previews/skeletal_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_choice_button.h"
#include "campaign/events/event_tag_manager.h"
#include "campaign/nodes/node.h"
#include "campaign/world_map/button_chain.h"
#include "campaign/world_map/world_map.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "core/shell/windows_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_skin_database.h"
#include "services/statistics_tracker.h"

namespace {

constexpr int EDITOR_SEED_LIMIT = 10000;
constexpr float CENTRED_ON_FIGURE = -1;

// Asks for the current language on each call, so running ShowTexts again is enough to switch a
// shown passage to a new language.
std::string Translate(const KM_TextContentIdentifier& text) {
    return KM_Localizer::GetTextContentFromPoolAllByLanguage(text.m_TranslationKey, text.m_TranslationType,
                                                             KM_Localizer::CurrentLanguage().LangCode());
}

/// Stands in for a passage that a module names but lacks, and lets the player go on.
std::shared_ptr<KM_Event> BlankPassage() {
    // No choice, battle or shop is set here, so UpdateChoices offers continue and StartEvent
    // treats the passage as the end of its event.
    auto passage = std::make_shared<KM_Event>();
    passage->title = {KM_TextContentIdentifier::TERM, "WorldMap/blank_title"};
    passage->dialog = {KM_TextContentIdentifier::TERM, "WorldMap/blank_text"};
    return passage;
}

// Leaves the button's actions alone when there is nothing to show. If a choice yields both a card
// and a relic, only the card's tooltip appears.
void BindPreview(KM_EventChoiceButton& button, KM_SO_CardData* card, KM_SO_RelicData* relic) {
    if (!card && !relic) return;
    button._mouseEnterAction = [card, relic] {
        const auto tooltips = KM_TooltipManager::Instance();
        tooltips->HideTooltips();
        if (card)
            tooltips->ShowTooltipForCard(card, true, true, false);
        else
            tooltips->ShowTooltipRelic(relic, true);
    };
    button._mouseExitAction = [] { KM_TooltipManager::Instance()->HideTooltips(); };
}

}  // namespace

REGISTER_TYPE(KM_EventUI);

// The fields named without Required may stay null, which is why the code tests eventImageFrame and
// m_ContinueBesideShopSprite before using them.
void KM_EventUI::Describe(Fields& fields) {
    fields("eventImageFrame", eventImageFrame)("eventImage", eventImage).Required("m_PortraitFrame", m_PortraitFrame);
    fields.Required("m_CharacterPortrait", m_CharacterPortrait)
        .Required("m_CharacterPortraitAnim", m_CharacterPortraitAnim);
    fields.Required("titleText", titleText).Required("storyText", storyText);
    fields.Required("buttonGroupContainer", buttonGroupContainer).Required("choiceButtonPrefab", choiceButtonPrefab);
    fields.Required("m_ControlButtons", m_ControlButtons).Required("defaultContinueButton", defaultContinueButton);
    fields.Required("battleButton", battleButton).Required("shopButton", shopButton);
    fields("m_ContinueBesideShopSprite", m_ContinueBesideShopSprite);
}

void KM_EventUI::OnCreated() {
    // Kept before any passage is shown, because ShowControlButtons may swap this sprite beside a
    // shop and needs the first one to put back.
    m_ContinueSprite = defaultContinueButton->TargetImage()->sprite;
    defaultContinueButton->onClick.Add(this, &KM_EventUI::OnContinue);
    shopButton->onClick.Add(this, &KM_EventUI::OnShop);
    battleButton->onClick.Add(this, &KM_EventUI::OnNormalBattle);
    ScripableDataSaver::Instance()->Settings->m_ChangeLanguageCallback.Add(this, &KM_EventUI::ShowTexts);
}

void KM_EventUI::OnDestroyed() {
    if (m_AnimationViewer) m_AnimationViewer->Disable();
}

// The flag is also passed to the tag manager, which this window reaches through shared data, so
// both agree on whether a run exists. The map's moving state set here is released in HideUI.
void KM_EventUI::Init(bool isEditor) {
    _isEditor = isEditor;
    ScripableDataSaver::Instance()->eventTagManager->Init(isEditor);
    if (!isEditor) KM_WorldMap::Instance()->SetIsMovingToNode(true);
}

// Each action may be left empty; the button handlers test for that before calling.
void KM_EventUI::DelegateActions(Action onContinueAction, Action onShopAction,
                                 std::function<void(const KM_Event::Battle&)> onBattleAction) {
    _OnContinueAction = std::move(onContinueAction);
    _OnShopAction = std::move(onShopAction);
    _OnBattleAction = std::move(onBattleAction);
}

void KM_EventUI::ShowUI() {
    SetActive(true);
}

void KM_EventUI::HideUI() {
    if (!_isEditor) KM_WorldMap::Instance()->SetIsMovingToNode(false);
    Destroy(Object());
}

void KM_EventUI::StartEventByID(const std::string& eventID, int lastChosenChoiceIndex) {
    auto passage = EvenDataManager::Instance()->GetEventWithIDFromPool_All(eventID);
    // Only warns: the null passage goes on to StartEvent, which puts the blank one in its place.
    if (!passage) Log::Warning("There is no passage \"{}\"", eventID);
    StartEvent(std::move(passage), lastChosenChoiceIndex);
}

void KM_EventUI::StartEvent(std::shared_ptr<KM_Event> currentEvent, int lastChosenChoiceIndex) {
    // The local copy keeps this passage alive to the end of the function, even if something called
    // below replaces m_CurrentEvent.
    const auto passage = m_CurrentEvent = currentEvent ? std::move(currentEvent) : BlankPassage();
    currentPassageName = passage->event_id;
    if (eventImageFrame) eventImageFrame->SetActive(false);
    ShowPortrait(passage->eventPortrait);
    // Choices are built before the passage's own commands run, so their requirements are tested
    // against the run as it stood on arrival.
    ShowTexts();
    if (_isEditor) return;

    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    // Rewards are reset before this passage's commands run and checked after them. The choice
    // index goes along as a seed offset: a passage reached through the third choice gets 2.
    map->ResetRewardUI();
    CheckCommandTag(passage->eventCommands, lastChosenChoiceIndex);
    // Barred choices still count as choices here, so only a passage with no choice, battle or shop
    // at all passes the saving callback.
    const bool endsEvent = passage->eventChoices.empty() && !passage->battle && !passage->shop;
    map->CheckRewardUI(endsEvent ? [map] { map->SaveGameAfterPassingNode(); } : Action());
}

void KM_EventUI::ShowTexts() {
    UpdateTitleText();
    UpdateStoryText();
    UpdateChoices();
}

void KM_EventUI::UpdateTitleText() {
    // The language may change before a first passage has been started, so a missing passage is
    // simply skipped.
    if (m_CurrentEvent) titleText->SetText(Translate(m_CurrentEvent->title));
}

void KM_EventUI::UpdateStoryText() {
    if (m_CurrentEvent) storyText->SetText(Translate(m_CurrentEvent->dialog));
}

void KM_EventUI::UpdateChoices() {
    if (!m_CurrentEvent) return;
    ClearChoiceButtons();
    // AddChoice appends one button even for a barred choice, so the count before each call equals
    // the choice's position: with three choices and the second barred, the indices are still 0, 1
    // and 2.
    for (const KM_Event::EventChoice& choice : m_CurrentEvent->eventChoices) AddChoice(choice, Count(choiceButtonList));
    buttonGroupContainer->SetActive(!choiceButtonList.empty());

    // With every choice barred, continue stands in, or the passage could not be left.
    const bool canChoose =
        std::ranges::any_of(choiceButtonList, [](const auto& choice) { return choice->button->Interactable(); });
    const bool hasShop = m_CurrentEvent->shop.has_value();
    // A shop takes precedence: a passage with both a shop and a battle shows shop and continue,
    // but no battle button.
    const bool hasBattle = m_CurrentEvent->battle && !hasShop;
    // A passage that no way leads out of would hold the run for ever; continue ends its event, as beside a shop.
    const bool isDeadEnd = !_isEditor && !m_CurrentEvent->CanBeLeft([](const std::string& id) {
        return EvenDataManager::Instance()->GetEventWithIDFromPool_All(id).get();
    });
    // Continue is withheld while a battle or an open choice leads onward. Two barred choices
    // without shop or battle give continue alone; one open choice gives no control button, unless
    // the passage is a dead end.
    ShowControlButtons(hasShop || isDeadEnd || (!hasBattle && !canChoose), hasBattle, hasShop);

    // One chain through choices and controls, so that a pad can reach the shop or battle below the choices.
    std::vector<Ref<Button>> buttons;
    for (const Ref<KM_EventChoiceButton>& choice : choiceButtonList) buttons.push_back(choice->button);
    buttons.insert(buttons.end(), {battleButton, defaultContinueButton, shopButton});
    ChainVertically(std::move(buttons));
}

void KM_EventUI::AddChoice(const KM_Event::EventChoice& choice, int index) {
    const KM_EventTagManager& tags = *ScripableDataSaver::Instance()->eventTagManager;
    // One seed serves both the text and preview below and the outcome drawn for the click, so that
    // what the player is shown and what follows come from the same draw.
    const int seed = GetRandomSeed(1, index);
    const auto content = tags.GetChoiceContent(Translate(choice.choiceDialog), choice, seed, 0, "");
    const bool isAllowed = tags.CheckRequirementTag(choice.requirementTags);

    const Ref<KM_EventChoiceButton> button =
        choiceButtonList.emplace_back(Instantiate(choiceButtonPrefab, buttonGroupContainer));
    button->eventChoice = choice;
    button->buttonText->SetText(content.choiceTextString);
    // A barred choice stays visible but gets neither a preview nor a click action.
    button->button->SetInteractable(isAllowed);
    if (!isAllowed) return;
    BindPreview(*button, content.cardData, content.relicData);
    // The outcome is drawn now, while the button is built, and not at the click. Moving the node's
    // seed at the click comes before the next passage starts, because that passage asks for seeds
    // as it builds its own choices.
    button->_mouseClickAction = [this, button, index, outcome = choice.GetRandomOutcomeEventID(seed)] {
        button->OnExit();
        if (!_isEditor) KM_WorldMap::Instance()->currentNode->nodeData->MoveSeed();
        // A choice that draws no passage was named when its module loaded; the empty passage ends the event.
        if (outcome.empty()) return StartEvent(nullptr, index);
        StartEventByID(outcome, index);
    };
}

void KM_EventUI::ShowControlButtons(bool showContinue, bool showBattle, bool showShop) {
    m_ControlButtons->SetActive(showContinue || showBattle || showShop);
    defaultContinueButton->SetActive(showContinue);
    // Undoes the lock that OnContinue sets, so continue works again on the next passage.
    defaultContinueButton->SetInteractable(true);
    // Beside the shop, walking on is the lesser choice and must not outshine it.
    if (m_ContinueBesideShopSprite)
        defaultContinueButton->TargetImage()->sprite = showShop ? m_ContinueBesideShopSprite : m_ContinueSprite;
    battleButton->SetActive(showBattle);
    shopButton->SetActive(showShop);
}

void KM_EventUI::HideAllControlButtons() {
    ShowControlButtons(false, false, false);
}

// Keeps the title and m_CurrentEvent, so a later ShowTexts fills the window again.
void KM_EventUI::Clear() {
    storyText->SetText("");
    ClearChoiceButtons();
    ShowControlButtons(true, false, false);
}

void KM_EventUI::ClearChoiceButtons() {
    // The list is emptied before the first button goes, so choiceButtonList never holds a button
    // that is being destroyed.
    for (const Ref<KM_EventChoiceButton>& button : std::exchange(choiceButtonList, {})) {
        button->SetActive(false);
        Destroy(button->Object());
    }
}

void KM_EventUI::OnContinue() {
    currentPassageName.clear();
    // Locked before the action runs, so a second click cannot end the event twice. The action
    // comes last because it may close this window.
    defaultContinueButton->SetInteractable(false);
    if (_OnContinueAction) _OnContinueAction();
}

void KM_EventUI::OnShop() {
    if (_OnShopAction) _OnShopAction();
    StatisticsTracker::Instance()->SendStatisticsEvent("start_shop", "进入游戏内商店");
}

void KM_EventUI::OnNormalBattle() {
    if (_OnBattleAction && m_CurrentEvent->battle) _OnBattleAction(*m_CurrentEvent->battle);
}

// At most one of sprite and skeleton is set, by the portrait's type. The special ID
// CURRENT_COMMANDER picks the look of the run's commander and skin instead of an image by ID. If
// nothing is found, the frame is hidden as well.
void KM_EventUI::ShowPortrait(const std::optional<KM_Event::Portrait>& portrait) {
    Sprite* sprite = nullptr;
    SkeletonData* skeleton = nullptr;
    if (portrait) {
        const auto assets = ScripableDataSaver::Instance();
        const bool isAnimated = portrait->portraitType == KM_Event::PortraitType::ANIM;
        const bool isCommander = portrait->portraitID == KM_Event::Portrait::CURRENT_COMMANDER;
        if (isAnimated) {
            skeleton = isCommander
                           ? assets->commanderSkinDatabase->GetSkeletonDataAssetForSkin(GetCommanderID(), GetSkinID())
                           : assets->imageDatabase->GetSkeletonDataByID(portrait->portraitID);
        } else {
            sprite = isCommander ? assets->commanderSkinDatabase->GetStaticSpriteForSkin(GetCommanderID(), GetSkinID())
                                 : assets->imageDatabase->GetPortraitSpriteByID(portrait->portraitID);
        }
    }
    if (!portrait && KM_WindowsManager::Existing()) {
        // No portrait viewer will take a showing loading screen away, so the passage does.
        if (const Ref<KM_LoadingScreen> loading = KM_LoadingScreen::Instance(); loading && loading->IsActive())
            loading->HideLoadingInterface(false);
    }
    m_PortraitFrame->SetActive(sprite || skeleton);
    m_CharacterPortrait->sprite = sprite;
    m_CharacterPortrait->SetActive(sprite && !skeleton);
    m_CharacterPortraitAnim->SetActive(skeleton && ChangeAnimatedPortrait(skeleton));
}

bool KM_EventUI::ChangeAnimatedPortrait(SkeletonData* skeletonDataAsset) {
    // The viewer is cloned at the first animated portrait and reused for later ones; OnDestroyed
    // disables it.
    if (!m_AnimationViewer) {
        m_AnimationViewer = KM_WindowsManager::Instance()->CloneWindow<KM_SkeletalModelViewer>(
            KM_WindowType::CommderPrefab::CommanderPortraitSkeletalModelViewer);
        if (!m_AnimationViewer) return false;
    }
    // Made anew when the window has changed size since, so that the portrait stays sharp.
    const IVec2 size = m_CharacterPortraitAnim->FilmSize();
    const std::shared_ptr<RenderTexture>& shown = m_CharacterPortraitAnim->renderTexture;
    if (!shown || shown->Size() != Vec2(size)) {
        // Camera and image must share one texture, or the image would not show what the camera
        // draws. A 400 by 600 texture is kept while the image has that size and replaced once it
        // measures 800 by 1200.
        m_AnimationViewer->Camera()->target = m_CharacterPortraitAnim->renderTexture =
            std::make_shared<RenderTexture>(size.x, size.y);
    }
    m_AnimationViewer->ChangeSkeletonDataAsset(skeletonDataAsset, CENTRED_ON_FIGURE);
    m_AnimationViewer->Enable();
    return true;
}

std::string KM_EventUI::GetCommanderID() const {
    return _isEditor ? KM_SaveDataManager::FIRST_COMMANDER_ID : KM_SaveDataContainer::Run().commanderID;
}

std::string KM_EventUI::GetSkinID() const {
    // Builds the ID as commander, underscore, default skin, without reading the run, which the
    // editor does not have.
    return _isEditor ? GetCommanderID() + "_" + KM_CommanderVisual::DEFAULT_SKIN
                     : KM_SaveDataContainer::Run().GetCommanderSkinID();
}

// In the editor every call draws a fresh number, so redrawing a passage may preview other
// outcomes. In a run the seed comes from the current node, with the choice's index as an offset.
int KM_EventUI::GetRandomSeed(int indexOffset, int seedOffset) const {
    if (_isEditor) return Random::Range(0, EDITOR_SEED_LIMIT);
    return KM_WorldMap::Instance()->currentNode->nodeData->ReturnRandomSeed(indexOffset, seedOffset);
}
