#pragma once

#include "engine/engine.h"

class AudioClip;
class Button;
class KM_EventEditor_SearchBar;
class KM_SO_Ability;
class KM_SO_CardData;
class KM_SO_CardDatabase;
class KM_SO_CardEffect;
class KM_SO_CardEffectsDatabase;
class KM_SO_InHandBehavior;
class KM_SO_PerkData;
class KM_SO_SpellDatabase;
class KM_SO_SpellEffect;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;
class SearchRowList;
class Toggle;
enum class KM_CardType;
namespace FieldRules {
struct Place;
}

namespace CardSearch {
/// `head" text" NOT FOUND!` and a line feed: how every picker of the card editor reports a text that names nothing.
std::string NotFound(const std::string& head, const std::string& text);
}  // namespace CardSearch

/// A column of search rows that stand for objects picked by their labels. Rows are shown in the order of the list.
template <class T>
class CardSearchList : public Component {
public:
    void OnCreated() override;

    /// The objects of the rows whose text names one, top to bottom.
    std::vector<T*> Objects() const;
    /// The messages of the rows whose text names nothing; those rows turn red.
    std::string CheckIfInputValuesAreCorrect();
    int RowCount() const;
    /// From the ids of a file: an id that names nothing is shown as it stands, in red, so that it is not lost unseen.
    void FillIds(const std::vector<std::string>& ids, const std::function<T*(const std::string&)>& byID);

protected:
    void Fill(const std::vector<T*>& objects);
    void AddRow();
    virtual std::vector<std::string> Labels() const = 0;
    virtual std::string LabelOf(const T& object) const = 0;
    virtual T* Find(const std::string& label) const = 0;
    virtual std::string MessageHead() const = 0;

    Ref<SearchRowList> rows;
};

/// The card effects of a card.
class KM_CardEditor_CardEffectUI final : public CardSearchList<KM_SO_CardEffect> {
public:
    void Describe(Fields& fields) override;
    void InitEffectList(const std::vector<KM_SO_CardEffect*>& effects) { Fill(effects); }
    void AddCardEffect() { AddRow(); }
    int GetCardEffectCount() const { return RowCount(); }
    std::vector<KM_SO_CardEffect*> GetCardEffectList() const { return Objects(); }

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const KM_SO_CardEffect& effect) const override;
    KM_SO_CardEffect* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "CARD EFFECT FOR "; }

    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
};

/// The spell effects of a spell, in the order in which they strike.
class KM_CardEditor_SpellEffectUI final : public CardSearchList<KM_SO_SpellEffect> {
public:
    void Describe(Fields& fields) override;
    void InitEffectList(const std::vector<KM_SO_SpellEffect*>& effects) { Fill(effects); }
    void AddSpellEffect() { AddRow(); }
    int GetSpellEffectCount() const { return RowCount(); }
    std::vector<KM_SO_SpellEffect*> GetSpellEffectList() const { return Objects(); }

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const KM_SO_SpellEffect& effect) const override;
    KM_SO_SpellEffect* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "SPELL EFFECT FOR "; }

    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
};

/// What a base card may evolve into: evolved cards of its own type, offered by their English names.
class KM_CardEditor_CardEvolutionUI final : public CardSearchList<KM_SO_CardData> {
public:
    void Describe(Fields& fields) override;
    void InitCardEvolutionList(const std::string& currentCardID, const std::vector<KM_SO_CardData*>& cards,
                               KM_CardType cardType);
    void AddCardEvolution() { AddRow(); }
    int GetCardEvolutionCount() const { return RowCount(); }
    std::vector<KM_SO_CardData*> GetCardEvolutionList() const { return Objects(); }
    /// The ids of the cards that the rows name, the card's own among them, as the file would hold them.
    std::vector<std::string> NamedIds() const;

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const KM_SO_CardData& card) const override;
    /// By the English name offered, or else by the name shown.
    KM_SO_CardData* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "CARD EVOLUTION FOR "; }
    KM_SO_CardDatabase& Database() const;

    std::string _currentCardID;
    KM_CardType currentCardType{1};
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityCardDatabase = nullptr;
};

