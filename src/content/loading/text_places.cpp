// The game's own widgets for a module's texts, so that the load can measure each text where it is drawn.

#include "content/loading/text_places.h"

#include "battle_ui/hand/battle_card_ui.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_widgets.h"
#include "battle_ui/widgets/item_inventory_button.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_data.h"
#include "cards/play/battle_card.h"
#include "cards/relics/relic_data.h"
#include "engine/data/templates.h"
#include "engine/ui/ui.h"
#include "frontend/details/inventory_detail_ui.h"
#include "frontend/details/inventory_squad_detail_ui.h"

namespace {

// Gives back just the widget found inside the new instance, not the instance's root. Code that
// needs the root, such as Detail, calls Instantiate itself.
template <class Widget>
Ref<Widget> Make(const char* name, Ref<SceneObject> canvas) {
    return Instantiate(Templates::Get(name), canvas)->template GetComponentInChildren<Widget>(true);
}

// The index follows the order of the template names in the constructors of Hand and Menu: squad 0,
// spell 1, and 2 for any other kind. Reordering those lists without this function would show a
// card on another kind's widget.
size_t IndexOf(KM_CardType kind) {
    return kind == KM_CardType::SQUAD ? 0 : kind == KM_CardType::SPELL ? 1 : 2;
}

// Keeps one battle widget per card kind and refills it on each Show, so the labels returned for
// one card show the next card of that kind once Show runs again. Measure them before that.
class Hand final : public CardPlace {
public:
    explicit Hand(Ref<SceneObject> canvas) {
        for (const char* name : {"battle/hud/squad_card", "battle/hud/spell_card", "battle/hud/utility_card"}) {
            m_Widgets.push_back(Make<KM_BattleCardUI>(name, canvas));
        }
    }
    const char* Name() const override { return "hand"; }
    std::vector<Ref<Label>> Show(KM_SO_CardData& card) override {
        const Ref<KM_BattleCardUI>& widget = m_Widgets.at(IndexOf(card.CardType()));
        // The battle widget takes a battle card, not card data, so one is built just for this call
        // from the card and the PlayerStatsMod asset.
        widget->DisplayDataOnCard(KM_BattleCard(&card, &Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod")));
        return {widget->CardComponents()->DescText(), widget->CardComponents()->NameText()};
    }

private:
    std::vector<Ref<KM_BattleCardUI>> m_Widgets;
};

// Works like Hand, with the inventory buttons in place of the battle widgets, but its filling goes
// through CardWidgets, which also has to be told when the widgets are done with.
class Menu final : public CardPlace {
public:
    explicit Menu(Ref<SceneObject> canvas) {
        for (const char* name : {"cards/squad_card", "cards/spell_card", "cards/utility_card"}) {
            m_Widgets.push_back(Make<KM_ItemInventoryButton>(name, canvas));
        }
    }
    // Pairs with CardWidgets::Show. Each widget is released once, however many cards it has shown,
    // and also when it has shown none.
    ~Menu() override {
        for (const Ref<KM_ItemInventoryButton>& widget : m_Widgets) CardWidgets::Release(*widget);
    }
    const char* Name() const override { return "menu"; }
    std::vector<Ref<Label>> Show(KM_SO_CardData& card) override {
        const Ref<KM_ItemInventoryButton>& widget = m_Widgets.at(IndexOf(card.CardType()));
        CardWidgets::Show(*widget, card);
        return {widget->CardComponents()->DescText(), widget->CardComponents()->NameText()};
    }

private:
    std::vector<Ref<KM_ItemInventoryButton>> m_Widgets;
};

// Uses a single panel that holds a separate sheet for each kind of card. Show fills the sheet that
// fits the card and returns one label, without a name, so a caller can't count on a second entry
// as it could with Hand or Menu.
class Detail final : public CardPlace {
public:
    explicit Detail(Ref<SceneObject> canvas) : m_Panel(Instantiate(Templates::Get("details/detail_panel"), canvas)) {}
    const char* Name() const override { return "detail"; }
    std::vector<Ref<Label>> Show(KM_SO_CardData& card) override {
        // Squads are told by their class here, not by CardType as in IndexOf, because AssignStats
        // needs the squad type itself.
        if (auto* squad = dynamic_cast<KM_SO_SquadData*>(&card)) {
            m_Panel->GetComponentInChildren<KM_Inventory_SquadDetailUI>(true)->AssignStats(squad);
            return {Text("Squad/Flavor")};
        }
        // Past the squad branch there are two sheets left, so whatever is not a spell goes to the
        // utility sheet. A utility card fills "Utility" and returns the label at "Utility/Rule".
        const bool spell = card.CardType() == KM_CardType::SPELL;
        const Ref<SceneObject> sheet = m_Panel->FindDeep(spell ? "Spell" : "Utility");
        if (spell) {
            sheet->GetComponent<KM_Inventory_SpellDetailUI>()->AssignStats(card);
        } else {
            sheet->GetComponent<KM_Inventory_UtilityDetailUI>()->AssignStats(card);
        }
        return {Text(spell ? "Spell/Rule" : "Utility/Rule")};
    }

private:
    // The path starts at the panel's root and must exist in the template with a Label on it, as
    // the result of FindDeep is used unchecked.
    Ref<Label> Text(const char* path) const { return m_Panel->FindDeep(path)->GetComponent<Label>(); }

    Ref<SceneObject> m_Panel;
};

// The same lookup as Detail::Text for any root, with the same demand on the path.
Ref<Label> LabelAt(const Ref<SceneObject>& root, const char* path) {
    return root->FindDeep(path)->GetComponent<Label>();
}

/// The text in the label, and the window laid out around it, as a text that grows its box (a story in its scrolled
/// page, a choice in its column) would be.
TextPlaces::Box Filled(const char* name, const Ref<SceneObject>& window, Ref<Label> label, const std::string& text) {
    label->SetText(text);
    // Has to follow SetText: rebuilt earlier, the boxes would still have the size that suited the
    // previous text.
    window->GetComponent<UiRect>()->RebuildLayout();
    return {name, std::move(label)};
}

}  // namespace

// The places come in the order hand, menu, detail and share the canvas, but each instantiates its
// own widgets. The panel in Detail is therefore a different one from m_Detail in TextPlaces.
std::vector<std::unique_ptr<CardPlace>> MakeCardPlaces(Ref<SceneObject> canvas) {
    std::vector<std::unique_ptr<CardPlace>> places;
    places.push_back(std::make_unique<Hand>(canvas));
    places.push_back(std::make_unique<Menu>(canvas));
    places.push_back(std::make_unique<Detail>(canvas));
    return places;
}

// m_Choice is created inside the "Choices" object of m_Event. Members are initialized in the order
// of their declaration, so m_Event must stay declared above m_Choice.
TextPlaces::TextPlaces(Ref<SceneObject> canvas)
    : cards(MakeCardPlaces(canvas)),
      m_RelicCard(Instantiate(Templates::Get("cards/relic_card"), canvas)),
      m_Detail(Instantiate(Templates::Get("details/detail_panel"), canvas)),
      m_Event(Instantiate(Templates::Get("windows/EventUI"), canvas)),
      m_Choice(Instantiate(Templates::Get("world_map/choice_button"), m_Event->FindDeep("Choices"))),
      m_Scenario(Instantiate(Templates::Get("campaign/scenario_selection"), canvas)) {}

// Destroying `cards` runs each place's own destructor through the virtual one of CardPlace, which
// is how Menu gets to release its widgets.
TextPlaces::~TextPlaces() = default;

// Fills two widgets with the same relic, since its name is drawn in both, and returns a box for
// each.
std::vector<TextPlaces::Box> TextPlaces::ShowRelicName(KM_SO_RelicData& relic) {
    const Ref<KM_RelicInventoryButton> card = m_RelicCard->GetComponentInChildren<KM_RelicInventoryButton>(true);
    card->Init(&relic, std::nullopt);
    card->UpdateButtonNameToName();
    m_Detail->FindDeep("Relic")->GetComponent<KM_Inventory_RelicDetailUI>()->AssignStats(relic);
    return {{"the relic's card", card->CardComponents()->NameText()},
            {"the detail window", LabelAt(m_Detail, "Relic/RelicName")}};
}

// Fills the same relic sheet as ShowRelicName, so a call for another relic also changes the name
// label that ShowRelicName returned earlier.
std::vector<TextPlaces::Box> TextPlaces::ShowRelicDescription(KM_SO_RelicData& relic) {
    m_Detail->FindDeep("Relic")->GetComponent<KM_Inventory_RelicDetailUI>()->AssignStats(relic);
    return {{"the detail window", LabelAt(m_Detail, "Relic/RelicRule")}};
}

// Title and story are separate labels of one event window. Setting one leaves the other's last
// text in place during the layout.
TextPlaces::Box TextPlaces::ShowPassageTitle(const std::string& text) {
    return Filled("the event window", m_Event, LabelAt(m_Event, "Title/Label"), text);
}

TextPlaces::Box TextPlaces::ShowPassageStory(const std::string& text) {
    return Filled("the event window", m_Event, LabelAt(m_Event, "Story/Text"), text);
}

TextPlaces::Box TextPlaces::ShowChoice(const std::string& text) {
    // The label belongs to the choice button, but the layout is rebuilt from the event window,
    // because the button sits in that window's column of choices.
    return Filled("the event window", m_Event, LabelAt(m_Choice, "Label"), text);
}

TextPlaces::Box TextPlaces::ShowScenarioTitle(const std::string& text) {
    return Filled("the scenario picker", m_Scenario, LabelAt(m_Scenario, "Poster/Name"), text);
}

TextPlaces::Box TextPlaces::ShowScenarioDescription(const std::string& text) {
    return Filled("the scenario picker", m_Scenario, LabelAt(m_Scenario, "Poster/Description"), text);
}
