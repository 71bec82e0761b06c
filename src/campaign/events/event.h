#pragma once

#include <functional>
#include <optional>

#include "campaign/scenarios/biome.h"
#include "content/text_content.h"
#include "engine/engine.h"

/// One passage of the story: a text, the commands that act when it is shown, and the ways on from it.
struct KM_Event {
    struct TargetEvent {
        bool operator==(const TargetEvent&) const = default;

        std::string targetEventId;
        int chance = 0;  ///< A weight among the outcomes of its choice.
    };

    struct EventChoice {
        /// A weighted draw that leaves the generator untouched; empty when no outcome has any weight.
        std::string GetRandomOutcomeEventID(int randomSeed) const;
        const std::vector<TargetEvent>& GetAllOutcomeTargetEventList() const { return targetEvents; }
        /// The two bulk operations replace the whole list.
        void AddTargetEventBulk(const std::vector<TargetEvent>& targetEventList);
        void AddRequirementTagsBulk(const std::vector<std::string>& requirementTagList);
        void AddTargetEvent(const TargetEvent& targetEvent);
        /// Removes the first equal outcome.
        void RemoveTargetEvent(const TargetEvent& targetEvent);
        void ModifyEventChoice(const EventChoice& modifiedEventChoice);

        std::string choiceID;
        std::vector<std::string> requirementTags;
        std::vector<TargetEvent> targetEvents;
        KM_TextContentIdentifier choiceDialog;   ///< May hold the markers "[COMMAND]" and "[REQUIRE]".
        KM_TextContent tempChoiceDialogContent;  ///< The editors' working copy of the text.
    };

    struct Battle {
        std::string _battleID;  ///< "random" or empty lets the node draw one.
        std::string _winID;
        std::string _loseID;
    };

    struct Shop {
        std::string _buyID;
        std::string _noBuyID;
    };

    enum class PortraitType { STATIC = 0, ANIM = 1 };

    struct Portrait {
        /// The portrait id that stands for the run's commander in the current skin.
        static constexpr const char* CURRENT_COMMANDER = "special_current_commander";

        std::string portraitID;
        PortraitType portraitType = PortraitType::STATIC;
    };

    /// Whether some way through choices, battle results or a shop reaches the end of the event, with `find` giving the
    /// passage of an id (null for none: the window then shows a blank passage, which ends it).
    bool CanBeLeft(const std::function<const KM_Event*(const std::string&)>& find) const;

    /// Takes over everything but the id, the title and the text; the choices are renamed after this passage.
    void CopyEvent(const KM_Event& source);
    void AddEventChoice(const std::string& newChoiceID, const std::vector<std::string>& choiceRequirement,
                        const std::vector<TargetEvent>& targetEventList, const std::string& translationType,
                        const std::string& translationKey);
    void ModifyEventChoiceAtID(const std::string& eventChoiceID, const EventChoice& modifiedEventChoice);
    void ModifyEventChoices(std::vector<EventChoice> newEventChoices);
    void ModifyEventBattle(std::optional<Battle> eventBattle);
    void ModifyEventShop(std::optional<Shop> eventShop);
    void AddPortrait(const std::string& newPortraitID, PortraitType newPortraitType);
    void RemovePortrait();
    void AddEventImage(const std::string& newEventImageID);
    void RemoveEventImage();
    void ChangeCommands(std::vector<std::string> commands);
    void ChangeEventChoiceRequirements(const std::string& eventChoiceID, const std::vector<std::string>& requirements);
    /// The choice's text key follows its id.
    void ChangeChoiceID(const std::string& oldChoiceID, const std::string& newChoiceID);
    void ChangeTargetEventID(const std::string& oldTargetEventID, const std::string& newTargetEventID);

    std::string event_id;
    int tier = 0;
    std::vector<KM_Biome::Biome> biome;  ///< Empty means every biome.
    KM_TextContentIdentifier title;
    KM_TextContentIdentifier dialog;
    std::string eventImageString;
    std::optional<Portrait> eventPortrait;
    std::vector<std::string> eventCommands;
    std::vector<EventChoice> eventChoices;
    std::optional<Battle> battle;
    std::optional<Shop> shop;
};
