#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

class KM_SO_CardData;
class KM_SO_RelicData;
class Label;
class SceneObject;

/// One widget of each kind for one place where cards are shown, made from the game's templates and filled by that
/// place's own code, so that a card's name and text can be measured where they are drawn.
class CardPlace {
public:
    virtual ~CardPlace() = default;
    /// "hand", "menu" or "detail".
    virtual const char* Name() const = 0;
    /// The labels that show the card, once it is shown: its text first, then its name if the place shows one.
    virtual std::vector<Ref<Label>> Show(KM_SO_CardData& card) = 0;
};

/// The cards of the battle's hand, of the menus (the deck, the shop, rewards, the draft and the row of the detail
/// window), and the sheet of the detail window, on the canvas.
std::vector<std::unique_ptr<CardPlace>> MakeCardPlaces(Ref<SceneObject> canvas);

/// The widgets that show the other texts of a module, on the canvas: the box that shows each text, as the game fills
/// it.
class TextPlaces {
public:
    explicit TextPlaces(Ref<SceneObject> canvas);
    ~TextPlaces();

    /// A box and where it is, as a complaint names it: "the relic's card", "the event window".
    struct Box {
        const char* name;
        Ref<Label> label;
    };

    std::vector<std::unique_ptr<CardPlace>> cards;
    /// The relic's name on its card and in the detail window.
    std::vector<Box> ShowRelicName(KM_SO_RelicData& relic);
    /// The relic's description in the detail window.
    std::vector<Box> ShowRelicDescription(KM_SO_RelicData& relic);
    /// The boxes of the event window and of the scenario picker, with the text in them.
    Box ShowPassageTitle(const std::string& text);
    Box ShowPassageStory(const std::string& text);
    Box ShowChoice(const std::string& text);
    Box ShowScenarioTitle(const std::string& text);
    Box ShowScenarioDescription(const std::string& text);

private:
    Ref<SceneObject> m_RelicCard;
    Ref<SceneObject> m_Detail;
    Ref<SceneObject> m_Event;
    Ref<SceneObject> m_Choice;
    Ref<SceneObject> m_Scenario;
};
