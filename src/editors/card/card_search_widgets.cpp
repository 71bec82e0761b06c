/*
 * Lets the card editor pick game objects by typing or choosing their labels. CardSearchList
 * handles a column of rows and CardOptionalChoice a single search bar with a toggle; both leave
 * the object type's specifics to the virtual Labels, LabelOf, Find and MessageHead of the concrete
 * classes. Filling turns objects into label texts, and reading turns the texts back into objects
 * through Find, so the widgets keep text rather than pointers. Callers fill first, then check the
 * input for messages, then read the result, because texts that name nothing are silently left out
 * when reading.
 */
#include "editors/card/card_search_widgets.h"

#include "battle/units/ability.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/squad_database.h"
#include "cards/effects/card_effect.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_data.h"
#include "cards/spells/spell_effect.h"
#include "content/widgets/event_editor_search_bar.h"
#include "core/shell/audio_manager.h"
#include "editors/common/field_rules.h"
#include "editors/widgets/search_row_list.h"
#include "engine/audio/audio.h"
#include "engine/data/json.h"
#include "engine/ui/ui.h"

// The concrete pickers are registered, not the two templates, which have pure virtual methods and
// cannot be created themselves.
REGISTER_TYPE(KM_CardEditor_CardEffectUI);
REGISTER_TYPE(KM_CardEditor_SpellEffectUI);
REGISTER_TYPE(KM_CardEditor_CardEvolutionUI);
REGISTER_TYPE(KM_CardEditor_SquadEditorUI_AbilityUI);
REGISTER_TYPE(KM_CardEditor_PerkDataUIGroup);
REGISTER_TYPE(KM_CardEditor_InHandBehaviorGroup);
REGISTER_TYPE(KM_CardEditor_SfxSearchBar);

// The head ends in a space and the text gets another inside the quotes: "PERK FOR " with Rage
// gives PERK FOR " Rage" NOT FOUND! and a line feed, so messages can be joined as they are.
std::string CardSearch::NotFound(const std::string& head, const std::string& text) {
    return head + "\" " + text + "\" NOT FOUND!\n";
}

template <class T>
void CardSearchList<T>::OnCreated() {
    // The row list must sit beside this component; the other methods use it without a test.
    rows = GetComponent<SearchRowList>();
}

// Each pointer is dereferenced for its label, so the list must hold no nulls. The first argument
// of Show is the choice of labels, the second the texts of the rows.
template <class T>
void CardSearchList<T>::Fill(const std::vector<T*>& objects) {
    std::vector<std::string> labels;
    for (const T* object : objects) labels.push_back(LabelOf(*object));
    rows->Show(Labels(), labels);
}

// If "a" is an object labelled Alpha and "b" names nothing, the rows read Alpha and b. The raw id
// then fails the later check unless it happens to match a label.
template <class T>
void CardSearchList<T>::FillIds(const std::vector<std::string>& ids,
                                const std::function<T*(const std::string&)>& byID) {
    std::vector<std::string> texts;
    for (const std::string& id : ids) {
        const T* object = byID(id);
        texts.push_back(object ? LabelOf(*object) : id);
    }
    rows->Show(Labels(), texts);
}

template <class T>
void CardSearchList<T>::AddRow() {
    rows->AddRow("");
}

// Counts row texts whether or not they name an object, so it can be larger than the size of
// Objects().
template <class T>
int CardSearchList<T>::RowCount() const {
    return Count(rows->Values());
}

// Duplicates are kept: two rows with the same label give the same object twice.
template <class T>
std::vector<T*> CardSearchList<T>::Objects() const {
    std::vector<T*> objects;
    for (const std::string& label : rows->Values()) {
        if (T* object = Find(label)) objects.push_back(object);
    }
    return objects;
}

template <class T>
std::string CardSearchList<T>::CheckIfInputValuesAreCorrect() {
    std::string messages;
    for (const std::string& unknown : rows->FlagUnknownValues())
        messages += CardSearch::NotFound(MessageHead(), unknown);
    return messages;
}

void KM_CardEditor_CardEffectUI::Describe(Fields& fields) {
    fields.Required("cardEffectsDatabase", cardEffectsDatabase);
}

std::vector<std::string> KM_CardEditor_CardEffectUI::Labels() const {
    return cardEffectsDatabase->GetCardEffectDescStringList();
}

// This text is also the key that Find looks up, so the two must stay in step. Effects that share a
// description cannot be told apart by their row.
std::string KM_CardEditor_CardEffectUI::LabelOf(const KM_SO_CardEffect& effect) const {
    return effect.cardEffectDesc;
}

KM_SO_CardEffect* KM_CardEditor_CardEffectUI::Find(const std::string& label) const {
    return cardEffectsDatabase->GetCardEffectByDesc(label);
}

