// Names, once at load, each text of a module that the game would draw otherwise than its writer meant.

#include "content/loading/module_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "cards/data/card_data.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/loading/module_checker.h"
#include "content/loading/text_places.h"
#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "core/shell/languages.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/ui/ui.h"

namespace {

/// What shows a text.
enum class Use {
    CardName,
    CardText,
    RelicName,
    RelicText,
    PassageTitle,
    PassageStory,
    Choice,
    ScenarioTitle,
    ScenarioText
};

const char* NameOf(Use use) {
    constexpr const char* kNames[] = {"card's name",         "card's text",      "relic's name",
                                      "relic's description", "passage's title",  "passage's story",
                                      "passage's choice",    "scenario's title", "scenario's description"};
    return kNames[static_cast<int>(use)];
}

/// The only placeholders that the game fills in a module's text, and only in the text of a passage's choice.
constexpr std::string_view kFilled[] = {"[COMMAND]", "[REQUIRE]"};

bool IsFilled(std::string_view mark) {
    return std::ranges::find(kFilled, mark) != std::end(kFilled);
}

/// One entry that shows a text: what, and the entry's id.
struct Shown {
    Use use;
    std::string id;
};

/// Every key that an entry of the module names, with each entry and what it shows there.
std::map<std::string, std::vector<Shown>> WhatShowsEachText(const KM_SO_Module& module) {
    std::map<std::string, std::vector<Shown>> shown;
    const auto data = [&](std::string KM_SO_Module::*file) {
        const Json* document = (module.*file).empty() ? nullptr : ParsedFiles::Of(module.*file);
        return document ? Json((*document)["data"]) : Json();
    };
    const auto named = [&](const Json& key, Use use, const std::string& id) {
        if (key.IsString() && !key.AsString().empty()) shown[key.AsString()].push_back({use, id});
    };
    // A passage's or a scenario's text names a module text only when its type says so.
    const auto referenced = [&](const Json& reference, Use use, const std::string& id) {
        if (reference.IsObject() && reference["type"].AsString() == "mod") named(reference["key"], use, id);
    };
    const auto cards = [&](const Json& list) {
        for (const auto& [id, card] : list.Members()) {
            named(card["name"], Use::CardName, id);
            named(card["desc"], Use::CardText, id);
        }
    };
    const Json utilities = data(&KM_SO_Module::utility_data_Asset);
    const Json spells = data(&KM_SO_Module::spell_data_Asset);
    cards(utilities);
    cards(spells);
    const Json squads = data(&KM_SO_Module::squad_data_Asset);
    cards(squads["player_squad"]);
    cards(squads["enemy_squad"]);
    const Json relics = data(&KM_SO_Module::relic_data_Asset);
    for (const auto& [id, relic] : relics.Members()) {
        named(relic["name"], Use::RelicName, id);
        named(relic["desc"], Use::RelicText, id);
    }
    const Json passages = data(&KM_SO_Module::event_content_Asset);
    for (const auto& [id, passage] : passages.Members()) {
        referenced(passage["title"], Use::PassageTitle, id);
        referenced(passage["dialog"], Use::PassageStory, id);
        for (const Json& choice : passage["choice"].Items()) referenced(choice["dialog"], Use::Choice, id);
    }
    const Json scenarios = data(&KM_SO_Module::scenarioAsset);
    for (const auto& [id, scenario] : scenarios.Members()) {
        referenced(scenario["title"], Use::ScenarioTitle, id);
        referenced(scenario["desc"], Use::ScenarioText, id);
    }
    return shown;
}

std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> marks = Terms::Marks(text);
    std::erase_if(marks, [](const std::string& mark) { return !mark.starts_with('['); });
    return marks;
}

std::vector<std::string> Without(const std::vector<std::string>& marks, const std::vector<std::string>& others) {
    std::vector<std::string> left;
    std::ranges::set_difference(marks, others, std::back_inserter(left));
    return left;
}

