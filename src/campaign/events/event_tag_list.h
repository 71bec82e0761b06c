#pragma once

#include <string>
#include <utility>
#include <vector>

/// The tags that the event editor offers. X and Y stand for numbers or an id.
struct KM_EventTagList {
    static const std::vector<std::string> commandList;
    static const std::vector<std::string> requirementList;
};

/// One tag being edited.
struct KM_EventTagStringContainer {
    explicit KM_EventTagStringContainer(std::string newEventTag) : eventTag(std::move(newEventTag)) {}

    void ChangeEventTag(std::string newEventTag, bool valid) {
        eventTag = std::move(newEventTag);
        isValidString = valid;
    }
    void SetValidString(bool valid) { isValidString = valid; }

    std::string eventTag;
    bool isValidString = true;
};