void KM_CardEditor_SpellEffectUI::Describe(Fields& fields) {
    fields.Required("cardEffectsDatabase", cardEffectsDatabase);
}

std::vector<std::string> KM_CardEditor_SpellEffectUI::Labels() const {
    return cardEffectsDatabase->GetSpellEffectDescStringList();
}

std::string KM_CardEditor_SpellEffectUI::LabelOf(const KM_SO_SpellEffect& effect) const {
    return effect.spellEffectDesc;
}

KM_SO_SpellEffect* KM_CardEditor_SpellEffectUI::Find(const std::string& label) const {
    return cardEffectsDatabase->GetSpellEffectByDesc(label);
}

void KM_CardEditor_CardEvolutionUI::Describe(Fields& fields) {
    fields.Required("squadDatabase", squadDatabase).Required("spellDatabase", spellDatabase);
    fields.Required("utilityCardDatabase", utilityCardDatabase);
}

void KM_CardEditor_CardEvolutionUI::InitCardEvolutionList(const std::string& currentCardID,
                                                          const std::vector<KM_SO_CardData*>& cards,
                                                          KM_CardType cardType) {
    // Id and type must be set before Fill, since Fill asks for Labels(), which picks the database
    // by type and passes on the current id.
    _currentCardID = currentCardID;
    currentCardType = cardType;
    Fill(cards);
}

KM_SO_CardDatabase& KM_CardEditor_CardEvolutionUI::Database() const {
    if (currentCardType == KM_CardType::SPELL) return *spellDatabase;
    if (currentCardType == KM_CardType::UTILITY) return *utilityCardDatabase;
    return *squadDatabase;
}

// Unlike Objects(), this also keeps a row that shows the card's own name, which the search by
// English name skips. Order and duplicates stay as in the rows.
std::vector<std::string> KM_CardEditor_CardEvolutionUI::NamedIds() const {
    const KM_SO_CardData* own = Database().GetCardDataById(_currentCardID);
    std::vector<std::string> ids;
    for (const std::string& label : rows->Values()) {
        if (label.empty()) continue;
        // A text that names nothing is flagged as such by the list.
        if (const KM_SO_CardData* card = Find(label)) {
            ids.push_back(card->CardID());
        } else if (own && own->CardName() == label) {
            ids.push_back(_currentCardID);
        }
    }
    return ids;
}

std::vector<std::string> KM_CardEditor_CardEvolutionUI::Labels() const {
    return Database().GetCardNameStringList(_currentCardID, true);
}

std::string KM_CardEditor_CardEvolutionUI::LabelOf(const KM_SO_CardData& card) const {
    return card.CardName();
}

// Cards of the mod list are tried first, so one of them wins over a card of the other list with
// the same English name. The last lookup serves rows filled by LabelOf, whose displayed name may
// differ from the English one.
KM_SO_CardData* KM_CardEditor_CardEvolutionUI::Find(const std::string& label) const {
    const KM_SO_CardDatabase& database = Database();
    for (const CardList* cards : {&database.cardListDatabase_Mod, &database.cardListDatabase}) {
        for (KM_SO_CardData* card : *cards) {
            if (card->CardID() != _currentCardID && card->GetCardName("en") == label) return card;
        }
    }
    return database.GetCardDataByName(label);
}

void KM_CardEditor_SquadEditorUI_AbilityUI::Describe(Fields& fields) {
    fields.Required("squadDatabase", squadDatabase);
}

std::vector<std::string> KM_CardEditor_SquadEditorUI_AbilityUI::Labels() const {
    return squadDatabase->GetAbilityNameStringList();
}

std::string KM_CardEditor_SquadEditorUI_AbilityUI::LabelOf(const KM_SO_Ability& ability) const {
    return ability.AbilityName();
}

KM_SO_Ability* KM_CardEditor_SquadEditorUI_AbilityUI::Find(const std::string& label) const {
    return squadDatabase->GetAbilityByName(label);
}

// The field names of the bar and the toggle differ between the pickers and are passed in; the
// database field has the same name for all of them.
template <class T>
void CardOptionalChoice<T>::DescribeParts(Fields& fields, const char* searchBarName, const char* toggleName) {
    fields.Required(searchBarName, searchBar).Required(toggleName, enabledToggle);
    fields.Required("cardEffectsDatabase", cardEffectsDatabase);
}

template <class T>
void CardOptionalChoice<T>::OnCreated() {
    enabledToggle->onValueChanged.Add(this, [this](bool on) { OnEnabledToggled(on); });
    // Labels() reads the effects database, so that field must be bound before creation.
    searchBar->Init(Labels());
}

template <class T>
void CardOptionalChoice<T>::Fill(T* object) {
    enabledToggle->SetIsOnWithoutNotify(object != nullptr);
    searchBar->SetInputValue(object ? LabelOf(*object) : "", object != nullptr);
    // The toggle was set without notifying its listeners, so the input is enabled or disabled by
    // hand here.
    OnEnabledToggled(enabledToggle->IsOn());
}

