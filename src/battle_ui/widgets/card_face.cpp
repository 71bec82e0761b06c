#include "battle_ui/widgets/card_face.h"

#include "battle/units/ability.h"
#include "cards/data/squad_data.h"
#include "cards/play/discard_behavior.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"

namespace {

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

std::string JoinPresent(const std::string& first, const char* separator, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + separator + second;
}

std::string AbilityNames(const KM_SO_SquadData& squad) {
    std::vector<std::string> names;
    for (const KM_SO_Ability* ability : squad.DistinctAbilities()) {
        names.push_back(Bold(KM_Localizer::GetAbilityName(ability->AbilityID())));
    }
    return Join(names, ", ");
}

/// What follows a rule before the discard text: a rule that ends in a full stop of any script we ship, before its
/// closing quotes, gets no second one, and after a wide stop, which holds its own room, no blank either.
const char* AfterRule(const std::string& rule) {
    static const std::u32string kClosing = U" \u00a0\"'\u201c\u201d\u2019\u00bb\u300d\u300f)\uff09";
    static const std::u32string kNarrowStops = U".!?\u2026";
    static const std::u32string kWideStops = U"\u3002\uff0e\uff01\uff1f\uff61";
    const std::u32string characters = DecodeUtf8(rule);
    const size_t last = characters.find_last_not_of(kClosing);
    if (last == std::u32string::npos) return ". ";
    if (kWideStops.find(characters[last]) != std::u32string::npos) return "";
    return kNarrowStops.find(characters[last]) != std::u32string::npos ? " " : ". ";
}

std::string DiscardName(const std::string& localizationID) {
    return Bold(KM_Localizer::GetCardEffectTooltipName(localizationID));
}

}  // namespace

std::string CardFace::Name(const KM_SO_CardData& card) {
    const std::string name = card.GetCardName();
    return name.empty() ? card.CardName() : name;
}

std::string CardFace::Description(const KM_SO_CardData& card) {
    const KM_SO_DiscardBehavior* discard = card.DiscardBehavior();
    // A squad's own text is its effect term, and a module squad's its module text, which the term would leave blank.
    return Compose(&card, card.GetCardDesc(), discard ? DiscardName(discard->LocalizationID()) : "");
}

std::string CardFace::Description(const KM_SO_CardData* card, const std::string& rule,
                                  const std::string& discardLocalizationID) {
    return Compose(card, rule, discardLocalizationID.empty() ? "" : DiscardName(discardLocalizationID));
}

std::string CardFace::Compose(const KM_SO_CardData* card, const std::string& rule, const std::string& discard) {
    if (const auto* squad = dynamic_cast<const KM_SO_SquadData*>(card)) {
        return JoinPresent(rule, "\n", JoinPresent(AbilityNames(*squad), ". ", discard));
    }
    return JoinPresent(rule, AfterRule(rule), discard);
}

Sprite* CardFace::Icon(const KM_SO_CardData& card) {
    if (card.CardType() == KM_CardType::SQUAD) return nullptr;
    if (!card.isMod) return card.CardIcon();
    return KM_SenceScripableDataSaver::Instance()->imageDatabase->GetCardSpriteByID(card.CardIconSpriteImageID());
}