std::string Listed(std::vector<std::string> items) {
    if (items.size() < 2) return items.empty() ? "" : items[0];
    const std::string last = items.back();
    items.pop_back();
    return Join(items, ", ") + " and " + last;
}

/// What is wrong with the tags of one language's text, in one line; empty when nothing is.
std::string TagProblem(const std::string& code, const std::string& text) {
    std::vector<std::string> unknown, unclosed, closingNothing, crossed, sprites;
    for (const TagSlip& slip : FindTagSlips(text)) {
        std::vector<std::string>& list = slip.kind == TagSlip::Kind::Unknown    ? unknown
                                         : slip.kind == TagSlip::Kind::Unclosed ? unclosed
                                         : slip.kind == TagSlip::Kind::Crossed  ? crossed
                                                                                : closingNothing;
        list.push_back(fmt::format("\"{}\"", slip.tag));
    }
    for (const TextSpan& span : ParseRichText(text, {}).spans) {
        if (!span.sprite.empty() && !Assets::Find<Sprite>(span.sprite))
            sprites.push_back(fmt::format("\"{}\"", span.sprite));
    }
    // A tag written many times is named once, with how often.
    for (std::vector<std::string>* list : {&unknown, &unclosed, &closingNothing, &crossed, &sprites}) {
        std::map<std::string, int> times;
        std::vector<std::string> order;
        for (const std::string& item : *list) {
            if (times[item]++ == 0) order.push_back(item);
        }
        if (order.size() == list->size()) continue;
        list->clear();
        for (const std::string& item : order)
            list->push_back(times[item] == 1 ? item : fmt::format("{} ({} times)", item, times[item]));
    }
    const auto many = [](const std::vector<std::string>& list, const char* one, const char* more) {
        return list.size() == 1 && !list[0].ends_with(" times)") ? one : more;
    };
    std::vector<std::string> parts;
    if (!unknown.empty())
        parts.push_back(
            fmt::format("holds {}, which {} no tag{} that the game draws, so {} as written (its tags "
                        "are <b>, <i>, <color=...>, <size=...>, <sprite=...> and <br>)",
                        Listed(unknown), many(unknown, "is", "are"), many(unknown, "", "s"),
                        many(unknown, "it shows", "they show")));
    if (!unclosed.empty())
        parts.push_back(fmt::format("opens {} and never closes {}, so {} to the end of the text", Listed(unclosed),
                                    many(unclosed, "it", "them"), many(unclosed, "it holds", "they hold")));
    if (!closingNothing.empty())
        parts.push_back(fmt::format("holds {}, which {} nothing, so {} left out", Listed(closingNothing),
                                    many(closingNothing, "closes", "close"),
                                    many(closingNothing, "it is", "they are")));
    if (!crossed.empty())
        parts.push_back(
            fmt::format("holds {}, which {} while a tag opened inside is still open; the game ends each "
                        "tag where its own close stands",
                        Listed(crossed), many(crossed, "closes its tag", "close their tags")));
    if (!sprites.empty())
        parts.push_back(fmt::format("shows the sprite{} {}, which the game does not have, so a blank stands there",
                                    many(sprites, "", "s"), Listed(sprites)));
    return parts.empty() ? "" : fmt::format("\"{}\" {}", code, Join(parts, "; and it "));
}

/// How a translation's placeholders differ from its English text's, in one line; empty when they do not.
std::string PlaceholderProblem(const std::string& code, const std::string& text, const std::string& english) {
    const std::vector<std::string> own = Placeholders(text);
    const std::vector<std::string> wanted = Placeholders(english);
    std::vector<std::string> extra = Without(own, wanted);
    std::vector<std::string> lacking = Without(wanted, own);
    std::erase_if(lacking, [](const std::string& mark) { return !IsFilled(mark); });
    std::vector<std::string> parts;
    if (!extra.empty())
        parts.push_back(fmt::format("holds {}, which its English text does not, so {} as written", Listed(extra),
                                    extra.size() == 1 ? "it shows" : "they show"));
    if (!lacking.empty())
        parts.push_back(fmt::format("lacks {} of its English text, so what the game fills in there does not show",
                                    Listed(lacking)));
    return parts.empty() ? "" : fmt::format("\"{}\" {}", code, Join(parts, "; and it "));
}

