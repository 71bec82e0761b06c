/*
 * Runs a draft card from face down to face up and reports hovering and presses through the owner's
 * callbacks. The button's interactable flag is the shared switch: it is off from the first frame,
 * OpenCard turns it on after the turn, and hovering is ignored until then.
 */
#include "progression/rewards/drafting_card_ui.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_DraftingCardUI);

namespace {
constexpr float TURN_TIME = 0.2f;
}

void KM_DraftingCardUI::Describe(Fields& fields) {
    fields.Required("cardButton", cardButton).Required("iconImage", iconImage).Required("valueText", valueText);
    fields("closedCardSprite", closedCardSprite)("openedCardSprite", openedCardSprite)("cardImage", cardImage);
}

void KM_DraftingCardUI::OnEnabled() {
    // This must precede ShowSide, which uses cardImage unchecked. Without an assigned image, the
    // one on the card's own object serves.
    if (!cardImage) cardImage = Object()->GetComponent<Image>();
    ShowSide(false);
}

void KM_DraftingCardUI::OnFirstFrame() {
    cardButton->onClick.Add(this, &KM_DraftingCardUI::OnClick);
    cardButton->SetInteractable(false);
}

Routine KM_DraftingCardUI::OpenCard() {
    co_await WaitFrame();
    // At 90 degrees the card stands edge-on, so the change of side is not seen; it then turns to 0
    // within TURN_TIME.
    Object()->SetLocalEuler({0, 90, 0});
    ShowSide(true);
    co_await Tween::LocalRotate(Object(), Vec3(0), TURN_TIME);
    cardButton->SetInteractable(true);
    // A pointer that came to rest on the card during the turn had its enter event ignored, so it
    // is made up for here.
    if (CheckIfMouseIfAboveCard()) OnEnter();
}

void KM_DraftingCardUI::ShowSide(bool faceUp) {
    cardImage->sprite = faceUp ? openedCardSprite : closedCardSprite;
    iconImage->SetActive(faceUp);
    valueText->SetActive(faceUp);
}

void KM_DraftingCardUI::SetUI(Sprite* icon, const std::string& value) {
    iconImage->sprite = icon;
    valueText->SetText(value);
}

void KM_DraftingCardUI::OnEnter() {
    if (cardButton->Interactable() && mouseEnterAction) mouseEnterAction(draftingCardIndex, m_SquadData);
}

void KM_DraftingCardUI::OnExit() {
    if (cardButton->Interactable() && mouseExitAction) mouseExitAction();
}

void KM_DraftingCardUI::OnClick() {
    if (mouseClickAction) mouseClickAction(draftingCardIndex, m_SquadData);
}

bool KM_DraftingCardUI::CheckIfMouseIfAboveCard() const {
    const std::vector<Ref<SceneObject>> hits = Ui::ObjectsAt(Input::PointerPosition());
    return std::ranges::find(hits, Object()) != hits.end();
}
