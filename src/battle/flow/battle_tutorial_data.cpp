/*
 * Lists the fields of the tutorial asset and of its pages by name, so that the engine's field
 * description reaches both levels.
 */
#include "battle/flow/battle_tutorial_data.h"

#include "engine/render/sprite.h"

REGISTER_TYPE(KM_SO_BattleTutorialData);

void KM_BattleTutorialData::Describe(Fields& fields) {
    fields("m_TutorialSprite", m_TutorialSprite)("m_TutorialText", m_TutorialText);
    fields("m_LocalizationID", m_LocalizationID);
}

void KM_SO_BattleTutorialData::Describe(Fields& fields) {
    fields("m_TutorialEventName", m_TutorialEventName)("m_TutorialDataList", m_TutorialDataList);
}