/// A placeholder that the English text holds where the game fills in none.
std::string UnfilledProblem(const std::string& english, const std::vector<Shown>& uses) {
    const auto other = std::ranges::find_if(uses, [](const Shown& shown) { return shown.use != Use::Choice; });
    if (other == uses.end()) return {};
    std::vector<std::string> marks = Placeholders(english);
    std::erase_if(marks, [](const std::string& mark) { return !IsFilled(mark); });
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    if (marks.empty()) return {};
    return fmt::format(
        "\"en\" holds {}, which the game fills in only in a choice, so it shows as written in the {} of "
        "\"{}\"",
        Listed(marks), NameOf(other->use), other->id);
}

/// A placeholder of the English text that the game fills in nowhere: it shows as written in every language.
std::string UnknownPlaceholderProblem(const std::string& english) {
    std::vector<std::string> marks = Placeholders(english);
    std::erase_if(marks, IsFilled);
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    if (marks.empty()) return {};
    return fmt::format(
        "\"en\" holds {}, which the game fills in nowhere, so {} as written (it fills in {} and {}, in a "
        "choice)",
        Listed(marks), marks.size() == 1 ? "it shows" : "they show", kFilled[0], kFilled[1]);
}

/// The characters of a text that no font of the game has, which it draws as its "missing" glyph.
std::string UndrawableProblem(const std::string& code, const std::string& text) {
    // Every font of the game draws plain ASCII, so only a text with other characters is shaped to find out.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return {};
    // A text whose every character has a face is drawn whole; asking the fonts is far cheaper than shaping it.
    const std::u32string characters = DecodeUtf8(text);
    Fonts& fonts = Service<Fonts>();
    if (std::ranges::all_of(characters, [&](char32_t c) { return c < 0x80 || fonts.FaceFor(c, {}, code).Has(c); }))
        return {};
    if (ShapeText(text, TextStyle(), code).missing == 0) return {};
    std::vector<std::string> missing;
    for (const char32_t character : characters) {
        const std::string one = EncodeUtf8(std::u32string(1, character));
        if (std::ranges::count(missing, "\"" + one + "\"") == 0 && ShapeText(one, TextStyle(), code).missing > 0)
            missing.push_back("\"" + one + "\"");
    }
    return fmt::format("\"{}\" holds {}, which no font of the game has, so it shows a blank box there", code,
                       Listed(missing));
}

/// Where a place of cards shows them, as a complaint names it.
const char* CardPlaceName(const CardPlace& place) {
    const std::string_view name = place.Name();
    return name == "hand" ? "the hand" : name == "menu" ? "the menu's cards" : "the detail window";
}

/// The texts of one language to lay out, by what shows them: a card or a relic shows its own name and text.
struct ToMeasure {
    /// By the id of the card or relic: the keys of its name and its text that this language gives.
    std::map<std::string, std::pair<std::string, std::string>> cards, relics;
    /// Texts that their window is given as they stand: the key, the text and what shows it.
    std::vector<std::tuple<std::string, std::string, Use>> others;
};

/// Where each text overflowed its box, by key: what showed it and where.
using Overflows = std::map<std::string, std::vector<std::pair<Use, std::string>>>;

void Add(Overflows& overflows, const std::string& key, Use use, std::string where) {
    std::vector<std::pair<Use, std::string>>& found = overflows[key];
    if (std::ranges::find(found, std::pair(use, where)) == found.end()) found.emplace_back(use, std::move(where));
}

