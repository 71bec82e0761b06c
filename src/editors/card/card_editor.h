#pragma once

#include "editors/common/editor_scene.h"

class KM_CardEditorUI;
class KM_CardEditor_CardEditorControlMenu;
class KM_SO_CardData;
class KM_SO_SpellDatabase;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardDatabase;

/// The card editor: a module's squads, spells and utility cards, from the list of modules down to one card.
class KM_CardEditor final : public EditorScene {
public:
    enum class State { PICKING_MODULE = 0, BROWSING_CARD = 1, DETAIL_CARD = 2 };

    void Describe(Fields& fields) override;

    void ChangeState(State state);
    /// A fresh grid of the module's own cards; the one before is closed.
    void ShowCardBrowser();
    void ShowCard(KM_SO_CardData* cardData);
    void FinishEditCard();
    void _Back() override;

    State CurrentState() const { return currState; }

private:
    void Init() override;
    void PickModule() override { ChangeState(State::PICKING_MODULE); }
    void BrowseContent() override;
    Contents EditedContents() const override { return {.relics = true}; }

    Ref<KM_CardEditorUI> cardEditorUI;
    Ref<KM_CardEditor_CardEditorControlMenu> cardEditorControlMenu;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityCardDatabase = nullptr;
    State prevState = State::PICKING_MODULE;
    State currState = State::PICKING_MODULE;
};
