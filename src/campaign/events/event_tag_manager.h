#pragma once

#include "campaign/events/event.h"

class KM_SO_CardData;
class KM_SO_EventDatabase;
class KM_SO_GlobalStatsMod;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;
class KM_SO_RelicPersistents;
class KM_SO_RewardResultManager;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;
struct CommandTag;

/// Knows the tags of passages: describes them to the player, previews what they give and tests requirements.
/// An empty `language` means the current one.
class KM_EventTagManager final : public Asset {
public:
    /// The description of a malformed tag. An unknown tag is described as the empty text.
    static constexpr const char* ERRORSTRING = "error";

    /// A choice's final text, and the first card and relic that its outcomes show.
    struct ChoiceContent {
        std::string choiceTextString;
        KM_SO_CardData* cardData = nullptr;
        KM_SO_RelicData* relicData = nullptr;
    };

    void Describe(Fields& fields) override;
    /// In the editor fixed values stand in for the run, and every requirement holds.
    void Init(bool isEditor) { _isEditor = isEditor; }

    std::string GetCommandTagDesc(const std::string& tag, const std::string& language, bool showRandomResult,
                                  int randomSeed) const;
    std::string GetRequirementTagDesc(const std::string& tag, const std::string& language) const;
    bool CheckRequirementTag(const std::vector<std::string>& requirementTags) const;
    /// Fills in the markers "[COMMAND]" and "[REQUIRE]".
    ChoiceContent GetChoiceContent(const std::string& choiceTextString, const KM_Event::EventChoice& eventChoice,
                                   int randomSeed, int offset, const std::string& language) const;
    /// What a shown or preset command will give; null for every other tag.
    KM_SO_CardData* GetCommandCardResult(const std::string& tag, int randomSeed) const;
    KM_SO_RelicData* GetCommandRelicResult(const std::string& tag, int randomSeed) const;

    int CountObtainedSouls(int souls) const;
    std::string GetColoredSoulsString(int baseSouls, int newSouls) const;

    int GetSouls() const;
    int GetHealth() const;
    int GetMaxHealth() const;
    bool CheckIfOwnRelic(const std::string& relicID) const;
    int GetSquadHighestLevel() const;
    int GetSquadHighestMana() const;
    int GetSquadLowestMana() const;
    int GetDamageSpellCount() const;

private:
    struct TempCommandChance {
        std::string _commandTag;
        int64_t _number = 0;
    };

    static void AddCommandChanceToList(const std::string& command, int commandChance,
                                       std::vector<TempCommandChance>& tempCommandChanceList);
    /// What a choice's outcomes hold, each with the summed weight of the outcomes that hold it.
    static std::vector<TempCommandChance> GatherCommandChances(const KM_Event::EventChoice& eventChoice);
    std::string DescribeOutcome(const std::string& command, const std::string& language, int randomSeed) const;
    /// What stands for X in a tag about a card or relic; nothing when it names one that does not exist.
    std::optional<std::string> NameItem(const CommandTag& command, const std::string& language, bool showRandomResult,
                                        int randomSeed) const;
    std::string ShowAmount(const CommandTag& command, int number) const;
    KM_SO_CardData* PreviewCard(const CommandTag& command, int randomSeed) const;
    KM_SO_RelicData* PreviewRelic(const CommandTag& command, int randomSeed) const;
    bool Holds(const std::string& requirementTag) const;

    KM_SO_RewardResultManager* rewardResultManager = nullptr;
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_EventDatabase* eventDatabase = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityCardDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    Color m_BetterColor;
    Color m_WorstColor;
    bool _isEditor = false;
};
