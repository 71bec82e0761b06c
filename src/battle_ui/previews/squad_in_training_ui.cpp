/*
 * Shows a squad's icon and passes its training time on to the overlay timer. Init prepares the
 * countdown and PlayTimer starts it, so Init has to come first.
 */
#include "battle_ui/previews/squad_in_training_ui.h"

#include "battle_ui/widgets/overlay_image_timer.h"
#include "cards/data/squad_data.h"
#include "engine/ui/graphic.h"

REGISTER_TYPE(KM_SquadInTrainingUI);

void KM_SquadInTrainingUI::Describe(Fields& fields) {
    fields.Required("m_IconImage", m_IconImage).Required("m_OverlayImageTimer", m_OverlayImageTimer);
}

void KM_SquadInTrainingUI::Init(const KM_SO_SquadData& squadData, std::vector<Action> onCompletes) {
    m_IconImage->sprite = squadData.CardIcon();
    // Reads the size from the sprite, so it must follow the assignment above.
    m_IconImage->SetNativeSize();
    SetActive(true);
    m_OverlayImageTimer->Init(squadData.TrainingTime(), std::move(onCompletes));
}

void KM_SquadInTrainingUI::PlayTimer() {
    m_OverlayImageTimer->PlayOverlayImageTimer();
}