template <class T>
void CardOptionalChoice<T>::FillId(const std::string& id, const std::function<T*(const std::string&)>& byID) {
    T* object = id.empty() ? nullptr : byID(id);
    // An empty id switches the choice off and a known id shows its label. An unknown id falls
    // through: the toggle goes on and the id itself becomes the text.
    if (object || id.empty()) return Fill(object);
    enabledToggle->SetIsOnWithoutNotify(true);
    searchBar->SetInputValue(id, true);
    OnEnabledToggled(true);
}

template <class T>
void CardOptionalChoice<T>::OnEnabledToggled(bool enabled) {
    // Ends any typing in progress before the input changes state.
    searchBar->searchInput->EndEditing();
    searchBar->searchInput->SetInteractable(enabled);
}

template <class T>
T* CardOptionalChoice<T>::Chosen() const {
    // The toggle is tested first because the text outlives switching off and could still name an
    // object.
    return enabledToggle->IsOn() ? Find(searchBar->GetSearchBarValue()) : nullptr;
}

// A choice that is switched off passes whatever its text. One that is on must name something, so
// an empty text is not excused here.
template <class T>
std::string CardOptionalChoice<T>::CheckIfInputValuesAreCorrect(const FieldRules::Place* place) {
    if (!enabledToggle->IsOn()) return "";
    // Refreshes isInputValid, which the next line reads.
    searchBar->CheckIfValueIsAllowed();
    if (searchBar->isInputValid) return "";
    const std::string written = searchBar->GetSearchBarValue();
    // What the load would name is refused in its words; the editor's own stand for what it does not name.
    const std::string problem = place ? FieldRules::LoadedProblem(*place, Json(written)) : "";
    return problem.empty() ? CardSearch::NotFound(MessageHead(), written) : problem + "\n";
}

std::vector<std::string> KM_CardEditor_PerkDataUIGroup::Labels() const {
    return cardEffectsDatabase->GetPerkDataNameStringList();
}

std::string KM_CardEditor_PerkDataUIGroup::LabelOf(const KM_SO_PerkData& perk) const {
    return perk.PerkName();
}

KM_SO_PerkData* KM_CardEditor_PerkDataUIGroup::Find(const std::string& label) const {
    return cardEffectsDatabase->GetPerkDataByName(label);
}

std::vector<std::string> KM_CardEditor_InHandBehaviorGroup::Labels() const {
    return cardEffectsDatabase->GetInHandBehaviorDescStringList();
}

std::string KM_CardEditor_InHandBehaviorGroup::LabelOf(const KM_SO_InHandBehavior& behavior) const {
    return behavior.desc;
}

KM_SO_InHandBehavior* KM_CardEditor_InHandBehaviorGroup::Find(const std::string& label) const {
    return cardEffectsDatabase->GetInHandBehaviorByDesc(label);
}

void KM_CardEditor_SfxSearchBar::Describe(Fields& fields) {
    DescribeParts(fields, "sfxSearchBar", "sfxEnabledToggle");
    fields.Required("playSFXButton", playSFXButton);
}

void KM_CardEditor_SfxSearchBar::OnCreated() {
    // The override replaces the base method, so without this call the toggle would have no
    // listener and the bar no labels.
    CardOptionalChoice::OnCreated();
    playSFXButton->onClick.Add(this, &KM_CardEditor_SfxSearchBar::PlaySFX);
}

// Looks the text up directly instead of through Chosen(), so the toggle has no say in what is
// played.
void KM_CardEditor_SfxSearchBar::PlaySFX() {
    if (AudioClip* clip = Find(searchBar->GetSearchBarValue())) KM_AudioManager::Instance()->PlaySfx(clip, true, false);
}

std::vector<std::string> KM_CardEditor_SfxSearchBar::Labels() const {
    return cardEffectsDatabase->GetSfxIDList();
}

// The clip's name doubles as its id: Find passes the same text to GetSfxByID.
std::string KM_CardEditor_SfxSearchBar::LabelOf(const AudioClip& clip) const {
    return clip.Name();
}

AudioClip* KM_CardEditor_SfxSearchBar::Find(const std::string& label) const {
    return cardEffectsDatabase->GetSfxByID(label);
}

// The template bodies live in this source file, so each element type needs its instantiation here
// for other sources to link. A picker for a new type must add a line.
template class CardSearchList<KM_SO_CardEffect>;
template class CardSearchList<KM_SO_SpellEffect>;
template class CardSearchList<KM_SO_CardData>;
template class CardSearchList<KM_SO_Ability>;
template class CardOptionalChoice<KM_SO_PerkData>;
template class CardOptionalChoice<KM_SO_InHandBehavior>;
template class CardOptionalChoice<AudioClip>;
