/*
 * Ties an event name to an ordered list of tutorial pages, each with a picture, a text and a
 * localization id. The asset gives its pages out as const references, so readers cannot change
 * them.
 */
#pragma once

#include "engine/engine.h"

class Sprite;

/// One page of the battle tutorial.
struct KM_BattleTutorialData {
    Sprite* m_TutorialSprite = nullptr;
    std::string m_TutorialText;
    std::string m_LocalizationID;

    void Describe(Fields& fields);
};

class KM_SO_BattleTutorialData final : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& TutorialEventName() const { return m_TutorialEventName; }
    const std::vector<KM_BattleTutorialData>& TutorialDataList() const { return m_TutorialDataList; }

private:
    std::string m_TutorialEventName = "event_tutorial_battle";
    std::vector<KM_BattleTutorialData> m_TutorialDataList;
};