/// The abilities of a squad's unit.
class KM_CardEditor_SquadEditorUI_AbilityUI final : public CardSearchList<KM_SO_Ability> {
public:
    void Describe(Fields& fields) override;
    void InitAbilityList(const std::vector<KM_SO_Ability*>& abilities) { Fill(abilities); }
    void AddAbility() { AddRow(); }
    int GetAbilityCount() const { return RowCount(); }
    std::vector<KM_SO_Ability*> GetAbilityList() const { return Objects(); }

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const KM_SO_Ability& ability) const override;
    KM_SO_Ability* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "ABILITY FOR "; }

    KM_SO_SquadDatabase* squadDatabase = nullptr;
};

/// One object or none: a search bar that a toggle switches on and off. Its text is kept while it is off.
template <class T>
class CardOptionalChoice : public Component {
public:
    void OnCreated() override;

    void Fill(T* object);
    /// As `Fill`, from an id of a file; one that names nothing is shown as it stands, in red.
    void FillId(const std::string& id, const std::function<T*(const std::string&)>& byID);
    void OnEnabledToggled(bool enabled);
    /// None while switched off, or when the text names nothing.
    T* Chosen() const;
    /// With the place that the id is saved to, what the load would say of the text as an id is added.
    std::string CheckIfInputValuesAreCorrect(const FieldRules::Place* place = nullptr);

protected:
    virtual std::vector<std::string> Labels() const = 0;
    virtual std::string LabelOf(const T& object) const = 0;
    virtual T* Find(const std::string& label) const = 0;
    virtual std::string MessageHead() const = 0;
    void DescribeParts(Fields& fields, const char* searchBarName, const char* toggleName);

    Ref<KM_EventEditor_SearchBar> searchBar;
    Ref<Toggle> enabledToggle;
    KM_SO_CardEffectsDatabase* cardEffectsDatabase = nullptr;
};

class KM_CardEditor_PerkDataUIGroup final : public CardOptionalChoice<KM_SO_PerkData> {
public:
    void Describe(Fields& fields) override { DescribeParts(fields, "perkSearchBar", "perkEnabledToggle"); }
    void InitPerk(KM_SO_PerkData* perk) { Fill(perk); }
    void OnPerkEnabledToggled(bool enabled) { OnEnabledToggled(enabled); }
    KM_SO_PerkData* GetPerkData() const { return Chosen(); }

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const KM_SO_PerkData& perk) const override;
    KM_SO_PerkData* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "PERK FOR "; }
};

class KM_CardEditor_InHandBehaviorGroup final : public CardOptionalChoice<KM_SO_InHandBehavior> {
public:
    void Describe(Fields& fields) override { DescribeParts(fields, "inHandBehaviorSearchBar", "inHandBehaviorToggle"); }
    void InitInHandBehavior(KM_SO_InHandBehavior* behavior) { Fill(behavior); }
    void OnInHandBehaviorEnabledToggled(bool enabled) { OnEnabledToggled(enabled); }
    KM_SO_InHandBehavior* GetInHandBehavior() const { return Chosen(); }

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const KM_SO_InHandBehavior& behavior) const override;
    KM_SO_InHandBehavior* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "IN HAND BEHAVIOR FOR "; }
};

class KM_CardEditor_SfxSearchBar final : public CardOptionalChoice<AudioClip> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void InitSFX(AudioClip* clip) { Fill(clip); }
    void OnSFXEnabledToggled(bool enabled) { OnEnabledToggled(enabled); }
    AudioClip* GetSFX() const { return Chosen(); }
    /// Plays the named sound once; a text that names none plays nothing.
    void PlaySFX();

private:
    std::vector<std::string> Labels() const override;
    std::string LabelOf(const AudioClip& clip) const override;
    AudioClip* Find(const std::string& label) const override;
    std::string MessageHead() const override { return "SFX FOR "; }

    Ref<Button> playSFXButton;
};
