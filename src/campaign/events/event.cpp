/*
 * Edits a story passage and its choices, draws the outcome of a choice, and tests whether a chain
 * of passages can come to an end. Choices are looked up by their id, and an id that matches none
 * changes nothing. The draw and the test share a rule that must stay the same in both: an outcome
 * with a weight of zero or less is never taken, and a choice without any positive weight leads to
 * no passage.
 */
#include "campaign/events/event.h"

#include <set>

#include <algorithm>

std::string KM_Event::EventChoice::GetRandomOutcomeEventID(int randomSeed) const {
    // Weights come from modules: a negative one counts as none, and their sum must not overflow.
    constexpr int64_t MAX_TOTAL = std::numeric_limits<int>::max();
    // The sum is kept in 64 bits and capped before the cast to int. Each outcome then takes its
    // weight off the draw, and the one that brings it below zero wins: with weights 2, -1 and 3, a
    // draw of 3 goes to 1, stays at 1, then falls to -2, so the third is taken.
    int64_t total = 0;
    for (const TargetEvent& outcome : targetEvents) total += std::max(outcome.chance, 0);

    int64_t draw = RandomGenerator(randomSeed).Range(0, static_cast<int>(std::min(total, MAX_TOTAL)));
    for (const TargetEvent& outcome : targetEvents) {
        draw -= std::max(outcome.chance, 0);
        if (draw < 0) return outcome.targetEventId;
    }
    // Reached when there are no outcomes or none has weight; the empty id stands for no passage.
    return {};
}

void KM_Event::EventChoice::AddTargetEventBulk(const std::vector<TargetEvent>& targetEventList) {
    targetEvents = targetEventList;
}

void KM_Event::EventChoice::AddRequirementTagsBulk(const std::vector<std::string>& requirementTagList) {
    requirementTags = requirementTagList;
}

void KM_Event::EventChoice::AddTargetEvent(const TargetEvent& targetEvent) {
    targetEvents.push_back(targetEvent);
}

void KM_Event::EventChoice::RemoveTargetEvent(const TargetEvent& targetEvent) {
    // Only the first equal outcome goes; further duplicates stay.
    const auto found = std::ranges::find(targetEvents, targetEvent);
    if (found != targetEvents.end()) targetEvents.erase(found);
}

void KM_Event::EventChoice::ModifyEventChoice(const EventChoice& modifiedEventChoice) {
    // Its texts replace these: it is an edited copy of this choice, and adding them would repeat each on every save.
    *this = modifiedEventChoice;
}

void KM_Event::CopyEvent(const KM_Event& source) {
    tier = source.tier;
    biome = source.biome;
    eventImageString = source.eventImageString;
    eventCommands = source.eventCommands;
    // Portrait, battle and shop are taken over only if the source has them, so this event's own
    // survive otherwise. The fields above are overwritten even by empty values.
    if (source.eventPortrait) eventPortrait = source.eventPortrait;
    if (source.battle) battle = source.battle;
    if (source.shop) shop = source.shop;

    int number = 0;
    // The loop runs over a copy because AddEventChoice grows eventChoices, which would invalidate
    // the iteration if an event were copied onto itself. The choices get ids built from this
    // event's id, such as "inn_choice_1" for "inn", but keep the source's translation keys.
    for (const EventChoice& choice : std::vector(source.eventChoices)) {
        AddEventChoice(event_id + "_choice_" + std::to_string(++number), choice.requirementTags, choice.targetEvents,
                       choice.choiceDialog.m_TranslationType, choice.choiceDialog.m_TranslationKey);
    }
}

void KM_Event::AddEventChoice(const std::string& newChoiceID, const std::vector<std::string>& choiceRequirement,
                              const std::vector<TargetEvent>& targetEventList, const std::string& translationType,
                              const std::string& translationKey) {
    eventChoices.push_back({newChoiceID, choiceRequirement, targetEventList, {translationType, translationKey}, {}});
}

void KM_Event::ModifyEventChoiceAtID(const std::string& eventChoiceID, const EventChoice& modifiedEventChoice) {
    // Every choice with this id is replaced, not just the first. The id is copied first, since it
    // may refer to the very choice being overwritten.
    std::ranges::replace(eventChoices, std::string(eventChoiceID), modifiedEventChoice, &EventChoice::choiceID);
}

