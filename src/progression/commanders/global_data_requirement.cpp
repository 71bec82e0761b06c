/*
 * Defines an unlocking requirement that compares a commander's level, derived from the profile's
 * experience through the commander manager, with a target, and builds the text that states it.
 */
#include "progression/commanders/global_data_requirement.h"

#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "progression/commanders/commander_manager.h"

/// Holds once a commander has reached a level, counted from 1 as the screens show it.
class KM_SO_CommanderLevelRequirement final : public KM_SO_GlobalDataRequirement {
public:
    void Describe(Fields& fields) override {
        fields.Required("commanderManager", commanderManager);
        fields("commmanderID", commmanderID)("targetCommanderLevel", targetCommanderLevel);
    }

    bool CheckRequirement() const override {
        const int exp = commanderManager->GetCommanderExps(commmanderID);
        // The manager counts from 0, hence the added 1: a target of 5 is met at index 4. A target
        // of 1 or less always holds.
        return commanderManager->GetCommanderLevel(exp) + 1 >= targetCommanderLevel;
    }

    std::string GetRequirementText() const override {
        // Without a translation the text is empty.
        const std::string pattern =
            KM_Localizer::GetGlobalDataRequirementTranslation_Term("commander_level_requirement").value_or("");
        // The name goes in last, so a "[LEVEL]" inside it would stay untouched.
        return ReplaceAll(ReplaceAll(pattern, "[LEVEL]", std::to_string(targetCommanderLevel)), "[COMMANDER]",
                          commanderManager->GetCommanderName(commmanderID));
    }

private:
    KM_SO_CommanderManager* commanderManager = nullptr;
    std::string commmanderID;
    int targetCommanderLevel = 0;
};
REGISTER_TYPE(KM_SO_CommanderLevelRequirement);
