/*
 * Turns the numbers of a finished run into a portrait and texts. Init writes them once and leaves
 * the panel closed; after that, showing, hiding and toggling change nothing but the active state,
 * so a reopened panel still holds what the last Init wrote.
 */
#include "progression/scores/score_details_ui.h"

#include "core/shell/audio_manager.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_skin_database.h"

REGISTER_TYPE(KM_ScoreDetailsUI);

void KM_ScoreDetailsUI::Describe(Fields& fields) {
    fields.Required("m_CommanderDatabase", m_CommanderDatabase)
        .Required("m_CommanderSkinDatabase", m_CommanderSkinDatabase);
    fields.Required("m_CommanderImage", m_CommanderImage).Required("m_PlaytimeText", m_PlaytimeText);
    fields.Required("m_SeedText", m_SeedText).Required("m_AscensionText", m_AscensionText);
    fields.Required("m_TotalSoulsText", m_TotalSoulsText).Required("m_LastSectorText", m_LastSectorText);
    fields.Required("m_TotalBattlesText", m_TotalBattlesText);
}

void KM_ScoreDetailsUI::Init(const KM_ScoreDetails& details) {
    SetCommanderSprite(details.commanderInfo);
    SetPlaytime(details.playTime);
    m_SeedText->SetText(std::to_string(details.seed));
    m_AscensionText->SetText(std::to_string(details.ascension));
    m_TotalSoulsText->SetText(std::to_string(details.remainingSouls));
    m_LastSectorText->SetText(std::to_string(details.sector));
    m_TotalBattlesText->SetText(std::to_string(details.totalBattles));
    Hide();
}

void KM_ScoreDetailsUI::Show() {
    SetActive(true);
}

void KM_ScoreDetailsUI::Hide() {
    SetActive(false);
}

bool KM_ScoreDetailsUI::IsShown() const {
    return IsActive();
}

void KM_ScoreDetailsUI::ToggleVisibility() {
    // The click sounds here and not in Show or Hide, so opening or closing the panel through those
    // stays silent.
    KM_AudioManager::Instance()->PlayGenericButton();
    SetActive(!IsShown());
}

void KM_ScoreDetailsUI::SetCommanderSprite(int index) {
    const auto& commanders = m_CommanderDatabase->GetAllCommanderData();
    // An index outside the list, such as the default -1 of KM_ScoreDetails, falls back to the
    // first commander.
    const KM_SO_CommanderData* commander = commanders.at(index >= 0 && index < Count(commanders) ? index : 0);
    // The details carry no skin, so the default one stands for every run.
    m_CommanderImage->sprite =
        m_CommanderSkinDatabase->GetCardIconForSkin(commander->commanderID, KM_CommanderVisual::DEFAULT_SKIN);
}

void KM_ScoreDetailsUI::SetPlaytime(int seconds) {
    // Integer division drops the remainders and nothing is padded: 3725 seconds give 1h:2m:5s.
    m_PlaytimeText->SetText(fmt::format("{0}h:{1}m:{2}s", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}
