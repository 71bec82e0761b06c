/*
 * Declares a draft card that its owner fills with an icon, a text, a squad and an index, and then
 * turns over by running OpenCard. The callbacks hand the index and the squad back, so one handler
 * can serve several cards.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Button;
class Image;
class KM_SO_SquadData;
class Label;
class Sprite;

/// A card that lies face down, and cannot be pressed, until it is turned over.
class KM_DraftingCardUI final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    /// Presses belong to the button.
    unsigned Interests() const override { return 0; }
    void OnPointerEnter(const PointerEvent&) override { OnEnter(); }
    void OnPointerExit(const PointerEvent&) override { OnExit(); }

    // Ends only after the turn is complete and the button has become pressable.
    Routine OpenCard();
    void SetUI(Sprite* icon, const std::string& value);
    KM_SO_SquadData* SquadData() const { return m_SquadData; }
    // Only the pointer is kept, so the squad data must outlive the card's use of it.
    void SetSquadData(KM_SO_SquadData* squad) { m_SquadData = squad; }
    void SetCardIndex(int idx) { draftingCardIndex = idx; }
    void OnEnter();
    void OnExit();
    void OnClick();
    bool CheckIfMouseIfAboveCard() const;

    // Hover callbacks are called only while the button is interactable.
    std::function<void(int index, KM_SO_SquadData*)> mouseEnterAction;
    Action mouseExitAction;
    std::function<void(int index, KM_SO_SquadData*)> mouseClickAction;

private:
    void ShowSide(bool faceUp);

    int draftingCardIndex = 0;
    Ref<Button> cardButton;
    Sprite* closedCardSprite = nullptr;
    Sprite* openedCardSprite = nullptr;
    Ref<Image> iconImage;
    Ref<Label> valueText;
    // May be left unassigned; OnEnabled then looks for an image on the same object.
    Ref<Image> cardImage;
    KM_SO_SquadData* m_SquadData = nullptr;
};