/// Lays out each text of one language where the entries that name it show it.
void Measure(TextPlaces& places, const ToMeasure& texts, const std::map<std::string, KM_SO_CardData*>& cards,
             const ContentHoldings& game, Overflows& overflows) {
    for (const auto& [id, keys] : texts.cards) {
        const auto card = cards.find(id);
        if (card == cards.end()) continue;
        for (const std::unique_ptr<CardPlace>& place : places.cards) {
            const std::vector<Ref<Label>> labels = place->Show(*card->second);
            if (!keys.second.empty() && labels[0]->Overflows())
                Add(overflows, keys.second, Use::CardText, CardPlaceName(*place));
            if (!keys.first.empty() && labels.size() > 1 && labels[1]->Overflows())
                Add(overflows, keys.first, Use::CardName, CardPlaceName(*place));
        }
    }
    for (const auto& [id, keys] : texts.relics) {
        KM_SO_RelicData* relic = game.relics ? game.relics->GetRelicDataByID_Player(id) : nullptr;
        if (!relic && game.relics) relic = game.relics->GetRelicDataByID_Enemy(id);
        if (!relic) continue;
        if (!keys.first.empty()) {
            for (const TextPlaces::Box& box : places.ShowRelicName(*relic))
                if (box.label->Overflows()) Add(overflows, keys.first, Use::RelicName, box.name);
        }
        if (!keys.second.empty()) {
            for (const TextPlaces::Box& box : places.ShowRelicDescription(*relic))
                if (box.label->Overflows()) Add(overflows, keys.second, Use::RelicText, box.name);
        }
    }
    for (const auto& [key, text, use] : texts.others) {
        const TextPlaces::Box box = use == Use::PassageTitle    ? places.ShowPassageTitle(text)
                                    : use == Use::PassageStory  ? places.ShowPassageStory(text)
                                    : use == Use::Choice        ? places.ShowChoice(text)
                                    : use == Use::ScenarioTitle ? places.ShowScenarioTitle(text)
                                                                : places.ShowScenarioDescription(text);
        if (box.label->Overflows()) Add(overflows, key, use, box.name);
    }
}

/// "the card's text in the hand and the detail window, and the card's name in the hand"
std::string WhereItOverflows(const std::vector<std::pair<Use, std::string>>& overflowed) {
    std::vector<std::pair<Use, std::vector<std::string>>> byUse;
    for (const auto& [use, where] : overflowed) {
        auto found = std::ranges::find(byUse, use, &std::pair<Use, std::vector<std::string>>::first);
        if (found == byUse.end()) found = byUse.insert(byUse.end(), {use, {}});
        found->second.push_back(where);
    }
    std::vector<std::string> parts;
    for (const auto& [use, where] : byUse) parts.push_back(fmt::format("the {} in {}", NameOf(use), Listed(where)));
    return Join(parts, ", and ");
}

}  // namespace

std::vector<std::string> TextProblems(const Json& byLanguage) {
    std::vector<std::string> problems;
    if (!byLanguage.IsObject()) return problems;
    const Json* english = byLanguage.Find("en");
    const std::string englishText = english ? english->AsString() : "";
    if (english && english->IsString() && englishText.empty())
        problems.push_back("\"en\" is empty, so it shows empty in English and in each language it lacks");
    for (const auto& [code, value] : byLanguage.Members()) {
        if (!value.IsString() || value.AsString().empty()) continue;
        if (std::string tags = TagProblem(code, value.AsString()); !tags.empty()) problems.push_back(std::move(tags));
        if (code == "en" || !english) continue;
        if (std::string marks = PlaceholderProblem(code, value.AsString(), englishText); !marks.empty())
            problems.push_back(std::move(marks));
    }
    return problems;
}

