// The `content` command's check that every card's name and text fit each widget that shows them, in every language,
// that no line breaks inside a value such as "12 s", "50 %" or "18 / s", and that no sentence ends in two stops.

#include <cmath>

#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "content/loading/text_places.h"
#include "core/shell/languages.h"
#include "drive/content.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui.h"

namespace {

/// Cards are laid out for 1920x1080, where their text should read at this size or more; below it a shrunk text reads as
/// a slip.
constexpr float kCardBodySize = 22;

/// What one language's texts came to, over every card and widget.
struct Tally {
    int texts = 0;
    int overflows = 0;
    int valueBreaks = 0;
    int doubledStops = 0;
    /// The smallest size that each place shrank a text to, in the units of its widget.
    Json smallest = Json::Object();
    /// Each text drawn below `kCardBodySize`: where, which card, the size it shrank to, and the text.
    Json small = Json::Array();
};

/// Where each line after the first starts, in bytes of the text without its tags.
std::vector<size_t> LineStarts(const TextLayout& layout) {
    std::vector<size_t> starts;
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        if (!layout.lines[i].stops.empty()) starts.push_back(layout.lines[i].stops.front().textOffset);
    }
    return starts;
}

/// The values of the text, in bytes.
std::vector<std::pair<size_t, size_t>> ValuesInBytes(const std::string& plain) {
    const std::u32string characters = DecodeUtf8(plain);
    std::vector<size_t> offsets{0};
    for (const char32_t character : characters) {
        offsets.push_back(offsets.back() + EncodeUtf8(std::u32string_view(&character, 1)).size());
    }
    std::vector<std::pair<size_t, size_t>> values;
    for (const CharacterRange& value : FindValues(characters))
        values.emplace_back(offsets[value.first], offsets[value.last]);
    return values;
}

/// Where a sentence of the text ends twice, as in "。." or "!.", past blanks and closing quotes between the stops; an
/// ellipsis of three dots and a "?!" are single ends. Empty when there is none.
std::string DoubledStop(const std::string& plain) {
    static const std::u32string kStops = U".!?\u2026\u3002\uff0e\uff01\uff1f\uff61";
    static const std::u32string kFullStops = U".\u3002\uff0e\uff61";
    static const std::u32string kBetween = U" \u00a0\"'\u201c\u201d\u2019\u00bb\u300d\u300f)\uff09";
    const std::u32string characters = DecodeUtf8(plain);
    for (size_t first = 0; first < characters.size(); ++first) {
        if (kStops.find(characters[first]) == std::u32string::npos) continue;
        std::u32string stops(1, characters[first]);
        size_t last = first;
        for (size_t next = first + 1; next < characters.size(); ++next) {
            if (kStops.find(characters[next]) != std::u32string::npos) {
                stops += characters[next];
                last = next;
            } else if (kBetween.find(characters[next]) == std::u32string::npos) {
                break;
            }
        }
        const bool full = stops.find_first_of(kFullStops) != std::u32string::npos;
        if (stops.size() > 1 && full && stops != U"...") return EncodeUtf8(characters.substr(first, last + 1 - first));
        first = last;
    }
    return "";
}

/// `role` is "text" or "name".
void Measure(Tally& tally, const char* place, const char* role, const std::string& card, const std::string& where,
             Label& label) {
    const TextLayout& layout = label.Layout();
    ++tally.texts;
    const Json* smallest = tally.smallest.Find(place);
    if (!smallest || smallest->AsFloat() > layout.fontSize) tally.smallest.Set(place, layout.fontSize);
    if (layout.fontSize < kCardBodySize) {
        tally.small.Add(Json::Object({{"place", fmt::format("{} {}", place, role)},
                                      {"card", card},
                                      {"size", std::round(layout.fontSize * 10) / 10},
                                      {"text", label.Text()}}));
    }
    if (label.Overflows()) {
        ++tally.overflows;
        Log::Error("{}: \"{}\" takes {:.0f} x {:.0f} of {} ({:.0f} x {:.0f}) even at size {:.0f}", where, label.Text(),
                   layout.size.x, layout.size.y, label.Object()->Parent()->Name(), label.GetRect().Width(),
                   label.GetRect().Height(), layout.fontSize);
    }
    const std::string plain = ParseRichText(label.Text(), label.style).plain;
    if (const std::string stops = DoubledStop(plain); !stops.empty()) {
        ++tally.doubledStops;
        Log::Error("{}: \"{}\" ends a sentence twice in \"{}\"", where, stops, plain);
    }
    for (const auto& [first, last] : ValuesInBytes(plain)) {
        for (const size_t start : LineStarts(layout)) {
            if (start <= first || start >= last) continue;
            ++tally.valueBreaks;
            Log::Error("{}: a line breaks inside \"{}\" of \"{}\"", where, plain.substr(first, last - first), plain);
        }
    }
}

std::vector<KM_SO_CardData*> EveryCard() {
    std::vector<KM_SO_CardData*> cards;
    for (KM_SO_SquadData* squad : Assets::All<KM_SO_SquadData>()) cards.push_back(squad);
    for (KM_SO_SpellData* spell : Assets::All<KM_SO_SpellData>()) cards.push_back(spell);
    for (KM_SO_UtilityCardData* utility : Assets::All<KM_SO_UtilityCardData>()) cards.push_back(utility);
    return cards;
}

void CheckCardTexts(Player&, Json& figures) {
    const std::string language = Terms::Language();
    const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
    Json byLanguage = Json::Object();
    {
        const std::vector<std::unique_ptr<CardPlace>> places = MakeCardPlaces(canvas);
        const std::vector<KM_SO_CardData*> cards = EveryCard();
        for (const KM_Languages::LanguageGroup& group : KM_Languages::availableLanguages) {
            const std::string& code = group.LangCode();
            Terms::SetLanguage(code);
            Tally tally;
            for (KM_SO_CardData* card : cards) {
                for (const std::unique_ptr<CardPlace>& place : places) {
                    const std::string where = fmt::format("{} {} in the {}", code, card->CardID(), place->Name());
                    const std::vector<Ref<Label>> labels = place->Show(*card);
                    for (size_t i = 0; i < labels.size(); ++i) {
                        Measure(tally, place->Name(), i == 0 ? "text" : "name", card->CardID(), where, *labels[i]);
                    }
                }
            }
            byLanguage.Set(code, Json::Object({{"texts", tally.texts},
                                               {"overflows", tally.overflows},
                                               {"value_breaks", tally.valueBreaks},
                                               {"doubled_stops", tally.doubledStops},
                                               {"smallest_size", tally.smallest},
                                               {"below_body_size", tally.small.Size()},
                                               {"small_texts", tally.small}}));
        }
    }
    Destroy(canvas);
    Terms::SetLanguage(language);
    figures.Set("card_texts", byLanguage);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckCardTexts);
