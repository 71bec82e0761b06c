#include "battle_ui/widgets/card_face.h"

#include "battle/units/ability.h"
#include "battle/units/unit_data.h"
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
    std::vector<const KM_SO_Ability*> listed;
    std::vector<std::string> names;
    for (const KM_SquadMember& member : squad.SquadMembers()) {
        for (const KM_SO_Ability* ability : member.m_UnitData->Abilities()) {
            if (std::ranges::count(listed, ability) > 0) continue;
            listed.push_back(ability);
            names.push_back(Bold(KM_Localizer::GetAbilityName(ability->AbilityID())));
        }
    }
    return Join(names, ", ");
}

std::string DiscardName(const KM_SO_CardData& card) {
    const KM_SO_DiscardBehavior* behavior = card.DiscardBehavior();
    return behavior ? Bold(KM_Localizer::GetCardEffectTooltipName(behavior->LocalizationID())) : "";
}

}  // namespace

std::string CardFace::Name(const KM_SO_CardData& card) {
    const std::string name = card.GetCardName();
    return name.empty() ? card.CardName() : name;
}

std::string CardFace::Description(const KM_SO_CardData& card) {
    const auto* squad = dynamic_cast<const KM_SO_SquadData*>(&card);
    if (!squad) {
        const std::string rule = card.GetCardDesc();
        return JoinPresent(rule, rule.ends_with('.') ? " " : ". ", DiscardName(card));
    }
    return JoinPresent(KM_Localizer::GetSquadCardEffectDesc(card.CardID()), "\n",
                       JoinPresent(AbilityNames(*squad), ". ", DiscardName(card)));
}

Sprite* CardFace::Icon(const KM_SO_CardData& card) {
    if (card.CardType() == KM_CardType::SQUAD) return nullptr;
    if (!card.isMod) return card.CardIcon();
    return KM_SenceScripableDataSaver::Instance()->imageDatabase->GetCardSpriteByID(card.CardIconSpriteImageID());
}