void CheckModuleTexts(const KM_SO_Module& module, const ContentHoldings& holdings,
                      const std::function<void(const std::string&, const std::string&, const std::string&)>& complain) {
    // A copy: the files that the loader keeps parsed are looked through again below.
    const Json* parsed = module.dialogAsset.empty() ? nullptr : ParsedFiles::Of(module.dialogAsset);
    if (!parsed) return;  // The reader has said why.
    const std::optional<Json> document = *parsed;
    const std::string fileName = module.ListedName(ModuleFile::For(&KM_SO_Module::dialogAsset).standardName);
    const std::map<std::string, std::vector<Shown>> shownBy = WhatShowsEachText(module);

    // The texts to measure, by language, so that the language changes once for each.
    std::map<std::string, ToMeasure> toMeasure;
    std::vector<std::string> order;
    for (const auto& [key, byLanguage] : (*document)["data"].Members()) {
        if (!byLanguage.IsObject()) continue;  // Named by the checker of keys.
        const Json* english = byLanguage.Find("en");
        const std::string englishText = english ? english->AsString() : "";
        for (const std::string& problem : TextProblems(byLanguage)) complain(fileName, key, problem);
        const auto uses = shownBy.find(key);
        if (const std::string unknown = UnknownPlaceholderProblem(englishText); !unknown.empty())
            complain(fileName, key, unknown);
        if (uses != shownBy.end()) {
            const std::string unfilled = UnfilledProblem(englishText, uses->second);
            if (!unfilled.empty()) complain(fileName, key, unfilled);
            order.push_back(key);
        }
        for (const auto& [code, value] : byLanguage.Members()) {
            if (!value.IsString() || value.AsString().empty()) continue;
            const std::string& text = value.AsString();
            if (uses == shownBy.end() || KM_Languages::GetLanguageName(code).empty()) continue;
            if (const std::string undrawable = UndrawableProblem(code, text); !undrawable.empty())
                complain(fileName, key, undrawable);
            ToMeasure& measure = toMeasure[code];
            for (const Shown& shown : uses->second) {
                switch (shown.use) {
                    case Use::CardName: measure.cards[shown.id].first = key; break;
                    case Use::CardText: measure.cards[shown.id].second = key; break;
                    case Use::RelicName: measure.relics[shown.id].first = key; break;
                    case Use::RelicText: measure.relics[shown.id].second = key; break;
                    default: measure.others.emplace_back(key, text, shown.use);
                }
            }
        }
    }
    if (toMeasure.empty()) return;

    // A card is found by its id once, not by a search of its database for each text.
    std::map<std::string, KM_SO_CardData*> cards;
    for (const KM_SO_CardDatabase* database : {static_cast<const KM_SO_CardDatabase*>(holdings.utilities),
                                               static_cast<const KM_SO_CardDatabase*>(holdings.spells),
                                               static_cast<const KM_SO_CardDatabase*>(holdings.squads)}) {
        if (!database) continue;
        // The first of an id stands, as in a lookup: the modules' cards before the game's.
        for (const CardList* list : {&database->cardListDatabase_Mod, &database->cardListDatabase}) {
            for (KM_SO_CardData* card : *list) {
                if (card) cards.emplace(card->CardID(), card);
            }
        }
    }
    // The cards and relics read their texts from the pool, which the load fills only once every module is checked.
    KM_Localizer::PopulateTextContentPool();
    const std::string language = Terms::Language();
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    std::map<std::string, Overflows> byLanguage;
    {
        TextPlaces places(canvas);
        // A card's name and text are the same in each place that shows it.
        const SharedShaping shared;
        for (const auto& [code, texts] : toMeasure) {
            Terms::SetLanguage(code);
            Measure(places, texts, cards, holdings, byLanguage[code]);
        }
    }
    // Gone at the end of the frame, and never drawn before.
    canvas->SetActive(false);
    Destroy(canvas);
    Terms::SetLanguage(language);
    for (const std::string& key : order) {
        for (const auto& [code, overflows] : byLanguage) {
            const auto found = overflows.find(key);
            if (found == overflows.end()) continue;
            complain(fileName, key,
                     fmt::format("\"{}\" does not fit {} even at its smallest size, so it is cut off there", code,
                                 WhereItOverflows(found->second)));
        }
    }
}