void KM_Event::ModifyEventChoices(std::vector<EventChoice> newEventChoices) {
    eventChoices = std::move(newEventChoices);
    for (EventChoice& choice : eventChoices) choice.tempChoiceDialogContent = {};
}

void KM_Event::ModifyEventBattle(std::optional<Battle> eventBattle) {
    battle = std::move(eventBattle);
}

void KM_Event::ModifyEventShop(std::optional<Shop> eventShop) {
    shop = std::move(eventShop);
}

void KM_Event::AddPortrait(const std::string& newPortraitID, PortraitType newPortraitType) {
    eventPortrait = Portrait{newPortraitID, newPortraitType};
}

void KM_Event::RemovePortrait() {
    eventPortrait.reset();
}

void KM_Event::AddEventImage(const std::string& newEventImageID) {
    eventImageString = newEventImageID;
}

void KM_Event::RemoveEventImage() {
    eventImageString.clear();
}

void KM_Event::ChangeCommands(std::vector<std::string> commands) {
    eventCommands = std::move(commands);
}

void KM_Event::ChangeEventChoiceRequirements(const std::string& eventChoiceID,
                                             const std::vector<std::string>& requirements) {
    const auto choice = std::ranges::find(eventChoices, eventChoiceID, &EventChoice::choiceID);
    if (choice != eventChoices.end()) choice->requirementTags = requirements;
}

void KM_Event::ChangeChoiceID(const std::string& oldChoiceID, const std::string& newChoiceID) {
    const auto choice = std::ranges::find(eventChoices, oldChoiceID, &EventChoice::choiceID);
    if (choice == eventChoices.end()) return;
    choice->choiceID = newChoiceID;
    // The dialog's translation key follows the choice's id, so texts are looked up under the new
    // id from now on.
    choice->choiceDialog.m_TranslationKey = newChoiceID;
}

void KM_Event::ChangeTargetEventID(const std::string& oldTargetEventID, const std::string& newTargetEventID) {
    const std::string oldID = oldTargetEventID;  // It may belong to an outcome that is about to change.
    for (EventChoice& choice : eventChoices) {
        for (TargetEvent& outcome : choice.targetEvents) {
            if (outcome.targetEventId == oldID) outcome.targetEventId = newTargetEventID;
        }
    }
}

// Walks the passages reachable from this one until a way out turns up. The lookup must return the
// same address for the same passage throughout, because visited passages are recognised by
// pointer.
bool KM_Event::CanBeLeft(const std::function<const KM_Event*(const std::string&)>& find) const {
    std::vector<const KM_Event*> waiting = {this};
    std::set<const KM_Event*> seen = {this};
    // True when the id leads out: to no passage, or to one not yet looked at (which is then queued).
    const auto leadsOut = [&](const std::string& id) {
        const KM_Event* next = id.empty() ? nullptr : find(id);
        if (!next) return true;
        // Each passage is queued once, which ends the walk on loops: if A leads only to B and B
        // only to A, both are looked at once and the answer is false. Being queued is not yet a
        // way out.
        if (seen.insert(next).second) waiting.push_back(next);
        return false;
    };
    while (!waiting.empty()) {
        const KM_Event& passage = *waiting.back();
        waiting.pop_back();
        // A shop passage always shows continue; one with nothing to choose ends with it.
        if (passage.shop || (passage.eventChoices.empty() && !passage.battle)) return true;
        if (passage.battle && (leadsOut(passage.battle->_winID) || leadsOut(passage.battle->_loseID))) return true;
        for (const EventChoice& choice : passage.eventChoices) {
            bool isWeighed = false;
            for (const TargetEvent& outcome : choice.targetEvents) {
                // GetRandomOutcomeEventID can never pick such an outcome, so its target must not
                // count as an exit.
                if (outcome.chance <= 0) continue;
                isWeighed = true;
                if (leadsOut(outcome.targetEventId)) return true;
            }
            // Without any weight the draw gives no passage.
            if (!isWeighed) return true;
        }
    }
    // Every reachable passage has been looked at, and they lead only to one another.
    return false;
}
